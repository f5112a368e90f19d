// The layout on small made fonts: each horizontal smushing rule, each
// vertical one (figlet 2.2.5 has none; these follow FIGfont 2.2's
// description), and figlet's ways of breaking lines. The shipped fonts are
// compared with figlet in golden_test.cpp.
#include <gtest/gtest.h>

#include <map>

#include "engine/figlet/fig_layout.h"
#include "tests/figlet/made_font.h"

namespace punctavo::figlet {
namespace {

using Rows = std::vector<std::u32string>;
using testing::madeFont;
using testing::madeFontText;

// A font of one glyph row in which 'a' and 'b' are as given.
FigFont pairFont(int fullLayout, const std::string& a, const std::string& b) {
    const std::string header = "flf2$ 1 1 8 0 0 0 " + std::to_string(fullLayout);
    // Cutting at 4 leaves the text from the hardblank on, so the header begins "flf2a$ 1 1 8" and
    // ends with the full layout. Characters other than 'a' and 'b' draw themselves, and those past
    // ASCII a 'D'.
    return madeFont(madeFontText("flf2a" + header.substr(4), 1, [&](char32_t code, int) {
        return code == 'a' ? a : code == 'b' ? b : std::string(1, code < 127 ? char(code) : 'D');
    }));
}

struct PairCase {
    std::string name;
    int fullLayout;
    std::string a, b;
    // As printed, so hardblanks have already become spaces.
    std::u32string expected;
};

// The bit that turns horizontal smushing on. Alone it means universal smushing; each of 1, 2, 4,
// 8, 16 and 32 added to it allows one rule, and then pairs without a rule only touch.
constexpr int smush = 128;
// In most cases the 'x' on the outside makes the glyphs two wide, so the inner characters can
// share a column: "x|" and "|x" give "x|x", three columns instead of four. A glyph one column wide
// does not smush even when the characters are equal, hence "||x".
const PairCase pairs[] = {
    {"EqualCharacter", smush + 1, "x|", "|x", U"x|x"},
    {"UnderscoreGivesWayOnTheRight", smush + 2, "x_", "/x", U"x/x"},
    {"UnderscoreGivesWayOnTheLeft", smush + 2, "x|", "_x", U"x|x"},
    {"HierarchyBarUnderSlash", smush + 4, "x|", "/x", U"x/x"},
    {"HierarchyBraceUnderParenthesis", smush + 4, "x}", "(x", U"x(x"},
    {"HierarchyAngleOverBracket", smush + 4, "x<", "[x", U"x<x"},
    {"OppositeBrackets", smush + 8, "x[", "]x", U"x|x"},
    {"OppositeParentheses", smush + 8, "x)", "(x", U"x|x"},
    {"BigXSlashes", smush + 16, "x/", "\\x", U"x|x"},
    {"BigXBackslashes", smush + 16, "x\\", "/x", U"xYx"},
    {"BigXAngles", smush + 16, "x>", "<x", U"xXx"},
    {"BigXLeavesOpenAngles", smush + 16, "x<", ">x", U"x<>x"},
    {"Hardblanks", smush + 32, "x$", "$x", U"x x"},
    {"HardblanksWithoutTheirRule", smush + 1, "x$", "$x", U"x  x"},
    {"NoRuleForThePairFits", smush + 1, "x/", "\\x", U"x/\\x"},
    {"UniversalLaterWins", smush, "x/", "\\x", U"x\\x"},
    {"UniversalVisibleOverHardblank", smush, "x/", "$x", U"x/x"},
    {"NarrowCharacterNeverSmushes", smush + 1, "|", "|x", U"||x"},
    {"Fitting", 64, "x ", " x", U"xx"},
    {"FullWidth", 0, "x ", " x", U"x  x"},
};

class FigHorizontalRule : public ::testing::TestWithParam<PairCase> {};

TEST_P(FigHorizontalRule, JoinsThePair) {
    const PairCase& c = GetParam();
    // Default settings, so the font's own full layout decides how the pair is joined.
    EXPECT_EQ(layOut(pairFont(c.fullLayout, c.a, c.b), U"ab", {}), Rows{c.expected});
}

INSTANTIATE_TEST_SUITE_P(Table, FigHorizontalRule, ::testing::ValuesIn(pairs), [](const auto& info) { return info.param.name; });

TEST(FigLayout, IgnoresControlCharactersAsFiglet) {
    const FigFont font = pairFont(smush + 1, "x|", "|x");
    // The literal is in two parts because a hex escape takes all the hex digits that follow:
    // "\x02b" would be the one character 0x2B.
    EXPECT_EQ(layOut(font, U"a\x02" U"b", {}), Rows{U"x|x"});
    EXPECT_EQ(layOut(font, U"a\x7F\x1F" U"b", {}), Rows{U"x|x"});
    // A character the font lacks is a glyph of no width, which does stop smushing.
    EXPECT_EQ(layOut(font, U"a\u4E00b", {}), Rows{U"x||x"});
}

// A font of two glyph rows in which 'a' and 'b' are as given, laid out as "a\nb".
struct StackCase {
    std::string name;
    int fullLayout;
    // One string for each of the glyph's two rows, top first.
    std::vector<std::string> a, b;
    VerticalLayout vertical;
    Rows expected;
};

// The bit that turns vertical smushing on, universal when alone; 256, 512, 1024, 2048 and 4096
// each add one rule.
constexpr int verticalSmush = 16384;
// Full height gives 2 + 2 = 4 rows, and each row of overlap takes one away: a shared '#' row
// leaves 3, and bars that supersmush over both rows leave 2. In NothingPassesThrough an overlap of
// 2 would set each '#' against a blank and seem free, but the lower line's '#' would have moved
// above the upper line's, so the overlap stops at 1.
const StackCase stacks[] = {
    {"FullHeight", 0, {"-", " "}, {" ", "_"}, VerticalLayout::Full, {U"-", U" ", U" ", U"_"}},
    {"FittedIntoBlankRows", 0, {"-", " "}, {" ", "_"}, VerticalLayout::Fitted, {U"-", U"_"}},
    {"FittedUntilTheyTouch", 0, {" ", "-"}, {"_", " "}, VerticalLayout::Fitted, {U" ", U"-", U"_", U" "}},
    {"EqualCharacter", verticalSmush + 256, {" ", "#"}, {"#", " "}, VerticalLayout::Smushed, {U" ", U"#", U" "}},
    {"Underscore", verticalSmush + 512, {" ", "_"}, {"|", " "}, VerticalLayout::Smushed, {U" ", U"|", U" "}},
    {"Hierarchy", verticalSmush + 1024, {" ", "/"}, {"[", " "}, VerticalLayout::Smushed, {U" ", U"[", U" "}},
    {"HorizontalLine", verticalSmush + 2048, {" ", "-"}, {"_", " "}, VerticalLayout::Smushed, {U" ", U"=", U" "}},
    {"NoRuleForThePairFits", verticalSmush + 256, {" ", "-"}, {"_", " "}, VerticalLayout::Smushed, {U" ", U"-", U"_", U" "}},
    {"UniversalLowerWins", verticalSmush, {" ", "-"}, {"_", " "}, VerticalLayout::Smushed, {U" ", U"_", U" "}},
    {"VerticalLineSupersmushing", verticalSmush + 4096, {"|", "|"}, {"|", "|"}, VerticalLayout::Smushed, {U"|", U"|"}},
    {"SupersmushingStopsAtOtherSubCharacters", verticalSmush + 4096 + 256, {"|#", "|#"}, {"|#", "|#"}, VerticalLayout::Smushed,
     {U"|#", U"|#", U"|#"}},
    {"NothingPassesThrough", verticalSmush + 4096 + 256, {"| ", "|#"}, {"|#", "| "}, VerticalLayout::Smushed,
     {U"| ", U"|#", U"| "}},
    {"VerticalBarsWithoutSupersmushing", verticalSmush + 256, {"|", "|"}, {"|", "|"}, VerticalLayout::Smushed,
     {U"|", U"|", U"|"}},
};

class FigVerticalRule : public ::testing::TestWithParam<StackCase> {};

TEST_P(FigVerticalRule, StacksTheLines) {
    const StackCase& c = GetParam();
    // The full layout stands last and overrides the old layout of -1. Without the bits 64 and 128
    // it also leaves the lines at full width, so only the stacking varies.
    const FigFont font = madeFont(madeFontText("flf2a$ 2 2 8 -1 0 0 " + std::to_string(c.fullLayout), 2, [&](char32_t code, int row) {
        return code == 'a' ? c.a[row] : code == 'b' ? c.b[row] : std::string(1, 'x');
    }));
    FigLayoutSettings settings;
    // The setting chooses whether lines are stacked, fitted or smushed, and the font's layout
    // supplies the rules: with a full layout of 0 the lines still fit when asked to.
    settings.vertical = c.vertical;
    EXPECT_EQ(layOut(font, U"a\nb", settings), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Table, FigVerticalRule, ::testing::ValuesIn(stacks), [](const auto& info) { return info.param.name; });

// figlet's line breaking, on a full-width font of one row in which each
// character is itself, but 'W' is "123456".
struct BreakCase {
    std::string name;
    std::u32string text;
    FigLayoutSettings settings;
    Rows expected;
};

// Leaving the direction empty sets none, so the font's own applies; Auto alignment then follows
// the direction, left for left to right and right for right to left.
FigLayoutSettings widthOf(int width, FigAlign align = FigAlign::Auto, bool paragraph = false, std::optional<int> direction = {}) {
    FigLayoutSettings settings;
    settings.width = width;
    settings.align = align;
    settings.paragraph = paragraph;
    settings.printDirection = direction;
    return settings;
}

// A row holds one column less than the width: at width 4 "abcdef" breaks into "abc" and "def", and
// at width 10 a right-aligned "ab" gets 7 blanks, 9 columns in all. Centering puts (10 - 2) / 2 =
// 4 blanks in front. A break at a space uses up the spaces, and also a line end right after them,
// so no empty row appears. 'W' is 6 columns wide and at width 4 keeps 3, the first ones from left
// to right and the last ones from right to left.
const BreakCase breaks[] = {
    {"AtTheLastSpace", U"ab cd ef", widthOf(6), {U"ab cd", U"ef"}},
    {"InsideAWordTooLong", U"abcdef", widthOf(4), {U"abc", U"def"}},
    {"SpacesAtTheBreakDropped", U"abc   def", widthOf(4), {U"abc", U"def"}},
    {"LeadingSpacesKept", U"  ab", widthOf(80), {U"  ab"}},
    {"LineEndAfterABreakAtASpaceDropped", U"abcd \nf", widthOf(5), {U"abcd", U"f"}},
    {"EmptyLineKept", U"a\n\nb", widthOf(80), {U"a", U"", U"b"}},
    {"ParagraphJoinsLines", U"a\nb\n\nc", widthOf(80, FigAlign::Auto, true), {U"a b", U"", U"c"}},
    {"ParagraphKeepsOtherLineEnds", U"a\rb\fc\vd", widthOf(80, FigAlign::Auto, true), {U"a", U"b", U"c", U"d"}},
    {"TabIsASpaceCarriageReturnALineEnd", U"a\tb\rc", widthOf(80), {U"a b", U"c"}},
    {"Centered", U"ab", widthOf(10, FigAlign::Center), {U"    ab"}},
    {"Right", U"ab", widthOf(10, FigAlign::Right), {U"       ab"}},
    {"RightToLeftAlignsRight", U"ab", widthOf(10, FigAlign::Auto, false, 1), {U"       ba"}},
    {"NoLimitAtWidthZero", std::u32string(500, U'a'), widthOf(0), {std::u32string(500, U'a')}},
    {"MissingCharacterLeftOut", U"a\u4E00b", widthOf(80), {U"ab"}},
    {"TooWideAlonePrintedCut", U"aWb", widthOf(4), {U"a", U"123", U"b"}},
    {"TooWideAloneRightToLeftCutOnTheLeft", U"aWb", widthOf(4, FigAlign::Auto, false, 1), {U"  a", U"456", U"  b"}},
};

class FigLineBreak : public ::testing::TestWithParam<BreakCase> {};

TEST_P(FigLineBreak, BreaksAsFiglet) {
    // The old layout of -1 means full width, so glyphs never overlap and columns can be counted by
    // character.
    const FigFont font = madeFont(madeFontText("flf2a$ 1 1 8 -1 0", 1, [](char32_t code, int) {
        return code == 'W' ? std::string("123456") : std::string(1, code < 127 ? char(code) : 'D');
    }));
    EXPECT_EQ(layOut(font, GetParam().text, GetParam().settings), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Table, FigLineBreak, ::testing::ValuesIn(breaks), [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace punctavo::figlet
