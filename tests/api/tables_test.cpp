// The table of formats, the runs call, message naming, and the calls each
// option's row says read it: a call the table says ignores an option draws
// the same with it set, and each option changes what some call that reads it draws.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "punctavo/punctavo.hpp"

namespace {

// Built on the first call and then reused, so tests in one process draw through the same context.
// A test must not depend on which others ran before it.
punctavo::Context& context() {
    static punctavo::Context shared;
    return shared;
}

// ---- Formats -------------------------------------------------------------------

TEST(Formats, AreTheFormatOptionsChoicesInOrder) {
    // The loop below uses one index for both the format table and the choices of the "format"
    // option, so equal counts are asserted first. A mismatch ends the test before an index can run
    // past the shorter list.
    const std::size_t option = punctavo_option_find("format");
    ASSERT_EQ(punctavo_format_count(), punctavo_option_choice_count(option));
    for (std::size_t i = 0; i < punctavo_format_count(); ++i) {
        EXPECT_STREQ(punctavo_format_name(i), punctavo_option_choice(option, i));
        EXPECT_EQ(punctavo_format_find(punctavo_format_name(i)), i);
        EXPECT_STRNE(punctavo_format_help(i), "");
    }
    // Not found is reported as the count, one past the last valid index, for an unknown name and
    // for null alike. Passing that value on is defined too: it gives a null name and no trait
    // bits.
    EXPECT_EQ(punctavo_format_find("jpeg"), punctavo_format_count());
    EXPECT_EQ(punctavo_format_find(nullptr), punctavo_format_count());
    EXPECT_EQ(punctavo_format_name(punctavo_format_count()), nullptr);
    EXPECT_EQ(punctavo_format_traits(punctavo_format_count()), 0U);
}

struct FormatRow {
    const char* name;
    const char* extension;
    const char* mediaType;
    unsigned traits;
};

// GoogleTest finds this by argument-dependent lookup and prints the format's name in failure
// messages. Without it the row would be shown as raw bytes.
void PrintTo(const FormatRow& row, std::ostream* os) { *os << row.name; }

class FormatDescribes : public ::testing::TestWithParam<FormatRow> {};

TEST_P(FormatDescribes, TheFormat) {
    const punctavo::Format format = punctavo::format(GetParam().name);
    EXPECT_EQ(format.extension, GetParam().extension);
    EXPECT_EQ(format.mediaType, GetParam().mediaType);
    EXPECT_EQ(format.traits, GetParam().traits);
}

// Short names for the trait bits, so that a table row can join them with |. For example, html is
// kText | kColour, without kLineEnds, which means its banner has to refuse crlf.
constexpr unsigned kText = PUNCTAVO_FORMAT_TEXT, kColour = PUNCTAVO_FORMAT_COLOR,
                   kEveryPixel = PUNCTAVO_FORMAT_EVERY_PIXEL, kLineEnds = PUNCTAVO_FORMAT_LINE_ENDS,
                   kScaled = PUNCTAVO_FORMAT_SCALED;

// Each row becomes a test of its own, named by the lambda from the format's name. Those names must
// be unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Table, FormatDescribes,
    ::testing::Values(FormatRow{"text", "txt", "text/plain; charset=utf-8", kText | kLineEnds},
                      FormatRow{"ansi", "ans", "text/plain; charset=utf-8", kText | kColour | kLineEnds},
                      FormatRow{"irc", "txt", "text/plain; charset=utf-8", kText | kColour | kLineEnds},
                      FormatRow{"html", "html", "text/html; charset=utf-8", kText | kColour},
                      FormatRow{"svg", "svg", "image/svg+xml", kText | kColour | kEveryPixel | kScaled},
                      FormatRow{"png", "png", "image/png", kColour | kEveryPixel | kScaled},
                      FormatRow{"pbm", "pbm", "image/x-portable-bitmap", kEveryPixel | kScaled},
                      FormatRow{"c", "h", "text/x-c; charset=utf-8", kText | kEveryPixel},
                      FormatRow{"xbm", "xbm", "image/x-xbitmap", kText | kEveryPixel},
                      FormatRow{"json", "json", "application/json", kText | kEveryPixel}),
    [](const auto& info) { return std::string(info.param.name); });

// What the table says is what a banner does: crlf, colours and scale are refused where they do not apply.
TEST(Formats, TraitsAreWhatTheBannerAccepts) {
    for (const punctavo::Format& format : punctavo::formats()) {
        // A refusal may come from set() or from banner(). Both sit inside the try, so either
        // counts as not accepted, while an exception of another type still fails the test.
        const auto accepts = [&](const char* name, const char* value) {
            try {
                context().banner("Hi", punctavo::Options().set("format", format.name).set(name, value));
                return true;
            } catch (const punctavo::Error&) {
                return false;
            }
        };
        EXPECT_EQ(accepts("crlf", "1"), format.is(PUNCTAVO_FORMAT_LINE_ENDS)) << format.name;
        EXPECT_EQ(accepts("color", "red"), format.is(PUNCTAVO_FORMAT_COLOR)) << format.name;
        EXPECT_EQ(accepts("scale", "2"), format.is(PUNCTAVO_FORMAT_SCALED)) << format.name;
        // The text trait is checked against the bytes: a text format's art holds no NUL, and a
        // format without the trait must yield at least one for "Hi". PNG does so through its
        // four-byte chunk lengths, whose high bytes are zero here.
        const std::string art = context().banner("Hi", punctavo::Options().set("format", format.name));
        EXPECT_EQ(art.find('\0') == std::string::npos, format.is(PUNCTAVO_FORMAT_TEXT)) << format.name;
    }
}

// ---- Runs ----------------------------------------------------------------------

// The runs' texts, row by row, joined as plain text.
std::string plainText(const std::vector<std::vector<punctavo::Run>>& rows) {
    std::string text;
    for (const auto& row : rows) {
        // A newline follows every row, the last one included, so a comparison with banner() holds
        // only if the banner ends its last row the same way.
        for (const auto& run : row) text += run.text;
        text += '\n';
    }
    return text;
}

TEST(Runs, HoldTheBannersSymbols) {
    for (const char* pixels : {"half", "braille"}) {
        const punctavo::Options options = punctavo::Options().set("pixels", pixels).set("border", true);
        EXPECT_EQ(plainText(context().runs("Hi you", options)), context().banner("Hi you", options)) << pixels;
    }
}

TEST(Runs, CarryTheColoursOfTheAnsiBanner) {
    // Colours come back as 0xRRGGBB numbers: navy is 0x000080 and red is 0xFF0000. The background
    // belongs to every run, but only runs with ink carry a colour, so blank stretches have none.
    const auto rows = context().runs("Hi", punctavo::Options().set("color", "red").set("background_color", "navy"));
    ASSERT_FALSE(rows.empty());
    std::set<std::uint32_t> inks;
    for (const auto& row : rows)
        for (const auto& run : row) {
            EXPECT_EQ(run.backgroundColor, std::optional<std::uint32_t>(0x000080)) << run.text;
            EXPECT_EQ(run.color.has_value(), run.ink) << run.text;
            if (run.color) inks.insert(*run.color);
        }
    EXPECT_EQ(inks, std::set<std::uint32_t>{0xFF0000});
}

TEST(Runs, JoinCellsThatLookAlikeAndSplitAGradient) {
    // With one colour throughout, two neighbouring runs can differ only in ink, so ink has to
    // alternate along a row. Starting at 1 lets rows of no run or one run pass.
    const auto plain = context().runs("Hi", punctavo::Options().set("pixels", "full").set("ink", "#"));
    for (const auto& row : plain)
        for (std::size_t i = 1; i < row.size(); ++i) EXPECT_NE(row[i].ink, row[i - 1].ink) << "neighbours alike";
    const auto rainbow = context().runs("Hi", punctavo::Options().set("color", "rainbow"));
    std::set<std::uint32_t> colours;
    for (const auto& row : rainbow)
        for (const auto& run : row)
            if (run.color) colours.insert(*run.color);
    EXPECT_GT(colours.size(), 3U);
}

// Blank text gives an empty outer list, not a list of empty rows.
TEST(Runs, OfNoInkAreNoRows) { EXPECT_TRUE(context().runs("   ").empty()); }

// ---- Naming --------------------------------------------------------------------

TEST(Naming, SpellsTheOptionsInMessages) {
    struct Case {
        punctavo_naming naming;
        const char* spelled;
    };
    for (const Case c : {Case{PUNCTAVO_NAMING_LIBRARY, "background_color"},
                         Case{PUNCTAVO_NAMING_COMMAND_LINE, "--background-color"},
                         Case{PUNCTAVO_NAMING_CAMEL_CASE, "backgroundColor"}}) {
        punctavo::Options options;
        options.setNaming(c.naming);
        try {
            // "rainbow" is a valid value for color but not for background_color, so this set()
            // must throw, and its message shows the chosen spelling.
            options.set("background_color", "rainbow");
            ADD_FAILURE() << "rainbow is no background colour";
        } catch (const punctavo::Error& e) {
            // The word before and the colon after pin the whole spelling: "option
            // --background-color:" cannot be matched by a message that says background_color.
            EXPECT_NE(std::string(e.what()).find(std::string("option ") + c.spelled + ":"), std::string::npos)
                << e.what();
        }
        // A copy keeps it.
        const punctavo::Options copy = options;
        EXPECT_THROW(punctavo::Options(copy).set("color", "nothing"), punctavo::Error);
    }
    punctavo::Options options;
    EXPECT_EQ(punctavo_options_set_naming(options.get(), static_cast<punctavo_naming>(3), nullptr),
              PUNCTAVO_ERROR_OUT_OF_RANGE);
    EXPECT_EQ(punctavo_options_set_naming(nullptr, PUNCTAVO_NAMING_LIBRARY, nullptr), PUNCTAVO_ERROR_NULL_ARGUMENT);
}

// ---- Which calls read an option ---------------------------------------------------

// A value of each option unlike its default, set over a few others so that
// every option makes a difference somewhere ("Hello\nHi": two blocks to align).
struct Setting {
    const char* name;
    const char* value;
};

// A name may appear only once, since it also names the test made from the entry. Some values, such
// as max_pixels 1, are there to make a call fail, which counts as a change just as different art
// does.
const std::vector<Setting> kSettings{
    {"font", "DejaVu Serif"}, {"size", "20"}, {"pixel_size", "20"}, {"bold", "1"}, {"italic", "1"},
    {"underline", "1"}, {"strikeout", "1"}, {"angle", "900"}, {"width", "20"}, {"paragraph", "1"},
    {"align", "right"}, {"spacing", "3"}, {"border", "1"}, {"flip", "1"}, {"flop", "1"}, {"pixels", "quadrant"},
    {"ink", "#"}, {"background", "."}, {"ambiguous_width", "2"}, {"format", "html"}, {"color", "red:blue"},
    {"gradient", "vertical"}, {"background_color", "navy"}, {"color_depth", "256"}, {"crlf", "1"}, {"scale", "2"},
    {"rows", "12"}, {"columns", "12"}, {"invert", "1"}, {"comment", "c"}, {"scan", "columns"}, {"bit_order", "lsb"},
    {"name", "glyphs"}, {"max_pixels", "1"}, {"max_bytes", "1"}, {"layout", "fitted"}, {"vertical_layout", "smushed"},
    {"chars", "48-57"}, {"allow_missing", "1"}, {"export_font", "bdf"}};

// What `made` gives, failure or art, as text.
template <typename Made>
std::string outcome(Made made) {
    try {
        return made();
    } catch (const punctavo::Error& e) {
        // Status and message both go into the text, so two failures are equal only if they agree
        // in both.
        return "failed " + std::to_string(e.status()) + ": " + e.what();
    }
}

// What a call draws, as text.
std::string drawn(unsigned call, const punctavo::Options& options) {
    const std::string text = "Hello\nHi";
    switch (call) {
        case PUNCTAVO_CALLS_RENDER: {
            const punctavo::Bitmap bitmap = context().render(text, options);
            // The size comes first so that bitmaps of equal area but different shape stay apart,
            // such as 2x3 and 3x2 with no ink.
            std::string pixels = std::to_string(bitmap.width()) + "x" + std::to_string(bitmap.height()) + ":";
            for (std::int32_t i = 0; i < bitmap.width() * bitmap.height(); ++i)
                pixels += bitmap.get().ink[i] ? '#' : '.';
            return pixels;
        }
        case PUNCTAVO_CALLS_BANNER: return context().banner(text, options);
        // The bitmap is rendered without `options`, so only what pack itself reads can alter the
        // result. Rendering with them would make font or size look like options of pack.
        case PUNCTAVO_CALLS_PACK: return punctavo::pack(context().render("Hi").get(), options);
        case PUNCTAVO_CALLS_RUNS: {
            std::string runs;
            // 1u << 24 is 16777216, one above the largest 24-bit colour, so a missing colour is
            // not confused with black, which is 0. A red run "H" with no background is written
            // "H+16711680/16777216|".
            for (const auto& row : context().runs(text, options))
                for (const auto& run : row)
                    runs += run.text + (run.ink ? "+" : "-") + std::to_string(run.color.value_or(1u << 24)) + "/" +
                            std::to_string(run.backgroundColor.value_or(1u << 24)) + "|";
            return runs;
        }
        case PUNCTAVO_CALLS_PANEL: return context().panel(text, options);
        case PUNCTAVO_CALLS_EXPORT: {
            // At a size, of characters the face has and, unless the setting says otherwise, of one no face has.
            const auto exported = [&options](const char* chars) {
                // Works on a copy and fills in only what is unset, so a pixel_size or chars under
                // test is kept. With chars set to 48-57, both exports below use that range.
                punctavo::Options asked = options;
                if (!asked.isSet("pixel_size")) asked.set("pixel_size", 12);
                if (!asked.isSet("chars")) asked.set("chars", chars);
                return outcome([&] { return context().exportFont(asked); });
            };
            // Each export has its own outcome(), so a failure in one does not hide the other.
            // U+E000 is a private-use character, which lets allow_missing show in the second half
            // while the first stays the same.
            return exported("65-67") + "|" + exported("65,0xE000");
        }
        case PUNCTAVO_CALLS_PANEL_WRITE: {
            std::string written;
            // The pieces are appended in the order they arrive. If panel throws midway, what was
            // written is dropped and the outcome is the failure alone.
            context().panel(text, options, [&written](std::string_view piece) { written += piece; });
            return written;
        }
    }
    return "no such call";
}

// What a call gives, failure or art, as text.
std::string outcome(unsigned call, const punctavo::Options& options) {
    // The one-argument template does the catching, so an error thrown anywhere in drawn() becomes
    // comparable text.
    return outcome([&] { return drawn(call, options); });
}

// The calls tried for each setting, one bit each. A new call needs an entry here and a case in
// drawn(), or the fallback text there would compare equal and hide its changes.
constexpr unsigned kCalls[] = {PUNCTAVO_CALLS_RENDER, PUNCTAVO_CALLS_BANNER, PUNCTAVO_CALLS_PACK,
                               PUNCTAVO_CALLS_RUNS,   PUNCTAVO_CALLS_PANEL,  PUNCTAVO_CALLS_PANEL_WRITE,
                               PUNCTAVO_CALLS_EXPORT};

TEST(OptionCalls, EverySettingIsListed) {
    std::set<std::string> listed;
    for (const Setting& s : kSettings) listed.insert(s.name);
    // Walks the library's own option list, so an option added there without an entry in kSettings
    // fails here by name.
    for (std::size_t i = 0; i < punctavo_option_count(); ++i) EXPECT_TRUE(listed.count(punctavo_option_name(i)))
        << punctavo_option_name(i);
}

void PrintTo(const Setting& s, std::ostream* os) { *os << s.name << '=' << s.value; }

class OptionCalls : public ::testing::TestWithParam<Setting> {};

TEST_P(OptionCalls, AreTheCallsItChanges) {
    const Setting& s = GetParam();
    // A mask with one bit for each call that reads the option. When the setting is color itself,
    // the base below leaves colour unset, since otherwise both sides would be red:blue and nothing
    // could change.
    const unsigned reads = punctavo_option_calls(punctavo_option_find(s.name));
    // Over a colour, so that the colour options have something to colour.
    const punctavo::Options base = std::string(s.name) == "color" ? punctavo::Options()
                                                                   : punctavo::Options().set("color", "red:blue");
    bool changesOne = false;
    for (const unsigned call : kCalls) {
        // The setting is applied before outcome() is entered, so a value that set() refuses throws
        // out of the test instead of passing for a change.
        const bool changed = outcome(call, base) != outcome(call, punctavo::Options(base).set(s.name, s.value));
        // Only calls outside the mask are held to no change one by one. A reading call may draw
        // the same for this value, as long as some call differs.
        if (!(reads & call)) EXPECT_FALSE(changed) << "call bit " << call << " ignores " << s.name;
        changesOne = changesOne || changed;
    }
    // A change in a call outside the mask has already failed above, so when the test passes, the
    // change came from a call that reads the option.
    EXPECT_TRUE(changesOne) << s.name << " changes none of the calls that read it";
}

INSTANTIATE_TEST_SUITE_P(Table, OptionCalls, ::testing::ValuesIn(kSettings),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
