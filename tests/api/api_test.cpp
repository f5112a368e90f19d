// The C API's behaviour: faces, bitmaps, packing, streaming, and an error for
// every argument it cannot accept.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <limits>
#include <stdexcept>
#include <string_view>
#include <string>
#include <utility>
#include <vector>

#include "punctavo/punctavo.hpp"

namespace {

// DejaVu Sans named by its file. The path form of the font option is compared with the family name
// "DejaVu Sans", so this must stay the regular upright face of that family.
constexpr const char* kDejaVuSansFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// Built on first use and shared by the tests of one process. Tests that add fonts, redraw a file
// that changes or read odd paths open a context of their own instead, since a font added here
// would also turn up in the lists that the gallery test walks.
punctavo::Context& context() {
    static punctavo::Context shared;
    return shared;
}

// A write function that counts its calls in the int `calls` points to and asks to stop at the first.
int stopAtOnce(void* calls, const char*, std::size_t) { return ++*static_cast<int*>(calls), 1; }

// Turns a bitmap into text that can be compared: '#' for ink, a space for none and a line feed
// after each row. A bitmap of two columns and one row with ink on the left gives "# \n", and one
// of no rows gives an empty string. That is the form of a banner with pixels full, ink "#" and
// background " ".
std::string rows(const punctavo::Bitmap& bitmap) {
    std::string text;
    for (std::int32_t y = 0; y < bitmap.height(); ++y) {
        for (std::int32_t x = 0; x < bitmap.width(); ++x) text += bitmap.ink(x, y) ? '#' : ' ';
        text += '\n';
    }
    return text;
}

// Names the face and states bold in either case, so a call without the second argument asks for
// bold off instead of leaving the option unset.
punctavo::Options font(const char* name, bool bold = false) { return punctavo::Options().set("font", name).set("bold", bold); }

TEST(Faces, ListEveryFamilyOnceWithItsNames) {
    const auto faces = context().faces();
    ASSERT_FALSE(faces.empty());
    // Strictly less, not less or equal: one pass over neighbours then proves both that the
    // families are sorted and that none comes twice.
    for (std::size_t i = 1; i < faces.size(); ++i) EXPECT_LT(faces[i - 1].family, faces[i].family);
    const auto dejaVu = std::find_if(faces.begin(), faces.end(), [](const auto& f) { return f.family == "DejaVu Sans"; });
    ASSERT_NE(dejaVu, faces.end());
    ASSERT_FALSE(dejaVu->names.empty());
    // The family's plain name has to lead its list of names. The two ASSERT lines above end the
    // test before an end iterator or an empty list could be read here.
    EXPECT_EQ(dejaVu->names.front().first, "DejaVu Sans");
}

TEST(Gallery, ShowsEachFaceNameAndTheSampleInIt) {
    // The expected text is put together from single banners: a face's name on a line, its banner,
    // and a line feed between one entry and the next. The outline faces come first in the order of
    // faces(), then the FIGlet fonts in the order of figletFonts().
    std::string expected;
    for (const auto& face : context().faces()) {
        std::string banner;
        try {
            // Drawn before anything is appended, so a face that throws leaves no name without a
            // banner in the expected text.
            banner = context().banner("Ab", punctavo::Options().set("font", face.family));
        } catch (const punctavo::Error&) {
            continue;  // a name the font option cannot choose is left out
        }
        // The first entry gets no line feed before it. The FIGlet loop below adds one without
        // asking, which holds as long as at least one outline face was drawn.
        expected += (expected.empty() ? "" : "\n") + face.family + "\n" + banner;
    }
    for (const auto& name : context().figletFonts())
        expected += "\n" + name + "\n" + context().banner("Ab", punctavo::Options().set("font", name));
    std::string gallery;
    // The gallery arrives in pieces of unknown size. Only their concatenation is compared, so the
    // library may cut them anywhere.
    context().gallery("Ab", punctavo::Options(), [&gallery](std::string_view piece) { gallery += piece; });
    EXPECT_EQ(gallery, expected);
}

// A FIGlet font's bitmap: one pixel a sub-character, ink where it is not a space.
TEST(Render, AFigletFontsBitmapIsItsBannerCellByCell) {
    const auto slant = punctavo::Options().set("font", "slant");
    const punctavo::Bitmap bitmap = context().render("Hi", slant);
    std::string cells;
    for (int y = 0; y < bitmap.height(); ++y) {
        for (int x = 0; x < bitmap.width(); ++x) cells += bitmap.ink(x, y) ? '#' : ' ';
        cells += '\n';
    }
    std::string banner = context().banner("Hi", slant);
    // FIGlet letters are drawn with many different characters while the bitmap knows only ink or
    // no ink, so whatever is not a space or line end becomes '#'. This works byte by byte and so
    // needs art with one byte to a cell.
    std::replace_if(banner.begin(), banner.end(), [](char c) { return c != ' ' && c != '\n'; }, '#');
    EXPECT_EQ(cells, banner);
}

TEST(FigletSize, ABannerPastSixteenMillionCellsIsTooLarge) {
    const auto unlimited = punctavo::Options().set("font", "standard").set("width", 0);
    try {
        // Sixteen million cells shared by 400,000 letters leave 40 for each, and a W over the full
        // height of this font takes more. The 1000 letters drawn at the end would leave 16,000
        // each, so they show that the limit, and not the width option, refused the long text.
        context().banner(std::string(400000, 'W'), unlimited);
        // FAIL records the failure and returns from the test. It throws no punctavo::Error, so the
        // handler below cannot swallow it.
        FAIL() << "drawn";
    } catch (const punctavo::Error& e) {
        EXPECT_EQ(e.status(), PUNCTAVO_ERROR_TOO_LARGE);
        EXPECT_STREQ(e.what(), "the text is too large to draw");
    }
    EXPECT_FALSE(context().banner(std::string(1000, 'W'), unlimited).empty());
}

TEST(Fonts, AFigletFontAddedFromBytesIsFoundByItsName) {
    std::ifstream file(PUNCTAVO_CLI_DATA "/../../../fonts/figlet/slant.flf", std::ios::binary);
    // Braces, because with parentheses this line would declare a function. Were the file not
    // found, the string would be empty, which addFont refuses, so the test could not pass without
    // a font.
    const std::string bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    // The added font lives in this context alone, while the shipped "slant" that it is compared
    // with is drawn by the shared one.
    punctavo::Context added;
    added.addFont("my slant", bytes);
    EXPECT_EQ(added.banner("Hi", punctavo::Options().set("font", "my slant")),
              context().banner("Hi", punctavo::Options().set("font", "slant")));
    EXPECT_EQ(added.figletFonts().front(), "my slant");
}

// A context keeps a FIGlet font file it has read, and reads it again once the file has changed.
TEST(Fonts, AFigletFontFileIsReadAgainOnceItChanges) {
    const std::filesystem::path shipped = PUNCTAVO_CLI_DATA "/../../../fonts/figlet";
    // The process id keeps test processes running side by side from changing each other's file.
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("punctavo-changing-" + std::to_string(getpid()) + ".flf");
    std::filesystem::copy_file(shipped / "slant.flf", file, std::filesystem::copy_options::overwrite_existing);
    punctavo::Context reading;
    const auto atFile = punctavo::Options().set("font", file.string());
    // This first drawing makes the context read and keep the font. Without it the second drawing
    // would be a first read and would prove nothing about reading again.
    EXPECT_EQ(reading.banner("Hi", atFile), context().banner("Hi", punctavo::Options().set("font", "slant")));
    // Both copies may land within one tick of the file system's clock and leave the same time on
    // the file. The time is therefore noted before the second copy and set to one second later
    // after it; setting it earlier would be undone by the copy's own write.
    const auto readAt = std::filesystem::last_write_time(file);
    std::filesystem::copy_file(shipped / "standard.flf", file, std::filesystem::copy_options::overwrite_existing);
    std::filesystem::last_write_time(file, readAt + std::chrono::seconds(1));
    EXPECT_EQ(reading.banner("Hi", atFile), context().banner("Hi", punctavo::Options().set("font", "standard")));
    std::filesystem::remove(file);
}

TEST(Fonts, AnOutlineFontAddedFromBytesIsFoundByItsName) {
    const std::string path = "/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf";
    std::ifstream file(path, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    punctavo::Context added;
    added.addFont("mine", bytes);
    // The same font reaches the library once as bytes under a made-up name and once as a path, so
    // equal banners show that neither the name nor the way in changes the drawing.
    EXPECT_EQ(added.banner("Hi", punctavo::Options().set("font", "mine")),
              context().banner("Hi", punctavo::Options().set("font", path)));
}

struct AddedBytesCase {
    const char* name;
    std::string bytes;
};

// GoogleTest finds this by the argument's type and prints the case's name. Otherwise it would fall
// back on its own rendering of the struct.
void PrintTo(const AddedBytesCase& c, std::ostream* os) { *os << c.name; }

class FontsRefused : public ::testing::TestWithParam<AddedBytesCase> {};

TEST_P(FontsRefused, AreAFontFileErrorWithTheReason) {
    punctavo::Context added;
    try {
        added.addFont("x", GetParam().bytes);
        FAIL() << "accepted";
    } catch (const punctavo::Error& e) {
        EXPECT_EQ(e.status(), PUNCTAVO_ERROR_FONT_FILE);
        // A reason has to fit on one line, the same rule that BadArguments checks for the C calls.
        EXPECT_EQ(std::string(e.what()).find('\n'), std::string::npos) << e.what();
    }
}

// Three ways to fail: no bytes at all, bytes that begin like no font, and a FIGlet header with no
// character after it. The names become parts of test names, so they may hold only letters, digits
// and underscores and must differ from each other.
INSTANTIATE_TEST_SUITE_P(Cases, FontsRefused,
                         ::testing::Values(AddedBytesCase{"Empty", ""}, AddedBytesCase{"NotAFont", "hello"},
                                           AddedBytesCase{"BrokenFiglet", "flf2a$ 5 4 10 0 0\n"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Render, IsWhatTheBannerPrintsWithOneSymbolPerPixel) {
    const auto full = punctavo::Options().set("pixels", "full").set("ink", "#").set("background", " ");
    // Rendered without options although the banner gets three: pixels, ink and background choose
    // how dots are written, not which dots are set, so both sides must still agree.
    const punctavo::Bitmap bitmap = context().render("Hi");
    EXPECT_GT(bitmap.width(), 0);
    EXPECT_EQ(rows(bitmap), context().banner("Hi", full));
    EXPECT_EQ(punctavo::pack(bitmap.get(), full), context().banner("Hi", full));
}

TEST(Render, OfATextWithoutInkIsEmpty) {
    // Blanks move the pen but leave no ink, and the bitmap is cut down to its ink. Both sides are
    // then 0 and the pixel pointer is null, so a caller has to look at the size before reading a
    // pixel.
    const punctavo::Bitmap bitmap = context().render("   ");
    EXPECT_EQ(bitmap.width(), 0);
    EXPECT_EQ(bitmap.height(), 0);
    EXPECT_EQ(bitmap.get().ink, nullptr);
}

TEST(Render, DrawsInvalidUtf8AsTheReplacementCharacter) {
    // The byte FF occurs nowhere in valid UTF-8, and EF BF BD is U+FFFD itself. One bad byte must
    // give exactly one replacement character after the "a".
    EXPECT_EQ(rows(context().render("a\xFF")), rows(context().render("a\xEF\xBF\xBD")));
}

TEST(Render, FindsAFaceByFileByStyleNameAndByGenericName) {
    EXPECT_EQ(rows(context().render("Ag", font(kDejaVuSansFile))), rows(context().render("Ag", font("DejaVu Sans"))));
    // The word Bold in the name and the bold option, given here as 1, have to lead to the same
    // face.
    EXPECT_EQ(rows(context().render("Ag", font("DejaVu Sans Bold"))),
              rows(context().render("Ag", font("DejaVu Sans", 1))));
    // Which face a generic name stands for depends on the machine, so only the presence of ink is
    // checked.
    EXPECT_GT(context().render("Ag", font("monospace")).width(), 0);
}

// As punctavo-cli's --font: style words after a family, or the full name of a face.
TEST(Render, FindsAFaceByFamilyAndStyleWordsAndByItsFullName) {
    // Book is what DejaVu calls its regular weight, so adding the word must not change the face.
    EXPECT_EQ(rows(context().render("Ag", font("DejaVu Sans Mono Book"))),
              rows(context().render("Ag", font("DejaVu Sans Mono"))));
    EXPECT_EQ(rows(context().render("Ag", font("DejaVu Sans ExtraLight"))),
              rows(context().render("Ag", font("/usr/share/fonts/truetype/dejavu/DejaVuSans-ExtraLight.ttf"))));
}

TEST(Render, TakesASizeInPixels) {
    // A point is 1/72 inch, so 30 points make 30 x 96 / 72 = 40 pixels.
    const auto pixels = punctavo::Options().set("pixel_size", 40);
    const auto points = punctavo::Options().set("size", 30);  // 40 pixels at 96 dpi
    EXPECT_EQ(rows(context().render("H", pixels)), rows(context().render("H", points)));
}

TEST(Pack, WritesACallersBitmapInEveryPacking) {
    // One byte a pixel, row after row from the top, not 0 for ink. The four rows read "#.", ".#",
    // "##" and "..", which is what the last packing below prints.
    std::uint8_t ink[] = {1, 0, 0, 1, 1, 1, 0, 0};  // 2 x 4
    const punctavo_bitmap bitmap{2, 4, ink};
    punctavo::Options options;
    options.set("pixels", "braille");
    // One braille character covers 2 x 4 pixels. The ink sets dot 1 (01), dot 5 (10), dot 3 (04)
    // and dot 6 (20), in hexadecimal; together 35, added to the block's start at U+2800.
    EXPECT_EQ(punctavo::pack(bitmap, options), "\u2835\n");
    options.set("pixels", "half");
    // A character stands for two rows. Rows 0 and 1 have ink at the upper left and the lower
    // right, giving an upper and a lower half block; rows 2 and 3 have ink above only, giving two
    // upper halves.
    EXPECT_EQ(punctavo::pack(bitmap, options), "▀▄\n▀▀\n");
    options.set("pixels", "full").set("ink", "#").set("background", ".");
    EXPECT_EQ(punctavo::pack(bitmap, options), "#.\n.#\n##\n..\n");
}

TEST(Pack, WritesTheRowsOfABitmapOfNoColumns) {
    // No pixel exists, so the null pointer is accepted here, unlike for the 2 x 2 bitmap in the
    // table of bad arguments. The four rows still write their line ends.
    const punctavo_bitmap bitmap{0, 4, nullptr};
    EXPECT_EQ(punctavo::pack(bitmap, punctavo::Options().set("pixels", "full")), "\n\n\n\n");
}

TEST(Banner, BackgroundIsAsWideAsTheInkUnlessGiven) {
    // An ink one cell wide has to bring a background one cell wide with it. With a wider one the
    // columns would no longer line up, and the banner would differ from the one given a single
    // space.
    const auto narrow = punctavo::Options().set("ink", "#");
    punctavo::Options given = narrow;
    given.set("background", " ");
    EXPECT_EQ(context().banner("Hi", narrow), context().banner("Hi", given));
}

TEST(Banner, PiecesJoinedAreTheWholeBanner) {
    const auto options = punctavo::Options().set("format", "html");
    punctavo_banner* banner = nullptr;
    ASSERT_EQ(punctavo_banner_open(context().get(), options.get(), &banner, nullptr), PUNCTAVO_OK);
    std::string joined;
    // Neither piece ends in a line break, yet each add closes its line: the two pieces are
    // compared with the one text "one\ntwo three" further down.
    for (const char* piece : {"one", "two three"}) {
        char* art = nullptr;
        std::size_t length = 0;
        ASSERT_EQ(punctavo_banner_add(banner, piece, std::strlen(piece), &art, &length, nullptr), PUNCTAVO_OK);
        joined.append(art, length);
        // The caller owns the string an add hands out and gives it back before the pointer is used
        // for the next one.
        punctavo_string_free(art);
    }
    char* art = nullptr;
    // No length is asked for here, so the end of the page is appended as a string that ends at its
    // null character.
    ASSERT_EQ(punctavo_banner_finish(banner, &art, nullptr, nullptr), PUNCTAVO_OK);
    joined += art;
    punctavo_string_free(art);
    // A banner can be finished once. The second finish is refused as a conflict, but the handle
    // stays open and still has to be closed.
    EXPECT_EQ(punctavo_banner_finish(banner, &art, nullptr, nullptr), PUNCTAVO_ERROR_CONFLICT);
    punctavo_banner_close(banner);
    // The whole text is the page's title and text alternative; pieces give the page neither, as
    // punctavo-cli's standard input does not.
    std::string whole = context().banner("one\ntwo three", options);
    // Rewrites the one-call page into what the pieces should give. The ASSERT leaves only this
    // lambda when the text is not found; the page then stays as it was and the final comparison
    // fails as well.
    const auto replace = [&whole](const std::string& from, const std::string& to) {
        const auto at = whole.find(from);
        ASSERT_NE(at, std::string::npos) << from;
        whole.replace(at, from.size(), to);
    };
    replace("<title>one\ntwo three</title>", "<title>punctavo-cli</title>");
    replace(" role=\"img\" aria-label=\"one\ntwo three\"", "");
    EXPECT_EQ(joined, whole);
}

// A finish handed to a write function: the same bytes, never more than a piece at a time.
TEST(Banner, FinishThroughAWriteFunctionGivesTheSameArt) {
    const auto options = punctavo::Options().set("format", "svg").set("scale", "1");
    std::string text;
    // Many lines, so that the art outgrows a single piece by far. The check for more than 512 KiB
    // guards this: with short art the bound of 128 KiB a piece would hold without any splitting.
    for (int line = 0; line < 300; ++line) text += "Hello\n";
    punctavo::Banner whole(context(), options);
    std::string expected = whole.add(text);
    expected += whole.finish();
    punctavo::Banner streamed(context(), options);
    // What add returns comes before what finish writes. Leaving it out would lose the start of the
    // art.
    std::string written = streamed.add(text);
    std::size_t largest = 0;
    streamed.finish([&](std::string_view piece) {
        written += piece;
        largest = std::max(largest, piece.size());
    });
    EXPECT_EQ(written, expected);
    EXPECT_GT(written.size(), 512u * 1024u);
    EXPECT_LE(largest, 128u * 1024u);
    // Finishing through a write function uses up the banner just as a plain finish does.
    EXPECT_THROW(streamed.finish(), punctavo::Error);
}

// A line added a part at a time, with its line breaks wherever the parts put
// them, is the banner of the whole line.
TEST(Banner, PartsOfALineAreTheWholeLine) {
    // Narrow enough that line wrapping matters. The parts below are cut inside words, "Hel", "lo
    // wor", "ld", so a word has to be pieced together before it is decided where it goes.
    const auto options = punctavo::Options().set("width", 30);
    punctavo::Banner whole(context(), options);
    std::string expected = whole.add("Hello world\nagain");
    expected += whole.finish();
    punctavo::Banner parts(context(), options);
    std::string joined = parts.addPart("Hel", false);
    joined += parts.addPart("lo wor", false);
    // This part ends one line and begins the next. Its CR LF has to count as the single break that
    // "\n" is in the whole text.
    joined += parts.addPart("ld\r\nag", false);
    // The flag true ends the line after this part. With false the text would still be open for
    // more.
    joined += parts.addPart("ain", true);
    joined += parts.finish();
    EXPECT_EQ(joined, expected);
}

// The panel job written piece by piece has no limit on its grid: nothing of it is held.
TEST(PanelWrite, DrawsAGridTooLargeToHold) {
    // More cells than punctavo_panel returns at once.
    const auto options = punctavo::Options().set("rows", 4100).set("columns", 4100);
    char* art = nullptr;
    // The same grid asked for as one string is refused: 4100 x 4100 is 16,810,000 cells. That
    // shows the written panel below really goes past what can be held.
    EXPECT_EQ(punctavo_panel(context().get(), "Hi", 2, options.get(), &art, nullptr, nullptr),
              PUNCTAVO_ERROR_OUT_OF_RANGE);
    std::size_t bytes = 0;
    std::size_t pieces = 0;
    context().panel("Hi", options, [&](std::string_view piece) { bytes += piece.size(), ++pieces; });
    // In numbers 4100 x 8201 = 33,624,100 bytes. Counting them instead of joining the pieces keeps
    // the test from holding the art itself.
    EXPECT_EQ(bytes, std::size_t{4100} * (4100 * 2 + 1));  // "**" or two spaces a cell, LF a row
    EXPECT_GT(pieces, 1U);
}

// The window's boxes may be empty: the panel draws nothing for an empty symbol, held or written.
TEST(Panel, TakesEmptySymbols) {
    const auto options = punctavo::Options().set("rows", 2).set("columns", 3).set("ink", "").set("background", "");
    // Two rows of three empty symbols leave nothing but the line ends. The returned panel ends its
    // rows with CR LF, the written one with LF.
    EXPECT_EQ(context().panel("Hi", options), "\r\n\r\n");
    std::string written;
    context().panel("Hi", options, [&](std::string_view piece) { written += piece; });
    EXPECT_EQ(written, "\n\n");
}

TEST(PanelWrite, StopsWhenTheWriteFunctionSaysSo) {
    // Four million cells make about 8 MB of text, far more than one piece, so a stop that was
    // ignored would show as a second call.
    const auto options = punctavo::Options().set("rows", 2000).set("columns", 2000);
    int calls = 0;
    char* error = nullptr;
    EXPECT_EQ(punctavo_panel_write(context().get(), "Hi", 2, options.get(), stopAtOnce, &calls, &error),
              PUNCTAVO_ERROR_STOPPED);
    EXPECT_EQ(calls, 1);
    ASSERT_NE(error, nullptr);
    EXPECT_STREQ(error, "the write function asked to stop");
    punctavo_string_free(error);
}

TEST(BannerWrite, StopsWritingWhenTheWriteFunctionSaysSo) {
    const auto options = punctavo::Options().set("width", 40);
    std::string text;
    // 2200 characters at 40 columns wrap into many lines, which leaves plenty to write after the
    // first call.
    for (int i = 0; i < 200; ++i) text += "dot matrix ";
    int calls = 0;
    EXPECT_EQ(punctavo_draw_banner_write(context().get(), text.data(), text.size(), options.get(), stopAtOnce,
                                         &calls, nullptr),
              PUNCTAVO_ERROR_STOPPED);
    EXPECT_EQ(calls, 1);
}

// Once the write function stops, nothing more is laid out: the text's last line,
// too large to draw, is never reached.
TEST(BannerWrite, StopsLayingOutWhenTheWriteFunctionSaysSo) {
    // Lines turned to run down the page at the largest size, each character 2048 pixels
    // below the last: "Hello" alone is art of many pieces; the last line's canvas is past the limit.
    const auto options =
        punctavo::Options().set("width", 1000000).set("size", 1638).set("angle", 900).set("spacing", 2048);
    const std::string text = "Hello\n" + std::string(30, 'x');
    int calls = 0;
    EXPECT_EQ(punctavo_draw_banner_write(context().get(), text.data(), text.size(), options.get(), stopAtOnce,
                                         &calls, nullptr),
              PUNCTAVO_ERROR_STOPPED);
    EXPECT_EQ(calls, 1);
    // Laid out whole, the text is too large.
    std::string unused;
    // The counterpart to the stop: a function returning 0 asks for more, so the layout goes on to
    // the last line and fails there. Without this check the STOPPED above could also come from a
    // text that was never too large.
    EXPECT_EQ(punctavo_draw_banner_write(context().get(), text.data(), text.size(), options.get(),
                                         [](void*, const char*, std::size_t) { return 0; }, &unused, nullptr),
              PUNCTAVO_ERROR_TOO_LARGE);
}

TEST(PanelWrite, PassesOnWhatTheCppWriteFunctionThrows) {
    const auto options = punctavo::Options().set("rows", 2000).set("columns", 2000);
    // The exception is of a type that the library does not throw itself, so the test can tell that
    // it came back unchanged and not turned into a punctavo::Error.
    EXPECT_THROW(context().panel("Hi", options, [](std::string_view) { throw std::domain_error("closed"); }),
                 std::domain_error);
}

// ---- No options -------------------------------------------------------------

// NULL options are every option at its default, for every call that draws.
TEST(NoOptions, DrawAsOptionsWithNothingSet) {
    const punctavo::Options unset;
    char* art = nullptr;
    std::size_t length = 0;
    ASSERT_EQ(punctavo_draw_banner(context().get(), "Hi", 2, nullptr, &art, &length, nullptr), PUNCTAVO_OK);
    EXPECT_EQ(std::string(art, length), context().banner("Hi", unset));
    punctavo_string_free(art);

    ASSERT_EQ(punctavo_panel(context().get(), "Hi", 2, nullptr, &art, &length, nullptr), PUNCTAVO_OK);
    EXPECT_EQ(std::string(art, length), context().panel("Hi", unset));
    punctavo_string_free(art);

    punctavo_bitmap* bitmap = nullptr;
    ASSERT_EQ(punctavo_render(context().get(), "Hi", 2, nullptr, &bitmap, nullptr), PUNCTAVO_OK);
    // Put into the wrapper so that rows() can read it; the same bitmap is then packed without
    // options.
    const punctavo::Bitmap rendered(bitmap);
    EXPECT_EQ(rows(rendered), rows(context().render("Hi", unset)));
    ASSERT_EQ(punctavo_pack(&rendered.get(), nullptr, &art, &length, nullptr), PUNCTAVO_OK);
    EXPECT_EQ(std::string(art, length), punctavo::pack(rendered.get(), unset));
    punctavo_string_free(art);

    punctavo_banner* banner = nullptr;
    ASSERT_EQ(punctavo_banner_open(context().get(), nullptr, &banner, nullptr), PUNCTAVO_OK);
    ASSERT_EQ(punctavo_banner_add(banner, "Hi", 2, &art, &length, nullptr), PUNCTAVO_OK);
    // What add gives is compared with the whole banner although finish is not called: in the
    // default text format the art is complete by then. A banner may be closed unfinished.
    EXPECT_EQ(std::string(art, length), context().banner("Hi", unset));
    punctavo_string_free(art);
    punctavo_banner_close(banner);
}

// ---- Largest sizes -----------------------------------------------------------

struct LargeDrawing {
    const char* name;
    const char* face;
    const char* text;
    std::int32_t size;
    const char* unit;  // the option: size in points or pixel_size
    // In tenths of a degree: 450 is 45 degrees and -1350 is 135 the other way. The default keeps
    // the upright rows of the table short.
    std::int32_t angle = 0;
};

void PrintTo(const LargeDrawing& d, std::ostream* os) { *os << d.name; }

class LargestSizes : public ::testing::TestWithParam<LargeDrawing> {};

TEST_P(LargestSizes, DrawTheirInk) {
    // 1638 points are 2184 pixels at 96 dpi, more than the 2048 that pixel_size allows, so the two
    // units reach their tops separately and both are tried.
    const punctavo::Options options =
        font(GetParam().face).set(GetParam().unit, GetParam().size).set("angle", GetParam().angle);
    const punctavo::Bitmap bitmap = context().render(GetParam().text, options);
    ASSERT_GT(bitmap.width(), 0);
    ASSERT_GT(bitmap.height(), 0);
    // A bitmap can have a size and still be blank, so the ink itself is looked for.
    EXPECT_NE(rows(bitmap).find('#'), std::string::npos);
}

// Three faces, each with the small ink of a dot and with two letters, at the top of both units;
// then two turned texts, whose bounds are larger than upright ones. The last is a Chinese
// character in three bytes of UTF-8.
INSTANTIATE_TEST_SUITE_P(
    Table, LargestSizes,
    ::testing::Values(LargeDrawing{"UMingDotInPoints", "AR PL UMing CN", ".", 1638, "size"},
                      LargeDrawing{"UMingHiInPoints", "AR PL UMing CN", "Hi", 1638, "size"},
                      LargeDrawing{"UMingDotInPixels", "AR PL UMing CN", ".", 2048, "pixel_size"},
                      LargeDrawing{"UMingHiInPixels", "AR PL UMing CN", "Hi", 2048, "pixel_size"},
                      LargeDrawing{"ZenHeiDotInPoints", "WenQuanYi Zen Hei", ".", 1638, "size"},
                      LargeDrawing{"ZenHeiHiInPoints", "WenQuanYi Zen Hei", "Hi", 1638, "size"},
                      LargeDrawing{"ZenHeiDotInPixels", "WenQuanYi Zen Hei", ".", 2048, "pixel_size"},
                      LargeDrawing{"ZenHeiHiInPixels", "WenQuanYi Zen Hei", "Hi", 2048, "pixel_size"},
                      LargeDrawing{"DejaVuSansDotInPoints", "DejaVu Sans", ".", 1638, "size"},
                      LargeDrawing{"DejaVuSansHiInPoints", "DejaVu Sans", "Hi", 1638, "size"},
                      LargeDrawing{"DejaVuSansDotInPixels", "DejaVu Sans", ".", 2048, "pixel_size"},
                      LargeDrawing{"DejaVuSansHiInPixels", "DejaVu Sans", "Hi", 2048, "pixel_size"},
                      LargeDrawing{"DejaVuSansHiTurnedInPoints", "DejaVu Sans", "Hi", 1638, "size", 450},
                      LargeDrawing{"UMingHanziTurnedInPixels", "AR PL UMing CN", "\xE6\xB1\x89", 2048,
                                   "pixel_size", -1350}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Paths that hold no font -------------------------------------------------

struct Refusal {
    // Stays PUNCTAVO_OK when the drawing went through, so a font file that is accepted by mistake
    // fails the status check of the test.
    punctavo_status status = PUNCTAVO_OK;
    std::string message;
    // True once the drawing had to be waited for longer than ten seconds, even if it was refused
    // properly after that.
    bool blocked = false;
};

// Draws with the font file at `path` on a thread of its own. Should reading it
// block on a FIFO, a writer opened and closed on it ends the read, so the test
// fails instead of hanging.
Refusal drawingWithFontFile(const std::string& path) {
    // Runs with a copy of the path and a context of its own, so the thread shares nothing with
    // other tests. A plain call could not be given up: even the destructor of this future waits
    // for the thread to end.
    auto drawing = std::async(std::launch::async, [path] {
        try {
            punctavo::Context own;
            own.render("Hi", font(path.c_str()));
            return Refusal{};
        } catch (const punctavo::Error& e) {
            return Refusal{e.status(), e.what()};
        }
    });
    bool blocked = false;
    while (drawing.wait_for(std::chrono::seconds(10)) == std::future_status::timeout) {
        blocked = true;
        // With a reader waiting, opening and closing the write end gives it an end of file. With
        // none, the non-blocking open fails at once and close gets -1, which only returns an
        // error. The loop tries again every ten seconds until the drawing ends.
        close(open(path.c_str(), O_WRONLY | O_NONBLOCK));
    }
    Refusal refusal = drawing.get();
    refusal.blocked = blocked;
    return refusal;
}

// A path that holds no font, and the reason the refusal gives.
struct NoFontFile {
    // Also the key by which path() picks the file, so a name here and a branch there belong
    // together.
    const char* name;
    const char* reason;
};

void PrintTo(const NoFontFile& c, std::ostream* os) { *os << c.name; }

class NoFontAtPath : public ::testing::TestWithParam<NoFontFile> {
protected:
    void SetUp() override {
        // An array and not a pointer to a literal, because mkdtemp writes the name it chose over
        // the six X.
        char pattern[] = "/tmp/punctavo-font-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        folder_ = pattern;
        // A pipe without a writer: a plain blocking open for reading would wait on it forever,
        // which is what the test must catch.
        ASSERT_EQ(mkfifo((folder_ + "/fifo.ttf").c_str(), 0600), 0);
        std::ofstream(folder_ + "/empty.ttf");
        std::ofstream(folder_ + "/text.ttf") << "no font here\n";
        std::ofstream(folder_ + "/unreadable.ttf") << "no font here\n";
        // Done after the text is written, since without permissions the file could not be opened
        // for writing.
        std::filesystem::permissions(folder_ + "/unreadable.ttf", std::filesystem::perms::none);
    }
    // Removing a file needs rights on its folder, not on the file, so the unreadable one goes too.
    void TearDown() override { std::filesystem::remove_all(folder_); }

    std::string path() const {
        const std::string kind = GetParam().name;
        if (kind == "Fifo") return folder_ + "/fifo.ttf";
        if (kind == "Folder") return folder_;
        if (kind == "CharacterDevice") return "/dev/zero";
        if (kind == "Missing") return folder_ + "/missing.ttf";
        if (kind == "UnderAFile") return folder_ + "/text.ttf/face.ttf";
        if (kind == "Empty") return folder_ + "/empty.ttf";
        if (kind == "Unreadable") return folder_ + "/unreadable.ttf";
        // Reached by "NotAFont" and by any name without a branch above. A new kind left out there
        // would quietly be tested with the text file.
        return folder_ + "/text.ttf";
    }

private:
    std::string folder_;
};

TEST_P(NoFontAtPath, IsRefusedAtOnceWithTheReason) {
    // Permissions do not hold root back, so the file would be read and refused for its contents,
    // with another reason than the one expected.
    if (std::string(GetParam().name) == "Unreadable" && geteuid() == 0) GTEST_SKIP() << "root reads every file";
    const Refusal refusal = drawingWithFontFile(path());
    EXPECT_FALSE(refusal.blocked);
    EXPECT_EQ(refusal.status, PUNCTAVO_ERROR_FONT_FILE);
    EXPECT_EQ(refusal.message, "cannot read a font from '" + path() + "': " + GetParam().reason);
}

// Some reasons are the system's own words for a failed open, such as "Permission denied"; the
// others are the library's, for paths that exist but are no regular font file. The path stands in
// front of both in the message.
INSTANTIATE_TEST_SUITE_P(Kinds, NoFontAtPath,
                         ::testing::Values(NoFontFile{"Fifo", "it is a pipe, not a font file"},
                                           NoFontFile{"Folder", "it is a folder, not a font file"},
                                           NoFontFile{"CharacterDevice", "it is a device, not a font file"},
                                           NoFontFile{"Missing", "No such file or directory"},
                                           NoFontFile{"UnderAFile", "Not a directory"},
                                           NoFontFile{"Empty", "it is empty, not a font file"},
                                           NoFontFile{"Unreadable", "Permission denied"},
                                           NoFontFile{"NotAFont", "it holds no font face that can be opened"}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Bad arguments ----------------------------------------------------------

// A call with options set one by one before it: a value the options refuse
// fails there, and the call is not made.
struct BadCall {
    const char* name;
    punctavo_status expected;
    // Set in this order, as text, the way punctavo_options_set takes them. Empty when the call
    // itself is at fault.
    std::vector<std::pair<const char*, const char*>> values;
    // Gets the shared context and the options set so far. It has to pass the error pointer on,
    // because the test demands a message from every row.
    std::function<punctavo_status(punctavo_context*, const punctavo_options*, char** error)> call;
    const char* message = nullptr;  // the whole message, where it names options
};

void PrintTo(const BadCall& c, std::ostream* os) { *os << c.name; }

// Everything but the options is in order, so a refusal can only come from them. The art is still
// null then, and the free is made on either path.
punctavo_status banner(punctavo_context* context, const punctavo_options* options, char** error) {
    char* art = nullptr;
    const punctavo_status status = punctavo_draw_banner(context, "Hi", 2, options, &art, nullptr, error);
    punctavo_string_free(art);
    return status;
}

// The same for the panel, for rows about its grid.
punctavo_status panel(punctavo_context* context, const punctavo_options* options, char** error) {
    char* art = nullptr;
    const punctavo_status status = punctavo_panel(context, "Hi", 2, options, &art, nullptr, error);
    punctavo_string_free(art);
    return status;
}

class BadArguments : public ::testing::TestWithParam<BadCall> {};

TEST_P(BadArguments, GiveTheirStatusAndAOneLineMessage) {
    punctavo::Options options;
    char* error = nullptr;
    punctavo_status status = PUNCTAVO_OK;
    for (const auto& [name, value] : GetParam().values) {
        status = punctavo_options_set(options.get(), name, value, &error);
        // Stops at the first refused value and keeps its status and message. Size 0 ends here and
        // the call is left out; size 20 with pixel_size 20 passes, as each value is fine alone,
        // and the call then refuses the pair.
        if (status != PUNCTAVO_OK) break;
    }
    if (status == PUNCTAVO_OK) status = GetParam().call(context().get(), options.get(), &error);
    EXPECT_EQ(status, GetParam().expected);
    // Has to end the test on null, because the next line builds a string from the pointer.
    ASSERT_NE(error, nullptr);
    const std::string message = error;
    punctavo_string_free(error);
    EXPECT_FALSE(message.empty());
    EXPECT_EQ(message.find('\n'), std::string::npos) << message;
    if (GetParam().message != nullptr) {
        EXPECT_EQ(message, GetParam().message);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, BadArguments,
    ::testing::Values(
        BadCall{"NullContextOut", PUNCTAVO_ERROR_NULL_ARGUMENT, {},
                [](auto*, auto*, char** e) { return punctavo_context_open(nullptr, e); }},
        BadCall{"NullContext", PUNCTAVO_ERROR_NULL_ARGUMENT, {}, [](auto*, auto* o, char** e) { return banner(nullptr, o, e); }},
        BadCall{"NullText", PUNCTAVO_ERROR_NULL_ARGUMENT, {},
                [](auto* c, auto* o, char** e) {
                    punctavo_bitmap* bitmap = nullptr;
                    // Null text with a length of 3, so there are bytes to read and no pointer to
                    // read them from.
                    return punctavo_render(c, nullptr, 3, o, &bitmap, e);
                }},
        BadCall{"NullBitmapOut", PUNCTAVO_ERROR_NULL_ARGUMENT, {},
                [](auto* c, auto* o, char** e) { return punctavo_render(c, "Hi", 2, o, nullptr, e); }},
        BadCall{"GalleryInSvg", PUNCTAVO_ERROR_CONFLICT, {{"format", "svg"}},
                [](auto* c, auto* o, char** e) {
                    return punctavo_gallery_write(c, "Ab", 2, o, [](void*, const char*, std::size_t) { return 0; },
                                                  nullptr, e);
                }},
        BadCall{"NullWriteFunction", PUNCTAVO_ERROR_NULL_ARGUMENT, {},
                [](auto* c, auto* o, char** e) { return punctavo_panel_write(c, "Hi", 2, o, nullptr, nullptr, e); }},
        BadCall{"EndsLineNeitherZeroNorOne", PUNCTAVO_ERROR_OUT_OF_RANGE, {},
                [](auto* c, auto* o, char** e) {
                    punctavo_banner* banner = nullptr;
                    // The error of this open is not asked for, so the message the test reads can
                    // only come from the part added below with a flag of 2.
                    punctavo_banner_open(c, o, &banner, nullptr);
                    char* art = nullptr;
                    const punctavo_status status = punctavo_banner_add_part(banner, "Hi", 2, 2, &art, nullptr, e);
                    punctavo_banner_close(banner);
                    return status;
                }},
        BadCall{"NullArtOut", PUNCTAVO_ERROR_NULL_ARGUMENT, {},
                [](auto* c, auto* o, char** e) { return punctavo_panel(c, "Hi", 2, o, nullptr, nullptr, e); }},
        BadCall{"NullFacesOut", PUNCTAVO_ERROR_NULL_ARGUMENT, {},
                [](auto* c, auto*, char** e) { return punctavo_faces(c, nullptr, e); }},
        BadCall{"NullBitmapInk", PUNCTAVO_ERROR_NULL_ARGUMENT, {},
                [](auto*, auto* o, char** e) {
                    // Four pixels are promised and no memory is given.
                    const punctavo_bitmap bitmap{2, 2, nullptr};
                    char* art = nullptr;
                    return punctavo_pack(&bitmap, o, &art, nullptr, e);
                }},
        BadCall{"NegativeBitmapWidth", PUNCTAVO_ERROR_OUT_OF_RANGE, {},
                [](auto*, auto* o, char** e) {
                    std::uint8_t ink = 1;
                    // The pixel pointer is valid, which leaves the negative width as the only
                    // reason to refuse.
                    const punctavo_bitmap bitmap{-1, 1, &ink};
                    char* art = nullptr;
                    return punctavo_pack(&bitmap, o, &art, nullptr, e);
                }},
        BadCall{"GiganticBitmap", PUNCTAVO_ERROR_OUT_OF_RANGE, {},
                [](auto*, auto* o, char** e) {
                    std::uint8_t ink = 1;
                    // Ten thousand million pixels over a single byte of memory: the size has to be
                    // refused before any pixel is read. The product does not fit 32 bits either.
                    const punctavo_bitmap bitmap{100000, 100000, &ink};
                    char* art = nullptr;
                    return punctavo_pack(&bitmap, o, &art, nullptr, e);
                }},
        // A row or a column of no pixels still writes its line ends or border: bounded as one pixel wide.
        BadCall{"GiganticBitmapOfNoColumns", PUNCTAVO_ERROR_OUT_OF_RANGE, {},
                [](auto*, auto* o, char** e) {
                    // Width times height is 0 here, so a check of that product alone would let
                    // more than two thousand million line ends through.
                    const punctavo_bitmap bitmap{0, std::numeric_limits<std::int32_t>::max(), nullptr};
                    char* art = nullptr;
                    return punctavo_pack(&bitmap, o, &art, nullptr, e);
                }},
        BadCall{"GiganticBitmapOfNoRows", PUNCTAVO_ERROR_OUT_OF_RANGE, {{"border", "1"}},
                [](auto*, auto* o, char** e) {
                    // The border is what makes this large: without rows, only its top and bottom
                    // lines have a length, and they follow the width.
                    const punctavo_bitmap bitmap{std::numeric_limits<std::int32_t>::max(), 0, nullptr};
                    char* art = nullptr;
                    return punctavo_pack(&bitmap, o, &art, nullptr, e);
                }},
        // Values refused as they are set.
        BadCall{"SizeZero", PUNCTAVO_ERROR_OUT_OF_RANGE, {{"size", "0"}}, banner,
                "option size needs 1 to 1638 points, got '0'"},
        BadCall{"SizeTooLarge", PUNCTAVO_ERROR_OUT_OF_RANGE, {{"size", "1639"}}, banner,
                "option size needs 1 to 1638 points, got '1639'"},
        BadCall{"PixelSizeTooLarge", PUNCTAVO_ERROR_OUT_OF_RANGE, {{"pixel_size", "2049"}}, banner,
                "option pixel_size needs 1 to 2048 pixels, got '2049'"},
        BadCall{"NegativeSize", PUNCTAVO_ERROR_OUT_OF_RANGE, {{"size", "-5"}}, banner},
        BadCall{"AngleBeyondATurn", PUNCTAVO_ERROR_OUT_OF_RANGE, {{"angle", "3601"}}, banner},
        BadCall{"BoldNeitherZeroNorOne", PUNCTAVO_ERROR_OUT_OF_RANGE, {{"bold", "2"}}, banner,
                "option bold needs 0 or 1, got '2'"},
        BadCall{"NegativeWidth", PUNCTAVO_ERROR_OUT_OF_RANGE, {{"width", "-1"}}, banner},
        // Art past the limits of one result, refused before it is written.
        BadCall{"PastMaxPixels", PUNCTAVO_ERROR_TOO_LARGE, {{"max_pixels", "10"}}, banner,
                "the art would be more than 10 pixels; max_pixels raises the limit"},
        BadCall{"PngPastMaxPixels", PUNCTAVO_ERROR_TOO_LARGE, {{"format", "png"}, {"scale", "100"}, {"pixel_size", "1000"}},
                banner, "the art would be more than 25000000 pixels; max_pixels raises the limit"},
        BadCall{"PastMaxBytes", PUNCTAVO_ERROR_TOO_LARGE, {{"max_bytes", "3"}}, banner,
                "the art would be more than 3 bytes; max_bytes raises the limit"},
        BadCall{"ZeroMaxBytes", PUNCTAVO_ERROR_OUT_OF_RANGE, {{"max_bytes", "0"}}, banner},
        BadCall{"NegativeRows", PUNCTAVO_ERROR_OUT_OF_RANGE, {{"rows", "-1"}}, panel},
        BadCall{"UnknownPacking", PUNCTAVO_ERROR_UNKNOWN_NAME, {{"pixels", "hexagon"}}, banner,
                "option pixels needs full, half, quadrant or braille, got 'hexagon'"},
        BadCall{"UnknownFormat", PUNCTAVO_ERROR_UNKNOWN_NAME, {{"format", "pdf"}}, banner},
        BadCall{"UnknownAlignment", PUNCTAVO_ERROR_UNKNOWN_NAME, {{"align", "middle"}}, banner},
        BadCall{"UnknownColour", PUNCTAVO_ERROR_UNKNOWN_NAME, {{"color", "#12345"}}, banner},
        BadCall{"InvalidUtf8Name", PUNCTAVO_ERROR_UNKNOWN_NAME, {{"format", "\xFF\xFE"}}, banner},
        BadCall{"UnknownBackgroundColour", PUNCTAVO_ERROR_UNKNOWN_NAME, {{"background_color", "rainbow"}}, banner},
        BadCall{"SpacingTooLarge", PUNCTAVO_ERROR_OUT_OF_RANGE, {{"spacing", "2049"}}, banner},
        BadCall{"SpacingTooNegative", PUNCTAVO_ERROR_OUT_OF_RANGE, {{"spacing", "-2049"}}, banner},
        BadCall{"BorderNeitherZeroNorOne", PUNCTAVO_ERROR_OUT_OF_RANGE, {{"border", "-1"}}, banner},
        BadCall{"FlipNeitherZeroNorOne", PUNCTAVO_ERROR_OUT_OF_RANGE, {{"flip", "2"}}, banner},
        BadCall{"FlopNeitherZeroNorOne", PUNCTAVO_ERROR_OUT_OF_RANGE, {{"flop", "2"}}, banner},
        BadCall{"AmbiguousWidthThree", PUNCTAVO_ERROR_OUT_OF_RANGE, {{"ambiguous_width", "3"}}, banner},
        // A colour depth is one of its choices, named by its number.
        BadCall{"ColourDepthEight", PUNCTAVO_ERROR_UNKNOWN_NAME, {{"color_depth", "8"}}, banner,
                "option color_depth needs 24, 256 or 16, got '8'"},
        BadCall{"ScaleZero", PUNCTAVO_ERROR_OUT_OF_RANGE, {{"format", "png"}, {"scale", "0"}}, banner},
        BadCall{"ScaleTooLarge", PUNCTAVO_ERROR_OUT_OF_RANGE, {{"format", "svg"}, {"scale", "1025"}}, banner},
        BadCall{"EmptyFont", PUNCTAVO_ERROR_UNKNOWN_FACE, {{"font", ""}}, banner, "option font needs a face name"},
        // Options that do not go together, refused by the call that draws with them.
        BadCall{"SizeAndPixelSize", PUNCTAVO_ERROR_CONFLICT, {{"size", "20"}, {"pixel_size", "20"}}, banner,
                "give size or pixel_size, not both"},
        BadCall{"TooManyCells", PUNCTAVO_ERROR_OUT_OF_RANGE, {{"rows", "100000"}, {"columns", "100000"}}, panel},
        BadCall{"ColourWithPlainText", PUNCTAVO_ERROR_CONFLICT, {{"color", "red"}, {"format", "text"}}, banner},
        BadCall{"CrLfInSvg", PUNCTAVO_ERROR_CONFLICT, {{"crlf", "1"}, {"format", "svg"}}, banner},
        BadCall{"CrLfInPng", PUNCTAVO_ERROR_CONFLICT, {{"crlf", "1"}, {"format", "png"}}, banner},
        BadCall{"BorderInSvg", PUNCTAVO_ERROR_CONFLICT, {{"border", "1"}, {"format", "svg"}}, banner},
        BadCall{"BackgroundColourWithPlainText", PUNCTAVO_ERROR_CONFLICT,
                {{"background_color", "navy"}, {"format", "text"}}, banner},
        BadCall{"InkInSvg", PUNCTAVO_ERROR_CONFLICT, {{"format", "svg"}, {"ink", "#"}}, banner,
                "ink and background do not apply to format svg, which draws every pixel"},
        BadCall{"PixelsInPng", PUNCTAVO_ERROR_CONFLICT, {{"format", "png"}, {"pixels", "full"}}, banner},
        BadCall{"PixelsHalfWithInk", PUNCTAVO_ERROR_CONFLICT, {{"pixels", "half"}, {"ink", "#"}}, banner,
                "ink and background are the symbols of pixels full; leave out pixels half"},
        BadCall{"ScaleWithText", PUNCTAVO_ERROR_CONFLICT, {{"scale", "2"}}, banner,
                "scale applies to format svg, png and pbm only"},
        BadCall{"ScaleWithAnsi", PUNCTAVO_ERROR_CONFLICT, {{"scale", "2"}, {"format", "ansi"}}, banner},
        BadCall{"EmptyInkInABanner", PUNCTAVO_ERROR_OUT_OF_RANGE, {{"ink", ""}}, banner,
                "option ink needs a symbol that prints, got ''"},
        BadCall{"EmptyBackgroundInABitmap", PUNCTAVO_ERROR_OUT_OF_RANGE, {{"background", ""}},
                [](auto*, auto* o, char** e) {
                    std::uint8_t ink = 1;
                    // The only pixel is ink, so the background would not be printed at all. The
                    // empty symbol is refused all the same.
                    const punctavo_bitmap bitmap{1, 1, &ink};
                    char* art = nullptr;
                    return punctavo_pack(&bitmap, o, &art, nullptr, e);
                },
                "option background needs a symbol that prints, got ''"},
        BadCall{"WidthNarrowerThanACell", PUNCTAVO_ERROR_OUT_OF_RANGE, {{"width", "1"}, {"ink", "##"}}, banner},
        BadCall{"WidthNarrowerThanTheFrame", PUNCTAVO_ERROR_OUT_OF_RANGE, {{"width", "2"}, {"border", "1"}}, banner},
        BadCall{"UnknownFace", PUNCTAVO_ERROR_UNKNOWN_FACE, {{"font", "No Such Face Anywhere"}}, banner,
                "unknown font face 'No Such Face Anywhere'"},
        BadCall{"MissingFontFile", PUNCTAVO_ERROR_FONT_FILE, {{"font", "/nonexistent/face.ttf"}}, banner},
        BadCall{"FileThatIsNoFont", PUNCTAVO_ERROR_FONT_FILE, {{"font", "/etc/passwd"}}, banner},
        BadCall{"FolderForAFontFile", PUNCTAVO_ERROR_FONT_FILE, {{"font", "/usr/share/fonts/"}}, banner}),
    [](const auto& info) { return std::string(info.param.name); });

// A PNG holds at least one pixel: art with none is one pixel of the background.
TEST(Png, OfNoArtIsOnePixel) {
    for (const char* text : {"", " "}) {
        const std::string png = context().banner(text, punctavo::Options().set("format", "png"));
        // The image header's width and height, big-endian, after the signature and the chunk's length and type.
        ASSERT_GT(png.size(), 24u) << "'" << text << "'";
        // Width and height follow 8 bytes of signature, 4 of length and 4 of type, hence offset
        // 16. The expected string needs its length of 8 spelled out, or it would end at its first
        // null byte and be empty.
        EXPECT_EQ(png.substr(16, 8), std::string("\0\0\0\1\0\0\0\1", 8)) << "'" << text << "'";
    }
}

TEST(Errors, LeaveTheResultUntouchedAndMayGoUnread) {
    // Each option is valid alone, so setting them succeeds and the conflict first shows in the
    // drawing call.
    const auto options = punctavo::Options().set("color", "red").set("format", "text");
    char* art = nullptr;
    // The error pointer is null as well: a caller may ignore the message and go by the status.
    EXPECT_EQ(punctavo_draw_banner(context().get(), "Hi", 2, options.get(), &art, nullptr, nullptr),
              PUNCTAVO_ERROR_CONFLICT);
    EXPECT_EQ(art, nullptr);
}

TEST(Errors, ReachTheCppWrapperAsExceptions) {
    try {
        context().render("Hi", font("No Such Face Anywhere"));
        FAIL() << "no exception";
    } catch (const punctavo::Error& e) {
        EXPECT_EQ(e.status(), PUNCTAVO_ERROR_UNKNOWN_FACE);
        EXPECT_STREQ(e.what(), "unknown font face 'No Such Face Anywhere'");
    }
    try {
        // The wrapper throws from set itself, before any drawing. The number 0 appears in the
        // message as the text '0', the same as when the C call is given a string.
        punctavo::Options().set("size", 0);
        FAIL() << "no exception";
    } catch (const punctavo::Error& e) {
        EXPECT_EQ(e.status(), PUNCTAVO_ERROR_OUT_OF_RANGE);
        EXPECT_STREQ(e.what(), "option size needs 1 to 1638 points, got '0'");
    }
}

}  // namespace
