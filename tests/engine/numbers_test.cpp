#include "conversion/numbers.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>
#include <string>

namespace punctavo {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();

struct NumberCase {
    Text text;
    double number;
    std::int32_t count;
};

class TypedNumbers : public ::testing::TestWithParam<NumberCase> {};

TEST_P(TypedNumbers, ParseAndCount) {
    const NumberCase& c = GetParam();
    const double number = TextToNumber(c.text);
    EXPECT_EQ(number, c.number) << "text: " << c.text;
    EXPECT_EQ(NumberToCount(number), c.count) << "text: " << c.text;
}

INSTANTIATE_TEST_SUITE_P(
    RowAndColumnTexts, TypedNumbers,
    ::testing::Values(NumberCase{"", 0, 0}, NumberCase{"abc", 0, 0}, NumberCase{" 12", 12, 12},
                      NumberCase{"12.9", 12.9, 12}, NumberCase{"-3", -3, -3}, NumberCase{"+7", 7, 7},
                      NumberCase{".5", 0.5, 0}, NumberCase{"1e2", 100, 100}, NumberCase{"1d2", 100, 100},
                      NumberCase{"1e", 1, 1}, NumberCase{"12abc", 12, 12}, NumberCase{"0x10", 0, 0},
                      NumberCase{"\xA3\xB5\xA3\xB0", 50, 50}, NumberCase{"\xA1\xA1" "30", 30, 30},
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
                      NumberCase{"\xA3\xAD\xA3\xB3\xA3\xAE\xA3\xB5\xA3\xC5\xA3\xB1", -35, -35},
                      NumberCase{"\xA3\xAB\xA3\xB2\xA3\xE5\xA3\xB2", 200, 200}, NumberCase{"\xA3\xB1\xA3\xAC\xA3\xB5", 1, 1}));

TEST(TextToNumber, MinusZeroAndTinyNegativesKeepTheirSign) {
    EXPECT_TRUE(std::signbit(TextToNumber("-0")));
    EXPECT_TRUE(std::signbit(TextToNumber("-1e-999")));
    EXPECT_FALSE(std::signbit(TextToNumber("1e-999")));
}

struct RoundingCase {
    std::string text;
    double expected;
};

class CorrectRounding : public ::testing::TestWithParam<RoundingCase> {};

TEST_P(CorrectRounding, GivesTheNearestDouble) { EXPECT_EQ(TextToNumber(GetParam().text), GetParam().expected); }

std::string digitsWithTail(const std::string& head, std::size_t zeros, const std::string& tail) {
    return head + std::string(zeros, '0') + tail;
}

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
    const std::string saved = previous ? previous : "C";
    const char* candidates[] = {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "de_DE"};
    bool switched = false;
    for (const char* name : candidates) switched = switched || std::setlocale(LC_NUMERIC, name) != nullptr;
    if (!switched) GTEST_SKIP() << "no locale with a decimal comma is installed";
    const double withPoint = TextToNumber("1.5");
    const double withComma = TextToNumber("1,5");
    std::setlocale(LC_NUMERIC, saved.c_str());
    EXPECT_EQ(withPoint, 1.5);
    EXPECT_EQ(withComma, 1.0);
}

struct FoldCase {
    Text text;
    Text folded;
};

class FullWidthFolding : public ::testing::TestWithParam<FoldCase> {};

TEST_P(FullWidthFolding, Folds) { EXPECT_EQ(foldFullWidth(GetParam().text), GetParam().folded); }

INSTANTIATE_TEST_SUITE_P(
    Pairs, FullWidthFolding,
    ::testing::Values(FoldCase{"", ""}, FoldCase{"a1 .", "a1 ."}, FoldCase{"\xA3\xA1", "!"},
                      FoldCase{"\xA3\xB0\xA3\xB9", "09"}, FoldCase{"\xA3\xFE", "~"},
                      FoldCase{"\xA3\xA0", "\xA3\xA0"}, FoldCase{"\xA3\xFF", "\xA3\xFF"},
                      FoldCase{"\xA1\xA1", " "}, FoldCase{"\xA1\xAB", "~"}, FoldCase{"\xA1\xEE", "*"},
                      FoldCase{"\xA1\xEF", "*"}, FoldCase{"\xA1\xA2", "\xA1\xA2"},
                      FoldCase{"\xB5\xE3", "\xB5\xE3"},  // 点 is copied as it stands
                      FoldCase{"7\xA3", "7"}, FoldCase{"\xA3", ""},
                      // A lead byte takes whatever byte follows, even an ASCII one.
                      FoldCase{"\x81" "5", "\x81" "5"}, FoldCase{"\xA3\xA3\xB1", "#"}));

TEST(FoldingBeforeParsing, ALeadByteSwallowsTheDigitAfterIt) {
    EXPECT_EQ(TextToNumber("\x81" "5"), 0.0);
    EXPECT_EQ(TextToNumber("4\x81" "5"), 4.0);
}

TEST(FoldingBeforeParsing, EveryFullWidthAsciiFormFolds) {
    for (int second = 0xA1; second <= 0xFE; ++second) {
        const Text pair{'\xA3', static_cast<char>(second)};
        EXPECT_EQ(foldFullWidth(pair), Text(1, static_cast<char>(second - 0x80))) << "second byte " << second;
    }
}

struct CountCase {
    double number;
    std::int32_t count;
};

class Counts : public ::testing::TestWithParam<CountCase> {};

TEST_P(Counts, TruncateAndWrap) { EXPECT_EQ(NumberToCount(GetParam().number), GetParam().count); }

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

TEST(HoldsNumber, TellsANumberFromATextWithoutDigits) {
    for (const char* text : {"0", " 12abc", "-3", ".5", "\xA3\xB5", "\xA1\xA1" "30", "1e"})
        EXPECT_TRUE(holdsNumber(text)) << text;
    for (const char* text : {"", "abc", " ", "-", ".", "e5", "x10", "+."})
        EXPECT_FALSE(holdsNumber(text)) << text;
}

}  // namespace
}  // namespace punctavo
