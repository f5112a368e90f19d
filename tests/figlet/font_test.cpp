// Reading FIGlet and TOIlet fonts: what a font holds, and every broken font
// refused with one line naming the font and the line.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>

#include "engine/figlet/fig_font.h"
#include "tests/figlet/made_font.h"

namespace punctavo::figlet {
namespace {

using testing::bytesOf;
using testing::madeFont;
using testing::madeFontText;

const std::string plainHeader = "flf2a$ 2 1 8 0 0";

// A file that cannot be opened gives an empty string here, not an error, so a wrong path shows up
// only in the test that uses the bytes.
std::string dataFile(const std::string& name) {
    std::ifstream file(std::string(PUNCTAVO_TEST_DATA) + "/" + name, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// The font is the whole content of the file, and the problem is the exact message expected for it.
struct Refusal {
    std::string name;
    std::string font;
    std::string problem;
};

// Makes code-tagged glyphs of height 2, numbered from 256 up. Each takes three lines, the tag and
// two glyph rows, which the line numbers expected in the table rely on.
std::string tagged(int count) {
    std::string tail;
    for (int i = 0; i < count; ++i) tail += std::to_string(256 + i) + "\nx@\nx@@\n";
    return tail;
}

const Refusal refusals[] = {
    {"NotAFont", "hello\n", "font 'made.flf', line 1: not a FIGlet or TOIlet font (it does not begin with flf2a or tlf2a)"},
    {"Empty", "", "font 'made.flf', line 1: not a FIGlet or TOIlet font (it does not begin with flf2a or tlf2a)"},
    {"NoHardblank", "flf2a", "font 'made.flf', line 1: the header gives no hardblank"},
    {"HeaderShort", "flf2a$ 6 5 16\n",
     "font 'made.flf', line 1: the header needs height, baseline, max length, old layout and comment lines"},
    {"HeightOfMillions", "flf2a$ 9999999 5 16 0 0\n", "font 'made.flf', line 1: the height 9999999 is not from 1 to 256"},
    {"HeightZero", "flf2a$ 0 0 16 0 0\n", "font 'made.flf', line 1: the height 0 is not from 1 to 256"},
    {"HeightBeyond32Bits", "flf2a$ 99999999999 5 16 0 0\n",
     "font 'made.flf', line 1: the header needs height, baseline, max length, old layout and comment lines"},
    {"MaxLengthHuge", "flf2a$ 2 1 100000 0 0\n", "font 'made.flf', line 1: the max length 100000 is not from 1 to 4096"},
    {"CommentLinesNegative", "flf2a$ 2 1 8 0 -3\n", "font 'made.flf', line 1: the count of comment lines is negative"},
    {"PrintDirectionTwo", "flf2a$ 2 1 8 0 0 2\n", "font 'made.flf', line 1: the print direction must be 0 or 1"},
    {"FullLayoutBeyond", "flf2a$ 2 1 8 0 0 0 40000\n", "font 'made.flf', line 1: the full layout must be from 0 to 32767"},
    {"CommentCutShort", "flf2a$ 2 1 8 0 5\none\ntwo\n", "font 'made.flf', line 3: the comment ends before its 5 lines"},
    {"TooFewLines", madeFontText(plainHeader, 2).substr(0, 40),
     "font 'made.flf', line 8: the file ends before line 2 of the 2 of character 35"},
    {"EndsBeforeTheLetters", "flf2a$ 1 1 8 0 0\n @@\n",
     "font 'made.flf', line 2: the file ends before line 1 of the 1 of character 33"},
    {"RowTooLong", "flf2a$ 1 1 8 0 0\n" + std::string(5000, 'x') + "@@\n",
     "font 'made.flf', line 2: a line of 5002 sub-characters is longer than 4096"},
    {"CodeTagNotANumber", madeFontText(plainHeader, 2, {}, "abc\nx@\nx@@\n"),
     "font 'made.flf', line 206: a code tag must begin with a number that fits in 32 bits"},
    {"CodeTagBeyond32Bits", madeFontText(plainHeader, 2, {}, "0x123456789\nx@\nx@@\n"),
     "font 'made.flf', line 206: a code tag must begin with a number that fits in 32 bits"},
    {"CodeTaggedGlyphCutShort", madeFontText(plainHeader, 2, {}, "256\nx@\n"),
     "font 'made.flf', line 207: the file ends before line 2 of the 2 of character 256"},
    {"TooManyCodeTags", madeFontText(plainHeader, 2, {}, tagged(65537)),
     "font 'made.flf', line 196814: more than 65536 code-tagged characters"},
    {"ZipCutShort", dataFile("mini_deflated.zip").substr(0, 200), "font 'made.flf': the archive's first member is damaged"},
    {"ZipHeaderCutShort", dataFile("mini_deflated.zip").substr(0, 20), "font 'made.flf': the archive is cut short"},
};

class FigFontRefusal : public ::testing::TestWithParam<Refusal> {};

TEST_P(FigFontRefusal, NamesTheFontAndTheLine) {
    // The name passed here is only a label for the messages; the bytes come from memory, also for
    // the cut archives.
    const FigFontRead read = readFigFont(bytesOf(GetParam().font), "made.flf");
    EXPECT_FALSE(read.font);
    EXPECT_EQ(read.problem, GetParam().problem);
}

INSTANTIATE_TEST_SUITE_P(Table, FigFontRefusal, ::testing::ValuesIn(refusals), [](const auto& info) { return info.param.name; });

TEST(FigFont, ReadsTheHeader) {
    // After the hardblank come height, baseline, max length, old layout, comment lines, print
    // direction and full layout, each given a value that can be told from a default.
    const FigFont font = madeFont(madeFontText("flf2a# 2 1 8 15 2 1 24463 0\nfirst comment\nsecond", 2));
    EXPECT_EQ(font.hardblank, U'#');
    EXPECT_EQ(font.height, 2);
    EXPECT_EQ(font.baseline, 1);
    EXPECT_EQ(font.maxLength, 8);
    EXPECT_EQ(font.oldLayout, 15);
    EXPECT_EQ(font.fullLayout, 24463);
    EXPECT_EQ(font.printDirection, 1);
    // The header's count of 2 decides how many lines are comment; each keeps its line end.
    EXPECT_EQ(font.comment, "first comment\nsecond\n");
    // 95 characters from 32 to 126 and the 7 Deutsch ones.
    EXPECT_EQ(font.glyphs.size(), 102u);
}

TEST(FigFont, ReadsTheHeadersNumbersAsDecimal) {
    std::string comment;
    // Each comment line brings the line end before it, which also closes the header line.
    for (int line = 1; line <= 10; ++line) comment += "\ncomment " + std::to_string(line);
    const FigFont font = madeFont(madeFontText("flf2a$ 02 1 8 0 010" + comment, 2));
    EXPECT_EQ(font.height, 2);
    // Read as octal, 010 would be 8, and the comment would end at "comment 8" with the last two
    // lines taken for glyph rows.
    EXPECT_EQ(font.comment.substr(font.comment.rfind("comment")), "comment 10\n");
}

struct LayoutCase {
    std::string name;
    std::string header;
    int layout;
};

// An old layout of -1 becomes 0 (full width), 0 becomes 64 (fitting), and a positive one is a set
// of smushing rules, to which 128 is added: 5 gives 133. In the last case the old layout is 5 as
// well, but the full layout of 64 replaces it.
const LayoutCase layouts[] = {
    {"OldFullWidth", "flf2a$ 1 1 8 -1 0", 0},
    {"OldFitting", "flf2a$ 1 1 8 0 0", 64},
    {"OldSmushingRules", "flf2a$ 1 1 8 5 0", 128 + 5},
    {"FullLayoutWins", "flf2a$ 1 1 8 5 0 0 64", 64},
};

class FigFontLayout : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(FigFontLayout, ComesFromTheFullLayoutOrTheOld) {
    EXPECT_EQ(madeFont(madeFontText(GetParam().header, 1)).layout(), GetParam().layout);
}

INSTANTIATE_TEST_SUITE_P(Table, FigFontLayout, ::testing::ValuesIn(layouts), [](const auto& info) { return info.param.name; });

TEST(FigFont, RemovesTheEndmarksAndTrailingBlanks) {
    // The endmark is whatever character stands last once trailing blanks are gone, and the whole
    // run of it is removed. Blanks before the endmark belong to the glyph, so " a @@" keeps its
    // width of 3.
    const std::map<char32_t, std::string> lines = {
        {U'A', "ab@@@"},  // three endmarks
        {U'B', "a$#"},    // '#' as endmark, a hardblank kept
        {U'C', "ab@  "},  // blanks after the endmark
        {U'D', "@"},      // an empty glyph
        {U'E', " a @@"},  // blank columns kept
    };
    std::string text = "flf2a$ 1 1 12 0 0\n";
    // Written out by hand, as the endmarks themselves are under test; characters not in the map
    // get a plain "x@@", since the reader needs all 95 in order.
    for (char32_t code = 32; code <= 126; ++code) text += (lines.contains(code) ? lines.at(code) : "x@@") + "\n";
    const FigFont font = madeFont(text);
    EXPECT_EQ(font.glyphs.at(U'A'), std::vector<std::u32string>{U"ab"});
    EXPECT_EQ(font.glyphs.at(U'B'), std::vector<std::u32string>{U"a$"});
    EXPECT_EQ(font.glyphs.at(U'C'), std::vector<std::u32string>{U"ab"});
    EXPECT_EQ(font.glyphs.at(U'D'), std::vector<std::u32string>{U""});
    EXPECT_EQ(font.glyphs.at(U'E'), std::vector<std::u32string>{U" a "});
}

// Each tag is followed by a glyph with a letter of its own, so a tag read in the wrong base leaves
// its code missing or with another's glyph: 0401 is 257, not 401. Negative tags are kept as their
// 32-bit unsigned value, so -2 is stored under 0xFFFFFFFE.
TEST(FigFont, ReadsCodeTagsInEveryBase) {
    const FigFont font = madeFont(madeFontText(plainHeader, 2, {},
                                               "256 decimal\nd@\nd@@\n0401 octal\no@\no@@\n0x1F600 hex\nh@\nh@@\n"
                                               "0X1f601 hex\nH@\nH@@\n-2 negative\nn@\nn@@\n-0x10 negative hex\nm@\nm@@\n"));
    EXPECT_EQ(font.glyphs.at(256)[0], U"d");
    EXPECT_EQ(font.glyphs.at(0401)[0], U"o");
    EXPECT_EQ(font.glyphs.at(0x1F600)[0], U"h");
    EXPECT_EQ(font.glyphs.at(0x1F601)[0], U"H");
    EXPECT_EQ(font.glyphs.at(char32_t(-2))[0], U"n");
    EXPECT_EQ(font.glyphs.at(char32_t(-16))[0], U"m");
}

TEST(FigFont, DrawsCharacterZeroForAMissingOne) {
    const FigFont without = madeFont(madeFontText(plainHeader, 2));
    // With no character 0 to fall back on, the caller gets a null pointer and has to check for it.
    EXPECT_EQ(without.glyphOf(0x1F600), nullptr);
    const FigFont with = madeFont(madeFontText(plainHeader, 2, {}, "0 missing\n?@\n?@@\n"));
    ASSERT_NE(with.glyphOf(0x1F600), nullptr);
    EXPECT_EQ((*with.glyphOf(0x1F600))[0], U"?");
    // The fallback does not replace a glyph that the font does have.
    EXPECT_EQ((*with.glyphOf(U'A'))[0], U"A");
}

TEST(FigFont, TakesTheDeutschCharactersAsOptional) {
    const std::string text = madeFontText(plainHeader, 2);
    std::size_t deutsch = 0;
    // Moves past 191 line ends, the header's and those of 95 glyphs of 2 rows, so the cut falls
    // just before the first Deutsch glyph.
    for (int line = 0; line < 1 + 95 * 2; ++line) deutsch = text.find('\n', deutsch) + 1;
    const FigFont font = madeFont(text.substr(0, deutsch));
    EXPECT_EQ(font.glyphs.size(), 95u);
    EXPECT_EQ(madeFont(text).glyphs.at(223)[0], U"D");
}

// The hardblank is one character of three bytes, so it must be decoded before the header's numbers
// are read. In 'B', C4 would begin a two-byte sequence but D6 cannot continue one, so each byte
// becomes the Latin-1 character of the same value.
TEST(FigFont, ReadsUtf8AndTakesOtherBytesAsLatin1) {
    const FigFont font = madeFont(madeFontText("tlf2a\xE2\x96\x91 1 1 8 0 0", 1, [](char32_t code, int) -> std::string {
        return code == 'A' ? "\xE2\x96\x88\xE2\x96\x91" : code == 'B' ? "\xC4\xD6" : "x";
    }));
    EXPECT_EQ(font.hardblank, U'\u2591');
    EXPECT_EQ(font.glyphs.at(U'A')[0], U"\u2588\u2591");
    EXPECT_EQ(font.glyphs.at(U'B')[0], U"\u00C4\u00D6");
}

TEST(FigFont, ReadsCrLfLineEnds) {
    std::string text = madeFontText(plainHeader, 2);
    // After the insertion the line feed is at at + 1, so the search goes on from at + 2; from any
    // earlier place it would find the same one again and never end.
    for (std::size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at + 2)) text.insert(at, "\r");
    // The second row ends in two endmarks and a carriage return; were the return kept, it would be
    // taken for the endmark.
    EXPECT_EQ(madeFont(text).glyphs.at(U'A')[1], U"A");
}

TEST(FigFont, ReadsTheFirstMemberOfAZipArchive) {
    const std::string plain = dataFile("../../../fonts/figlet/mini.flf");
    // The same font unpacked is the reference, so both the deflated and the stored member must
    // give the same glyphs.
    const auto expected = madeFont(plain).glyphs;
    for (const char* archive : {"mini_deflated.zip", "mini_stored.zip"}) {
        const std::string zip = dataFile(archive);
        EXPECT_TRUE(hasFigFontSignature(bytesOf(zip))) << archive;
        const FigFontRead read = readFigFont(bytesOf(zip), archive);
        ASSERT_TRUE(read.font) << read.problem;
        EXPECT_EQ(read.font->glyphs, expected) << archive;
    }
}

TEST(FigFont, KnowsAFontByItsSignature) {
    EXPECT_TRUE(hasFigFontSignature(bytesOf("flf2a$ 1 1 2 0 0\n")));
    EXPECT_TRUE(hasFigFontSignature(bytesOf("tlf2a$ 1 1 2 0 0\n")));
    EXPECT_FALSE(hasFigFontSignature(bytesOf("flf2b$ 1 1 2 0 0\n")));
    EXPECT_FALSE(hasFigFontSignature(bytesOf("\x89PNG\r\n")));
    // The zip signature alone is not enough, although the whole archives above are accepted.
    EXPECT_FALSE(hasFigFontSignature(bytesOf("PK\x03\x04")));
}

}  // namespace
}  // namespace punctavo::figlet
