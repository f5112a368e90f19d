/*
 * Checks how typed row and column texts become numbers and then counts. Parsing folds full-width
 * characters to ASCII, reads the longest number at the start of the text and ignores what follows;
 * a text without one gives 0. Counting truncates towards zero, wraps to 32 bits, and gives 0 for
 * values no 64-bit integer can hold. The tables test these steps together and apart, including
 * rounding to the nearest double, the locale and the difference between a typed zero and no
 * number.
 */
#include "engine/numbers.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/cp936.h"

namespace punctavo {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();

struct NumberCase {
    Text text;
    double number;
    std::int32_t count;
};

void PrintTo(const NumberCase& c, std::ostream* out) {
    *out << ::testing::PrintToString(c.text) << " -> " << c.number << ", count " << c.count;
}

class TypedNumbers : public ::testing::TestWithParam<NumberCase> {};

TEST_P(TypedNumbers, ParseAndCount) {
    const NumberCase& c = GetParam();
    const double number = TextToNumber(c.text);
    // Comparing doubles with == treats -0.0 and 0.0 as equal, so the sign of zero has a test of
    // its own.
    EXPECT_EQ(number, c.number) << "text: " << c.text;
    EXPECT_EQ(NumberToCount(number), c.count) << "text: " << c.text;
}

// An exponent may be written with e or d, but one without digits is dropped: "1e" is 1. Parsing
// stops at the first character that does not fit, so "0x10" is 0 and "1,5" is 1. Words such as
// "inf" are no numbers, though an oversized exponent does give infinity, which counts as 0.
INSTANTIATE_TEST_SUITE_P(
    RowAndColumnTexts, TypedNumbers,
    ::testing::Values(NumberCase{"", 0, 0}, NumberCase{"abc", 0, 0}, NumberCase{" 12", 12, 12},
                      NumberCase{"12.9", 12.9, 12}, NumberCase{"-3", -3, -3}, NumberCase{"+7", 7, 7},
                      NumberCase{".5", 0.5, 0}, NumberCase{"1e2", 100, 100}, NumberCase{"1d2", 100, 100},
                      NumberCase{"1e", 1, 1}, NumberCase{"12abc", 12, 12}, NumberCase{"0x10", 0, 0},
                      NumberCase{"５０", 50, 50}, NumberCase{"　" "30", 30, 30},
                      NumberCase{"1e999", kInf, 0}, NumberCase{"4294967297", 4294967297.0, 1},
                      // Beyond the common examples.
                      NumberCase{"5.", 5, 5}, NumberCase{"1.2.3", 1.2, 1}, NumberCase{"1,5", 1, 1},
                      NumberCase{"\t\n\v\f\r 8", 8, 8}, NumberCase{"-", 0, 0}, NumberCase{"+.", 0, 0},
                      NumberCase{".", 0, 0}, NumberCase{"--1", 0, 0}, NumberCase{"+-1", 0, 0},
                      NumberCase{"e5", 0, 0}, NumberCase{"1e+", 1, 1}, NumberCase{"1E-x", 1, 1},
                      NumberCase{"2d", 2, 2}, NumberCase{"2D+3", 2000, 2000}, NumberCase{"3E-1", 0.3, 0},
                      NumberCase{"inf", 0, 0}, NumberCase{"nan", 0, 0}, NumberCase{"infinity", 0, 0},
                      NumberCase{"1_000", 1, 1}, NumberCase{"-1e999", -kInf, 0}, NumberCase{"1e-999", 0, 0},
                      NumberCase{"1e99999999999999999999", kInf, 0},
                      NumberCase{"-7e-99999999999999999999", -0.0, 0}, NumberCase{"0e99999", 0, 0},
                      NumberCase{"－３．５Ｅ１", -35, -35},
                      NumberCase{"＋２ｅ２", 200, 200}, NumberCase{"１，５", 1, 1},
                      // A character code page 936 cannot hold ends the number, as its "?" would.
                      NumberCase{"4😀5", 4, 4}));

// A negative value too small for a double becomes -0.0, not plain zero.
TEST(TextToNumber, MinusZeroAndTinyNegativesKeepTheirSign) {
    EXPECT_TRUE(std::signbit(TextToNumber("-0")));
    EXPECT_TRUE(std::signbit(TextToNumber("-1e-999")));
    EXPECT_FALSE(std::signbit(TextToNumber("1e-999")));
}

struct RoundingCase {
    std::string text;
    double expected;
};

void PrintTo(const RoundingCase& c, std::ostream* out) {
    *out << ::testing::PrintToString(c.text) << " -> " << c.expected;
}

class CorrectRounding : public ::testing::TestWithParam<RoundingCase> {};

// Compared exactly, because one unit in the last place is the error these cases look for.
TEST_P(CorrectRounding, GivesTheNearestDouble) { EXPECT_EQ(TextToNumber(GetParam().text), GetParam().expected); }

std::string digitsWithTail(const std::string& head, std::size_t zeros, const std::string& tail) {
    return head + std::string(zeros, '0') + tail;
}

// A lone 1 in the 384th decimal place must still break the tie, so digits cannot be dropped
// unseen. In the next two cases, thousands of zeros cancel against the exponent: 1 followed by
// 9999 zeros and "d-9999" is 1 again. Clamping the exponent too early would give zero or infinity.
INSTANTIATE_TEST_SUITE_P(
    Decimals, CorrectRounding,
    ::testing::Values(
        RoundingCase{"0.1", 0.1}, RoundingCase{"2.2250738585072011e-308", 2.2250738585072011e-308},
        RoundingCase{"1.7976931348623157e308", 1.7976931348623157e308},
        RoundingCase{"4.9406564584124654e-324", 4.9406564584124654e-324},
        // 2^53 + 1 lies halfway between two doubles: ties go to even, a far tail tips it up.
        RoundingCase{"9007199254740993", 9007199254740992.0},
        RoundingCase{digitsWithTail("9007199254740993.", 383, "1"), 9007199254740994.0},
        RoundingCase{digitsWithTail("1", 9999, "d-9999"), 1.0},
        RoundingCase{digitsWithTail("0.", 9999, "25e10000"), 2.5},
        RoundingCase{digitsWithTail("1", 400, ""), kInf}));

TEST(TextToNumber, DoesNotFollowTheLocale) {
    const char* previous = std::setlocale(LC_NUMERIC, nullptr);
    // Copied because later setlocale calls may overwrite the string that the pointer refers to.
    const std::string saved = previous ? previous : "C";
    const char* candidates[] = {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "de_DE"};
    bool switched = false;
    // The || stops trying at the first locale that is accepted. A refused name leaves the current
    // locale as it was, so the skip below has nothing to restore.
    for (const char* name : candidates) switched = switched || std::setlocale(LC_NUMERIC, name) != nullptr;
    if (!switched) GTEST_SKIP() << "no locale with a decimal comma is installed";
    const double withPoint = TextToNumber("1.5");
    const double withComma = TextToNumber("1,5");
    // Restored before the expectations, so the later tests run in the locale they started with.
    std::setlocale(LC_NUMERIC, saved.c_str());
    EXPECT_EQ(withPoint, 1.5);
    EXPECT_EQ(withComma, 1.0);
}

struct FoldCase {
    Text text;
    Text folded;
};

void PrintTo(const FoldCase& c, std::ostream* out) {
    *out << ::testing::PrintToString(c.text) << " -> " << ::testing::PrintToString(c.folded);
}

class FullWidthFolding : public ::testing::TestWithParam<FoldCase> {};

TEST_P(FullWidthFolding, Folds) { EXPECT_EQ(foldFullWidth(GetParam().text), GetParam().folded); }

// "￥" folds to "$" and not to a yen sign, because the fold follows the code page 936 byte pair.
// "＄" has its pair elsewhere in the table and stays. In the last case the stray 0xF0 is kept and
// the full-width digit after it still folds.
INSTANTIATE_TEST_SUITE_P(
    Characters, FullWidthFolding,
    ::testing::Values(FoldCase{"", ""}, FoldCase{"a1 .", "a1 ."}, FoldCase{"！", "!"}, FoldCase{"０９", "09"},
                      FoldCase{"￣", "~"}, FoldCase{"￥", "$"}, FoldCase{"＄", "＄"}, FoldCase{"\u3000", " "},
                      FoldCase{"～", "~"}, FoldCase{"☆★", "**"}, FoldCase{"、", "、"},
                      FoldCase{"点", "点"}, FoldCase{"7点５", "7点5"},
                      // Bytes that are no UTF-8 stay as they are.
                      FoldCase{"\x81" "5", "\x81" "5"}, FoldCase{"\xEF\xBC", "\xEF\xBC"},
                      FoldCase{"\xF0\xEF\xBC\x91", "\xF0" "1"}));

// The window reads its boxes as code page 936 text: every character whose
// code page 936 form is a folded pair must fold to that pair's ASCII character.
TEST(FoldingBeforeParsing, FoldsWhatCodePage936Folds) {
    const Cp936Text pairs[] = {{"\xA1\xA1"}, {"\xA1\xAB"}, {"\xA1\xEE"}, {"\xA1\xEF"}};
    const Text folded[] = {" ", "~", "*", "*"};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(foldFullWidth(cp936ToUtf8(pairs[i])), folded[i]) << i;
    // For lead byte 0xA3, the ASCII character is the second byte minus 0x80: 0xB5 - 0x80 = 0x35,
    // which is "5".
    for (int second = 0xA1; second <= 0xFE; ++second) {
        const Cp936Text pair{{'\xA3', static_cast<char>(second)}};
        EXPECT_EQ(foldFullWidth(cp936ToUtf8(pair)), Text(1, static_cast<char>(second - 0x80)))
            << "second byte " << second;
    }
}

TEST(FoldingBeforeParsing, InvalidUtf8EndsTheNumber) {
    // The stray byte comes first, so no digit is reached and the result is 0. In the next line the
    // 4 is already read.
    EXPECT_EQ(TextToNumber("\x81" "5"), 0.0);
    EXPECT_EQ(TextToNumber("4\x81" "5"), 4.0);
}

struct CountCase {
    double number;
    std::int32_t count;
};

void PrintTo(const CountCase& c, std::ostream* out) { *out << c.number << " -> " << c.count; }

class Counts : public ::testing::TestWithParam<CountCase> {};

TEST_P(Counts, TruncateAndWrap) { EXPECT_EQ(NumberToCount(GetParam().number), GetParam().count); }

// Truncation comes before wrapping: 4294967296 * 3 + 5.5 loses its fraction, and the low 32 bits
// of the rest are 5. 2147483648 is one past INT32_MAX and becomes INT32_MIN. From 2^63 upwards,
// and for infinity and NaN, the count is 0.
INSTANTIATE_TEST_SUITE_P(
    Values, Counts,
    ::testing::Values(CountCase{12.9, 12}, CountCase{-0.5, 0}, CountCase{-3.7, -3}, CountCase{0.0, 0},
                      CountCase{-0.0, 0}, CountCase{2147483647.0, INT32_MAX}, CountCase{-2147483648.0, INT32_MIN},
                      CountCase{2147483648.0, INT32_MIN}, CountCase{4294967297.0, 1},
                      CountCase{4294967296.0 * 3 + 5.5, 5}, CountCase{-4294967297.0, -1},
                      CountCase{-9223372036854775808.0, 0}, CountCase{9223372036854774784.0, -1024},
                      CountCase{9223372036854775808.0, 0}, CountCase{1e19, 0}, CountCase{-1e19, 0},
                      CountCase{kInf, 0}, CountCase{-kInf, 0},
                      CountCase{std::numeric_limits<double>::quiet_NaN(), 0}));

}  // namespace
}  // namespace punctavo

namespace punctavo {
namespace {

// TextToNumber gives 0 both for "0" and for "abc", and holdsNumber tells the two apart. A digit
// has to belong to a number at the start, so "e5" and "x10" do not qualify, while "1e" does.
TEST(HoldsNumber, TellsANumberFromATextWithoutDigits) {
    for (const char* text : {"0", " 12abc", "-3", ".5", "５", "\u3000" "30", "1e"})
        EXPECT_TRUE(holdsNumber(text)) << text;
    for (const char* text : {"", "abc", " ", "-", ".", "e5", "x10", "+."})
        EXPECT_FALSE(holdsNumber(text)) << text;
}

}  // namespace
}  // namespace punctavo
