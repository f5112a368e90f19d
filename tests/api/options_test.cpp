// The options object and the table of options through the C API and the C++
// wrapper: what the table lists, setting and reading values, and a value
// refused leaving the option as it was.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "punctavo/punctavo.hpp"

namespace {

// An unknown name gives the count, which is no index. The check then fails with the name in its
// message, where the lookups after it would only show nulls. It is an EXPECT because an ASSERT
// cannot stand in a function that returns a value.
std::size_t indexOf(const char* name) {
    const std::size_t index = punctavo_option_find(name);
    EXPECT_LT(index, punctavo_option_count()) << name;
    return index;
}

// Keeps the table's order, so comparing the result with a list checks the order as well. An option
// without choices gives an empty list.
std::vector<std::string> choicesOf(std::size_t index) {
    std::vector<std::string> choices;
    for (std::size_t c = 0; c < punctavo_option_choice_count(index); ++c)
        choices.emplace_back(punctavo_option_choice(index, c));
    return choices;
}

// ---- The table --------------------------------------------------------------

TEST(Table, ListsEachOptionOnceAndFindsItByName) {
    const std::size_t count = punctavo_option_count();
    // A floor, not the exact count: new options may be added freely, but an empty table cannot
    // slip through the loop below.
    ASSERT_GE(count, 26U);
    std::set<std::string> names;
    for (std::size_t index = 0; index < count; ++index) {
        const char* name = punctavo_option_name(index);
        // Stops here on null, since the name is about to become a std::string.
        ASSERT_NE(name, nullptr) << index;
        EXPECT_TRUE(names.insert(name).second) << name << " listed twice";
        // With the names unique, this makes name and index lead to each other in both directions.
        EXPECT_EQ(punctavo_option_find(name), index) << name;
        // Both checks are needed: to EXPECT_STRNE a null pointer differs from "", so it would pass
        // the next line.
        EXPECT_NE(punctavo_option_help(index), nullptr) << name;
        EXPECT_STRNE(punctavo_option_help(index), "") << name;
        // May be empty, as for the flags, which take no named value, but not null. The same holds
        // for the default.
        EXPECT_NE(punctavo_option_value_name(index), nullptr) << name;
        EXPECT_NE(punctavo_option_default(index), nullptr) << name;
        // An option with no bit set would be one that no call reads.
        EXPECT_NE(punctavo_option_calls(index), 0U) << name;
        // A new group has to be added to this list.
        EXPECT_TRUE(std::set<std::string>({"font", "layout", "output", "panel", "export"}).count(punctavo_option_group(index)))
            << name;
    }
    // The options punctavo_options had as fields keep their names.
    for (const char* kept : {"font", "size", "pixel_size", "bold", "italic", "underline", "strikeout", "angle",
                             "width", "align", "pixels", "ink", "background", "format", "color", "crlf", "rows",
                             "columns", "spacing", "border", "flip", "flop", "ambiguous_width", "background_color",
                             "color_depth", "scale", "paragraph", "gradient"})
        EXPECT_TRUE(names.count(kept)) << kept;
}

// The answer for an unknown name is the count, one past the last index. Handed on to the other
// table calls unchecked, it gets null or 0 from each of them.
TEST(Table, AnswersNothingForAnUnknownOption) {
    const std::size_t count = punctavo_option_count();
    EXPECT_EQ(punctavo_option_find("no_such_option"), count);
    EXPECT_EQ(punctavo_option_find("background-color"), count);  // the library's names have no dashes
    EXPECT_EQ(punctavo_option_find(""), count);
    EXPECT_EQ(punctavo_option_find(nullptr), count);
    // SIZE_MAX is there for a bounds check that adds 1 first: the sum would wrap round to 0 and
    // pass.
    for (const std::size_t beyond : {count, count + 1, SIZE_MAX}) {
        EXPECT_EQ(punctavo_option_name(beyond), nullptr);
        EXPECT_EQ(punctavo_option_default(beyond), nullptr);
        EXPECT_EQ(punctavo_option_value_name(beyond), nullptr);
        EXPECT_EQ(punctavo_option_help(beyond), nullptr);
        EXPECT_EQ(punctavo_option_group(beyond), nullptr);
        EXPECT_EQ(punctavo_option_calls(beyond), 0U);
        EXPECT_EQ(punctavo_option_choice_count(beyond), 0U);
        EXPECT_EQ(punctavo_option_choice(beyond, 0), nullptr);
        // Neither limit is expected to be 7 afterwards by chance: the call has to answer 0 and
        // leave both variables alone.
        std::int64_t lowest = 7, highest = 7;
        EXPECT_EQ(punctavo_option_range(beyond, &lowest, &highest), 0);
        EXPECT_EQ(lowest, 7);
        EXPECT_EQ(highest, 7);
    }
}

// What the table says of a few options of each kind.
struct Described {
    const char* name;
    punctavo_option_type type;
    // What punctavo_option_range answers. Flags count as ranged, from 0 to 1; choices, texts and
    // colours do not.
    bool ranged;
    // Compared only when ranged is true; the other rows hold zeros.
    std::int64_t lowest, highest;
    std::vector<std::string> choices;  // empty: none checked
    // As text, whatever the type; "" where the table names no default, as for size.
    const char* byDefault;
    const char* valueName;
    const char* group;
    // PUNCTAVO_CALLS_ bits joined with |, one for each call that reads the option.
    unsigned calls;
};

void PrintTo(const Described& d, std::ostream* os) { *os << d.name; }

class TableDescribes : public ::testing::TestWithParam<Described> {};

// Looks the option up by name, so the rows below do not depend on the table's order.
TEST_P(TableDescribes, TheOption) {
    const Described& d = GetParam();
    const std::size_t index = indexOf(d.name);
    EXPECT_EQ(punctavo_option_type_of(index), d.type);
    std::int64_t lowest = 0, highest = 0;
    EXPECT_EQ(punctavo_option_range(index, &lowest, &highest), d.ranged ? 1 : 0);
    if (d.ranged) {
        EXPECT_EQ(lowest, d.lowest);
        EXPECT_EQ(highest, d.highest);
    }
    // An empty list is skipped, not taken to mean that there are no choices: background_color has
    // an empty list here, yet the table lists colours for it, which ColoursListTheirNamedColours
    // checks.
    if (!d.choices.empty()) {
        EXPECT_EQ(choicesOf(index), d.choices);
    }
    EXPECT_STREQ(punctavo_option_default(index), d.byDefault);
    EXPECT_STREQ(punctavo_option_value_name(index), d.valueName);
    EXPECT_STREQ(punctavo_option_group(index), d.group);
    // Compared as a whole mask: a call that starts or stops reading the option fails here until
    // the row is changed.
    EXPECT_EQ(punctavo_option_calls(index), d.calls);
}

// Leaves out PUNCTAVO_CALLS_PACK, which draws no text of its own, and PUNCTAVO_CALLS_EXPORT, which
// the next mask adds.
constexpr unsigned kEveryDrawingCall = PUNCTAVO_CALLS_RENDER | PUNCTAVO_CALLS_BANNER | PUNCTAVO_CALLS_RUNS |
                                      PUNCTAVO_CALLS_PANEL | PUNCTAVO_CALLS_PANEL_WRITE;
// The face options the export reads too.
constexpr unsigned kFaceCalls = kEveryDrawingCall | PUNCTAVO_CALLS_EXPORT;
// Without the two panel calls: width, align and paragraph are not read by them.
constexpr unsigned kLayoutCalls = PUNCTAVO_CALLS_RENDER | PUNCTAVO_CALLS_BANNER | PUNCTAVO_CALLS_RUNS;

// A sample of the table, not all of it. Choices are given in the table's order, with both
// spellings of centre, because the lists must match exactly. An angle's limits of -3600 and 3600
// tenths are one full turn of 360 degrees either way, and the highest value of rows is that of a
// 32-bit signed integer, 2147483647.
INSTANTIATE_TEST_SUITE_P(
    Options, TableDescribes,
    ::testing::Values(
        Described{"font", PUNCTAVO_OPTION_TEXT, false, 0, 0, {}, "", "FACE", "font", kFaceCalls},
        Described{"size", PUNCTAVO_OPTION_INTEGER, true, 1, 1638, {}, "", "POINTS", "font", kEveryDrawingCall},
        Described{"pixel_size", PUNCTAVO_OPTION_INTEGER, true, 1, 2048, {}, "", "PIXELS", "font", kFaceCalls},
        Described{"bold", PUNCTAVO_OPTION_FLAG, true, 0, 1, {}, "0", "", "font", kFaceCalls},
        Described{"angle", PUNCTAVO_OPTION_INTEGER, true, -3600, 3600, {}, "0", "TENTHS", "font", kEveryDrawingCall},
        Described{"width", PUNCTAVO_OPTION_INTEGER, true, 0, 1000000, {}, "0", "N", "layout", kLayoutCalls},
        Described{"align", PUNCTAVO_OPTION_CHOICE, false, 0, 0, {"left", "center", "centre", "right"}, "left", "SIDE",
                  "layout", kLayoutCalls},
        Described{"pixels", PUNCTAVO_OPTION_CHOICE, false, 0, 0, {"full", "half", "quadrant", "braille"}, "half",
                  "PACKING", "layout", PUNCTAVO_CALLS_BANNER | PUNCTAVO_CALLS_PACK | PUNCTAVO_CALLS_RUNS},
        Described{"border", PUNCTAVO_OPTION_FLAG, true, 0, 1, {}, "0", "", "layout",
                  PUNCTAVO_CALLS_BANNER | PUNCTAVO_CALLS_PACK | PUNCTAVO_CALLS_RUNS},
        Described{"paragraph", PUNCTAVO_OPTION_FLAG, true, 0, 1, {}, "0", "", "layout", kLayoutCalls},
        Described{"format", PUNCTAVO_OPTION_CHOICE, false, 0, 0,
                  {"text", "ansi", "irc", "html", "svg", "png", "pbm", "c", "xbm", "json"}, "text", "FORMAT", "output", PUNCTAVO_CALLS_BANNER | PUNCTAVO_CALLS_PACK | PUNCTAVO_CALLS_PANEL_WRITE},
        Described{"gradient", PUNCTAVO_OPTION_CHOICE, false, 0, 0, {"horizontal", "vertical"}, "horizontal", "WAY",
                  "output",
                  PUNCTAVO_CALLS_BANNER | PUNCTAVO_CALLS_PACK | PUNCTAVO_CALLS_PANEL_WRITE | PUNCTAVO_CALLS_RUNS},
        Described{"color_depth", PUNCTAVO_OPTION_CHOICE, false, 0, 0, {"24", "256", "16"}, "24", "N", "output",
                  PUNCTAVO_CALLS_BANNER | PUNCTAVO_CALLS_PACK | PUNCTAVO_CALLS_PANEL_WRITE},
        Described{"background_color", PUNCTAVO_OPTION_COLOR, false, 0, 0, {}, "", "COLOUR", "output",
                  PUNCTAVO_CALLS_BANNER | PUNCTAVO_CALLS_PACK | PUNCTAVO_CALLS_PANEL_WRITE | PUNCTAVO_CALLS_RUNS},
        Described{"scale", PUNCTAVO_OPTION_INTEGER, true, 1, 1024, {}, "8", "N", "output",
                  PUNCTAVO_CALLS_BANNER | PUNCTAVO_CALLS_PACK | PUNCTAVO_CALLS_PANEL_WRITE},
        Described{"comment", PUNCTAVO_OPTION_CHOICE, false, 0, 0,
                  {"c", "c-line", "hash", "dash", "semicolon", "percent", "quote", "rem", "html", "docstring", "framed",
                   "framed-hash"},
                  "", "STYLE", "output", PUNCTAVO_CALLS_BANNER | PUNCTAVO_CALLS_PACK | PUNCTAVO_CALLS_PANEL_WRITE},
        Described{"scan", PUNCTAVO_OPTION_CHOICE, false, 0, 0, {"rows", "columns", "pages"}, "rows", "ORDER", "output",
                  PUNCTAVO_CALLS_BANNER | PUNCTAVO_CALLS_PACK | PUNCTAVO_CALLS_PANEL_WRITE},
        Described{"bit_order", PUNCTAVO_OPTION_CHOICE, false, 0, 0, {"msb", "lsb"}, "", "ORDER", "output",
                  PUNCTAVO_CALLS_BANNER | PUNCTAVO_CALLS_PACK | PUNCTAVO_CALLS_PANEL_WRITE},
        Described{"name", PUNCTAVO_OPTION_TEXT, false, 0, 0, {}, "art", "NAME", "output",
                  PUNCTAVO_CALLS_BANNER | PUNCTAVO_CALLS_PACK | PUNCTAVO_CALLS_PANEL_WRITE | PUNCTAVO_CALLS_EXPORT},
        Described{"chars", PUNCTAVO_OPTION_TEXT, false, 0, 0, {}, "32-126", "LIST", "export", PUNCTAVO_CALLS_EXPORT},
        Described{"allow_missing", PUNCTAVO_OPTION_FLAG, true, 0, 1, {}, "0", "", "export", PUNCTAVO_CALLS_EXPORT},
        Described{"export_font", PUNCTAVO_OPTION_CHOICE, false, 0, 0, {"gfx", "bdf"}, "gfx", "LAYOUT", "export",
                  PUNCTAVO_CALLS_EXPORT},
        Described{"rows", PUNCTAVO_OPTION_INTEGER, true, 0, 2147483647, {}, "30", "N", "panel",
                  PUNCTAVO_CALLS_PANEL | PUNCTAVO_CALLS_PANEL_WRITE}),
    [](const auto& info) { return std::string(info.param.name); });

// The names are looked for singly, so that colours can be added to the table without a change
// here.
TEST(Table, ColoursListTheirNamedColours) {
    const auto inks = choicesOf(indexOf("color"));
    const auto backgrounds = choicesOf(indexOf("background_color"));
    ASSERT_FALSE(inks.empty());
    // BadValues takes an option's first choice as its good value, so this is also the value that a
    // bad colour has to leave in place.
    EXPECT_EQ(inks.front(), "rainbow");
    for (const char* named : {"red", "navy"}) {
        EXPECT_NE(std::find(inks.begin(), inks.end(), named), inks.end()) << named;
        EXPECT_NE(std::find(backgrounds.begin(), backgrounds.end(), named), backgrounds.end()) << named;
    }
    // Every colour the table lists is one the option takes.
    punctavo::Options options;
    // Each set replaces the one before; what counts is that none of them throws.
    for (const auto& ink : inks) EXPECT_NO_THROW(options.set("color", ink)) << ink;
    for (const auto& background : backgrounds) EXPECT_NO_THROW(options.set("background_color", background)) << background;
    // The table must agree with set, which refuses rainbow as a background in BadValues.
    EXPECT_EQ(std::find(backgrounds.begin(), backgrounds.end(), "rainbow"), backgrounds.end());
}

// ---- Setting and reading values ---------------------------------------------

TEST(Values, AreTheDefaultUntilSetAndAgainOnceUnset) {
    punctavo_options* options = nullptr;
    ASSERT_EQ(punctavo_options_new(&options, nullptr), PUNCTAVO_OK);
    // Reads one value through the C call. The string it hands out is the caller's, so it is copied
    // into text and then freed before the return.
    const auto get = [options](const char* name, int* isSet) {
        char* value = nullptr;
        EXPECT_EQ(punctavo_options_get(options, name, &value, isSet, nullptr), PUNCTAVO_OK);
        std::string text = value;
        punctavo_string_free(value);
        return text;
    };
    // Neither 0 nor 1, so a first read that failed to store the flag would show.
    int isSet = -1;
    for (std::size_t index = 0; index < punctavo_option_count(); ++index) {
        const char* name = punctavo_option_name(index);
        // An unset option reads as the table's own text, for example "8" for scale and "" for
        // font.
        EXPECT_EQ(get(name, &isSet), punctavo_option_default(index)) << name;
        EXPECT_EQ(isSet, 0) << name;
    }
    EXPECT_EQ(punctavo_options_set(options, "width", "80", nullptr), PUNCTAVO_OK);
    EXPECT_EQ(get("width", &isSet), "80");
    EXPECT_EQ(isSet, 1);
    // Numbers read back as text, sign included.
    EXPECT_EQ(punctavo_options_set_int(options, "angle", -20, nullptr), PUNCTAVO_OK);
    EXPECT_EQ(get("angle", &isSet), "-20");
    // A choice, but one spelled in digits, so it can be set as a number: 256 is matched with the
    // choice "256". BadValues has 8, which matches none.
    EXPECT_EQ(punctavo_options_set_int(options, "color_depth", 256, nullptr), PUNCTAVO_OK);
    EXPECT_EQ(get("color_depth", &isSet), "256");
    EXPECT_EQ(punctavo_options_set(options, "format", "svg", nullptr), PUNCTAVO_OK);
    // The flag is optional: null is accepted when only the value is wanted.
    EXPECT_EQ(get("format", nullptr), "svg");
    // A value equal to the default is still set.
    EXPECT_EQ(punctavo_options_set(options, "bold", "0", nullptr), PUNCTAVO_OK);
    EXPECT_EQ(get("bold", &isSet), "0");
    EXPECT_EQ(isSet, 1);

    EXPECT_EQ(punctavo_options_unset(options, "width", nullptr), PUNCTAVO_OK);
    // The default again, and not the 80 set above.
    EXPECT_EQ(get("width", &isSet), "0");
    EXPECT_EQ(isSet, 0);
    EXPECT_EQ(punctavo_options_unset(options, "width", nullptr), PUNCTAVO_OK);  // unset twice is no failure
    // Unsetting forgives an option that is not set, but not a name that the table lacks.
    EXPECT_EQ(punctavo_options_unset(options, "no_such_option", nullptr), PUNCTAVO_ERROR_UNKNOWN_NAME);
    punctavo_options_free(options);
    // Freeing null is allowed and does nothing.
    punctavo_options_free(nullptr);
}

TEST(Values, ReadAsTheUserTypesThem) {
    punctavo::Options options;
    // The fraction is dropped, not rounded: 12.9 gives 12, not 13.
    EXPECT_EQ(options.set("size", "12.9").value("size"), "12");  // as the window's boxes count
    EXPECT_EQ(options.set("rows", "１６").value("rows"), "16");  // full-width digits
    // The byte FF occurs nowhere in UTF-8. It is replaced by U+FFFD, whose UTF-8 form is EF BF BD,
    // and not refused.
    EXPECT_EQ(options.set("ink", "\xFF").value("ink"), "\xEF\xBF\xBD");  // not UTF-8: U+FFFD
    EXPECT_EQ(options.set("crlf", true).value("crlf"), "1");
    EXPECT_EQ(options.set("font", "DejaVu Sans").value("font"), "DejaVu Sans");
    EXPECT_TRUE(options.isSet("font"));
    // Both set and unset return the options themselves, which is what lets the calls be chained.
    EXPECT_FALSE(options.unset("font").isSet("font"));
}

TEST(Values, CopiesAreIndependent) {
    punctavo::Options original;
    original.set("width", 40).set("font", "DejaVu Serif");
    punctavo::Options copy = original;
    // Changes the copy in three ways, a new value, one taken away and one added, and none may
    // reach the original.
    copy.set("width", 12).unset("font").set("bold", true);
    EXPECT_EQ(original.value("width"), "40");
    EXPECT_EQ(original.value("font"), "DejaVu Serif");
    EXPECT_FALSE(original.isSet("bold"));
    EXPECT_EQ(copy.value("width"), "12");
    EXPECT_FALSE(copy.isSet("font"));

    // The same through the C call, this time with the original changed after the copy was made.
    punctavo_options* cCopy = nullptr;
    ASSERT_EQ(punctavo_options_copy(original.get(), &cCopy, nullptr), PUNCTAVO_OK);
    // Leaves the original at 7, which the last check of this test relies on.
    ASSERT_EQ(punctavo_options_set(original.get(), "width", "7", nullptr), PUNCTAVO_OK);
    char* width = nullptr;
    ASSERT_EQ(punctavo_options_get(cCopy, "width", &width, nullptr, nullptr), PUNCTAVO_OK);
    EXPECT_STREQ(width, "40");
    punctavo_string_free(width);
    punctavo_options_free(cCopy);

    // Assignment replaces a copy that already holds options of its own, width 12 and bold, where
    // the copy above started from nothing.
    copy = original;  // assigned, then changed apart
    copy.set("width", 3);
    // Still the 7 set through the C call, neither the copy's 3 nor the 40 from the start.
    EXPECT_EQ(original.value("width"), "7");
}

// ---- Bad values ---------------------------------------------------------------

struct BadValue {
    const char* name;  // the case
    // May be a name that the table lacks; there is then no old value to keep.
    const char* option;
    const char* value;  // NULL: set as the number below
    // Read only when value is null; the other rows hold 0.
    std::int64_t number;
    punctavo_status expected;
    // The whole line, compared character for character.
    const char* message;
};

void PrintTo(const BadValue& b, std::ostream* os) { *os << b.name; }

class BadValues : public ::testing::TestWithParam<BadValue> {};

// Each option is first set to a good value, which the bad one leaves in place.
TEST_P(BadValues, AreRefusedAndLeaveTheOldValue) {
    // Sets a good value, tries the bad one, checks status and message, then reads the option again
    // to see the good value still there and still set.
    const BadValue& b = GetParam();
    punctavo_options* options = nullptr;
    ASSERT_EQ(punctavo_options_new(&options, nullptr), PUNCTAVO_OK);
    const std::size_t index = punctavo_option_find(b.option);
    // False for the rows with an unknown name. The table answers null for their index, so the
    // default must not be looked at, nor a value set or read back.
    const bool known = index < punctavo_option_count();
    // The first choice, a text's default, else 1.
    const bool hasText = known && punctavo_option_type_of(index) == PUNCTAVO_OPTION_TEXT &&
                         *punctavo_option_default(index) != '\0';
    // For align this is "left", for name "art", for width "1". The font's default is empty, so it
    // gets "1" too: set takes any face name that is not empty, and a face that does not exist is
    // refused only when it is used.
    const std::string good = known && punctavo_option_choice_count(index) > 0 ? punctavo_option_choice(index, 0)
                             : hasText                                        ? punctavo_option_default(index)
                                                                              : "1";
    if (known) {
        ASSERT_EQ(punctavo_options_set(options, b.option, good.c_str(), nullptr), PUNCTAVO_OK);
    }

    char* error = nullptr;
    // Null, not empty, chooses the number: the value "" of EmptyNumber goes through
    // punctavo_options_set as a text.
    const punctavo_status status = b.value != nullptr ? punctavo_options_set(options, b.option, b.value, &error)
                                                      : punctavo_options_set_int(options, b.option, b.number, &error);
    EXPECT_EQ(status, b.expected);
    // Needed before the comparison and the free: each refusal here must come with a message.
    ASSERT_NE(error, nullptr);
    EXPECT_STREQ(error, b.message);
    punctavo_string_free(error);

    if (known) {
        char* value = nullptr;
        int isSet = 0;
        ASSERT_EQ(punctavo_options_get(options, b.option, &value, &isSet, nullptr), PUNCTAVO_OK);
        // Compares the text, as good is a std::string. With the flag below it shows that the
        // refusal neither replaced nor unset the value.
        EXPECT_EQ(value, good);
        EXPECT_EQ(isSet, 1);
        punctavo_string_free(value);
    }
    punctavo_options_free(options);
}

// The status follows the kind of fault. A word that is no choice or colour is UNKNOWN_NAME, even
// when given as a number: 8 for color_depth. A number, flag, identifier or symbol that will not do
// is OUT_OF_RANGE, and a number for a text or colour is WRONG_TYPE. Digits too many for any
// integer type are still a number, so that message names the range, while "wide" and "" need a
// number. Messages stay on one line: a line break in the value is written as \n and an escape as
// \x1b.
INSTANTIATE_TEST_SUITE_P(
    Table, BadValues,
    ::testing::Values(
        BadValue{"UnknownOption", "no_such_option", "1", 0, PUNCTAVO_ERROR_UNKNOWN_NAME,
                 "unknown option 'no_such_option'"},
        BadValue{"UnknownOptionAsNumber", "no_such_option", nullptr, 1, PUNCTAVO_ERROR_UNKNOWN_NAME,
                 "unknown option 'no_such_option'"},
        BadValue{"OptionSpelledAsOnTheCommandLine", "--width", "1", 0, PUNCTAVO_ERROR_UNKNOWN_NAME,
                 "unknown option '--width'"},
        BadValue{"IntegerBelowItsRange", "size", "0", 0, PUNCTAVO_ERROR_OUT_OF_RANGE,
                 "option size needs 1 to 1638 points, got '0'"},
        BadValue{"IntegerAboveItsRange", "angle", "3601", 0, PUNCTAVO_ERROR_OUT_OF_RANGE,
                 "option angle needs -3600 to 3600 tenths of a degree, got '3601'"},
        BadValue{"IntegerAboveItsRangeAsNumber", "scale", nullptr, 1025, PUNCTAVO_ERROR_OUT_OF_RANGE,
                 "option scale needs 1 to 1024 pixels, got '1025'"},
        BadValue{"IntegerBeyondEveryInteger", "width", "99999999999999999999999", 0, PUNCTAVO_ERROR_OUT_OF_RANGE,
                 "option width needs 0 to 1000000 columns, got '99999999999999999999999'"},
        BadValue{"NotANumber", "width", "wide", 0, PUNCTAVO_ERROR_OUT_OF_RANGE,
                 "option width needs a number, got 'wide'"},
        BadValue{"EmptyNumber", "rows", "", 0, PUNCTAVO_ERROR_OUT_OF_RANGE, "option rows needs a number, got ''"},
        BadValue{"UnknownChoice", "align", "middle", 0, PUNCTAVO_ERROR_UNKNOWN_NAME,
                 "option align needs left, center, centre or right, got 'middle'"},
        BadValue{"ChoiceInAnotherCase", "format", "SVG", 0, PUNCTAVO_ERROR_UNKNOWN_NAME,
                 "option format needs text, ansi, irc, html, svg, png, pbm, c, xbm or json, got 'SVG'"},
        BadValue{"UnknownChoiceAsNumber", "color_depth", nullptr, 8, PUNCTAVO_ERROR_UNKNOWN_NAME,
                 "option color_depth needs 24, 256 or 16, got '8'"},
        BadValue{"NumberForAText", "font", nullptr, 5, PUNCTAVO_ERROR_WRONG_TYPE,
                 "option font takes a text, not a number"},
        BadValue{"NumberForAColour", "background_color", nullptr, 5, PUNCTAVO_ERROR_WRONG_TYPE,
                 "option background_color takes a colour, not a number"},
        BadValue{"BadColour", "color", "#12345", 0, PUNCTAVO_ERROR_UNKNOWN_NAME,
                 "option color: unknown colour '#12345' (use a CSS colour name, #rgb, #rrggbb, rainbow or FROM:TO)"},
        BadValue{"BackgroundColourRainbow", "background_color", "rainbow", 0, PUNCTAVO_ERROR_UNKNOWN_NAME,
                 "option background_color: unknown colour 'rainbow' (use a CSS colour name, #rgb or #rrggbb)"},
        BadValue{"FlagTwo", "bold", "2", 0, PUNCTAVO_ERROR_OUT_OF_RANGE, "option bold needs 0 or 1, got '2'"},
        BadValue{"FlagTwoAsNumber", "flip", nullptr, 2, PUNCTAVO_ERROR_OUT_OF_RANGE,
                 "option flip needs 0 or 1, got '2'"},
        BadValue{"FlagAsAWord", "crlf", "yes", 0, PUNCTAVO_ERROR_OUT_OF_RANGE, "option crlf needs 0 or 1, got 'yes'"},
        BadValue{"EmptyFont", "font", "", 0, PUNCTAVO_ERROR_UNKNOWN_FACE, "option font needs a face name"},
        // An array's name that C would not take.
        BadValue{"NameStartingWithADigit", "name", "8x8", 0, PUNCTAVO_ERROR_OUT_OF_RANGE,
                 "option name needs a C identifier (letters, digits and _, not a digit first), got '8x8'"},
        BadValue{"NameWithAHyphen", "name", "my-art", 0, PUNCTAVO_ERROR_OUT_OF_RANGE,
                 "option name needs a C identifier (letters, digits and _, not a digit first), got 'my-art'"},
        BadValue{"NameOutsideAscii", "name", "\u00e9t\u00e9", 0, PUNCTAVO_ERROR_OUT_OF_RANGE,
                 "option name needs a C identifier (letters, digits and _, not a digit first), got '\u00e9t\u00e9'"},
        BadValue{"EmptyName", "name", "", 0, PUNCTAVO_ERROR_OUT_OF_RANGE,
                 "option name needs a C identifier (letters, digits and _, not a digit first), got ''"},
        BadValue{"NameAKeyword", "name", "static", 0, PUNCTAVO_ERROR_OUT_OF_RANGE,
                 "option name needs a C identifier, got the keyword 'static'"},
        // A symbol that breaks the rows apart, or takes no columns, or moves the terminal's cursor.
        BadValue{"InkWithALineBreak", "ink", "a\nb", 0, PUNCTAVO_ERROR_OUT_OF_RANGE,
                 "option ink needs a symbol that prints, got 'a\\nb'"},
        BadValue{"InkTab", "ink", "\t", 0, PUNCTAVO_ERROR_OUT_OF_RANGE, "option ink needs a symbol that prints, got '\\t'"},
        BadValue{"InkEscape", "ink", "#\x1b", 0, PUNCTAVO_ERROR_OUT_OF_RANGE,
                 "option ink needs a symbol that prints, got '#\\x1b'"},
        BadValue{"InkZeroWidthSpace", "ink", "\u200b", 0, PUNCTAVO_ERROR_OUT_OF_RANGE,
                 "option ink needs a symbol that prints, got '\\u200b'"},
        BadValue{"BackgroundCombiningMarkAlone", "background", "\u0301", 0, PUNCTAVO_ERROR_OUT_OF_RANGE,
                 "option background needs a symbol that prints, got '\\u0301'"},
        BadValue{"BackgroundCarriageReturn", "background", ".\r", 0, PUNCTAVO_ERROR_OUT_OF_RANGE,
                 "option background needs a symbol that prints, got '.\\r'"},
        BadValue{"BackgroundC1Control", "background", "\u0085", 0, PUNCTAVO_ERROR_OUT_OF_RANGE,
                 "option background needs a symbol that prints, got '\\u0085'"},
        BadValue{"BackgroundDelete", "background", "\x7f", 0, PUNCTAVO_ERROR_OUT_OF_RANGE,
                 "option background needs a symbol that prints, got '\\x7f'"}),
    [](const auto& info) { return std::string(info.param.name); });

// One argument at a time is null, the others being good, so each refusal can be traced to it. The
// error pointer is null throughout and is not a cause.
TEST(NullArguments, AreRefusedByEveryOptionsCall) {
    punctavo_options* options = nullptr;
    ASSERT_EQ(punctavo_options_new(&options, nullptr), PUNCTAVO_OK);
    // Handed to the refused read below, which must leave it null.
    char* value = nullptr;
    EXPECT_EQ(punctavo_options_new(nullptr, nullptr), PUNCTAVO_ERROR_NULL_ARGUMENT);
    // The live handle serves as the place for the result. The refused copy must not write to it,
    // as the calls after it and the final free still use it.
    EXPECT_EQ(punctavo_options_copy(nullptr, &options, nullptr), PUNCTAVO_ERROR_NULL_ARGUMENT);
    EXPECT_EQ(punctavo_options_copy(options, nullptr, nullptr), PUNCTAVO_ERROR_NULL_ARGUMENT);
    EXPECT_EQ(punctavo_options_set(nullptr, "width", "1", nullptr), PUNCTAVO_ERROR_NULL_ARGUMENT);
    EXPECT_EQ(punctavo_options_set(options, nullptr, "1", nullptr), PUNCTAVO_ERROR_NULL_ARGUMENT);
    // Null is refused as an argument. An empty text is another matter, judged by the option's own
    // rules.
    EXPECT_EQ(punctavo_options_set(options, "width", nullptr, nullptr), PUNCTAVO_ERROR_NULL_ARGUMENT);
    EXPECT_EQ(punctavo_options_set_int(nullptr, "width", 1, nullptr), PUNCTAVO_ERROR_NULL_ARGUMENT);
    EXPECT_EQ(punctavo_options_unset(nullptr, "width", nullptr), PUNCTAVO_ERROR_NULL_ARGUMENT);
    EXPECT_EQ(punctavo_options_get(nullptr, "width", &value, nullptr, nullptr), PUNCTAVO_ERROR_NULL_ARGUMENT);
    EXPECT_EQ(punctavo_options_get(options, "width", nullptr, nullptr, nullptr), PUNCTAVO_ERROR_NULL_ARGUMENT);
    EXPECT_EQ(value, nullptr);
    punctavo_options_free(options);
}

// ---- The C++ wrapper ----------------------------------------------------------

TEST(CppOptions, RefuseAValueHoldingANulInsteadOfCuttingIt) {
    punctavo::Options options;
    options.set("font", "DejaVu Serif");
    // The length is given because the constructor would otherwise stop at the NUL: 11 characters
    // of the face, the NUL and 4 of junk make 16.
    const std::string withNul("DejaVu Sans\0junk", 16);
    try {
        // Cut at the NUL this would be "DejaVu Sans", a good face name, and the wrong value would
        // be set without an error.
        options.set("font", withNul);
        // Reached only when nothing was thrown; it fails the test and leaves it.
        FAIL() << "no exception";
    } catch (const punctavo::Error& e) {
        // Which status it is stays open; only a success is ruled out, and the message must name
        // the option.
        EXPECT_NE(e.status(), PUNCTAVO_OK);
        EXPECT_NE(std::string(e.what()).find("font"), std::string::npos) << e.what();
    }
    // The refusal came before anything was changed.
    EXPECT_EQ(options.value("font"), "DejaVu Serif");
}

TEST(CppOptions, ThrowTheLibrarysStatusAndMessage) {
    punctavo::Options options;
    try {
        // The exception must carry the same status and text that the C call gives.
        options.set("pixels", "hexagon");
        FAIL() << "no exception";
    } catch (const punctavo::Error& e) {
        EXPECT_EQ(e.status(), PUNCTAVO_ERROR_UNKNOWN_NAME);
        EXPECT_STREQ(e.what(), "option pixels needs full, half, quadrant or braille, got 'hexagon'");
    }
    EXPECT_THROW(options.value("no_such_option"), punctavo::Error);
    EXPECT_THROW(options.unset("no_such_option"), punctavo::Error);
    // The refused value did not leave the option marked as set.
    EXPECT_FALSE(options.isSet("pixels"));
}

// A banner keeps the context it was opened from alive.
TEST(CppBanner, OutlivesItsContext) {
    // Shared by both banners, so that only the lifetime of the context differs between them.
    const auto options = punctavo::Options().set("width", 30);
    std::string expected;
    {
        // The text to compare with, made while its context is still open.
        punctavo::Context context;
        punctavo::Banner whole(context, options);
        expected = whole.add("Hello");
        expected += whole.add("world");
        expected += whole.finish();
    }
    // Empty at first, so that the banner can be built inside the block below and still be there
    // after it.
    std::optional<punctavo::Banner> banner;
    {
        punctavo::Context context;
        // The context goes at the end of this block, before any text has been added, so all the
        // drawing happens without it.
        banner.emplace(context, options);
    }
    // Both add and finish return text, so the output is complete only with all the pieces joined
    // in the order of the calls.
    std::string joined = banner->add("Hello");
    joined += banner->add("world");
    joined += banner->finish();
    // Two empty texts would be equal as well.
    EXPECT_FALSE(joined.empty());
    EXPECT_EQ(joined, expected);
}

// ---- Statuses and versions --------------------------------------------------

TEST(Statuses, EachHasItsOwnStaticText) {
    std::set<std::string> texts;
    // Counts through the statuses as numbers, from PUNCTAVO_OK to the last. A status added after
    // PUNCTAVO_ERROR_WRONG_TYPE needs this end moved.
    for (int status = PUNCTAVO_OK; status <= PUNCTAVO_ERROR_WRONG_TYPE; ++status) {
        const char* text = punctavo_status_string(static_cast<punctavo_status>(status));
        ASSERT_NE(text, nullptr) << status;
        EXPECT_STRNE(text, "") << status;
        EXPECT_EQ(std::string(text).find('\n'), std::string::npos) << status;
        // On two char pointers EXPECT_EQ compares addresses, not letters. The same address each
        // time means that the caller has nothing to free.
        EXPECT_EQ(punctavo_status_string(static_cast<punctavo_status>(status)), text) << "the same static string";
        // The insert fails for a text seen before, so no two statuses may share one.
        EXPECT_TRUE(texts.insert(text).second) << text;
    }
    EXPECT_STRNE(punctavo_status_string(static_cast<punctavo_status>(1000)), "");
}

// Beyond the last status the name is null, which lets a caller walk the statuses without knowing
// how many there are.
TEST(Statuses, AreNamedWithoutPrefixUpToTheLast) {
    EXPECT_STREQ(punctavo_status_name(PUNCTAVO_OK), "OK");
    EXPECT_STREQ(punctavo_status_name(PUNCTAVO_ERROR_UNKNOWN_FACE), "UNKNOWN_FACE");
    EXPECT_STREQ(punctavo_status_name(PUNCTAVO_ERROR_WRONG_TYPE), "WRONG_TYPE");
    std::set<std::string> names;
    int status = PUNCTAVO_OK;
    // Stops at the first number without a name, so a gap between the statuses would end the walk
    // early and fail the check after it.
    for (; punctavo_status_name(static_cast<punctavo_status>(status)) != nullptr; ++status)
        EXPECT_TRUE(names.insert(punctavo_status_name(static_cast<punctavo_status>(status))).second);
    EXPECT_EQ(status, PUNCTAVO_ERROR_WRONG_TYPE + 1) << "the names end after the last status";
    // Numbers below the first status have no name either.
    EXPECT_EQ(punctavo_status_name(static_cast<punctavo_status>(-1)), nullptr);
}

TEST(Version, OfTheHeaderIsTheLibrarys) {
    // The three numbers and the string are separate macros, and a new version has to change them
    // together: 1, 2 and 3 must go with "1.2.3".
    const std::string joined = std::to_string(PUNCTAVO_VERSION_MAJOR) + "." + std::to_string(PUNCTAVO_VERSION_MINOR) +
                               "." + std::to_string(PUNCTAVO_VERSION_PATCH);
    EXPECT_EQ(joined, PUNCTAVO_VERSION_STRING);
    // The macro comes from the header compiled in, the function from the library linked, so this
    // fails when the two are of different versions.
    EXPECT_STREQ(punctavo_version(), PUNCTAVO_VERSION_STRING);
    EXPECT_EQ(punctavo_version(), punctavo_version()) << "a static string";
}

}  // namespace
