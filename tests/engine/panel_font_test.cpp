/*
 * Checks how a PanelFont stores its values: a face name in a fixed field, heights converted from
 * and to points, and fonts returned with a few members changed. Each table of cases runs through
 * one parameterised test, so a new case needs only a new row. The write tests change a copy's
 * members directly and compare whole fonts, which catches a stray change as well as a missing one.
 * Extreme 32-bit inputs show that results saturate or wrap.
 */
#include "engine/panel_font.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>

namespace punctavo {
namespace {

constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

// The fill constructor of std::string repeats a single byte, so a character of several UTF-8 bytes
// has to be appended whole. A count of zero or less gives an empty string.
std::string repeated(const std::string& text, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) out += text;
    return out;
}

TEST(PanelFont, FaceNameHoldsAtMost31BytesAndEndsAtTheFirstNul) {
    PanelFont font;
    font.setFaceName(Text(40, 'y'));
    EXPECT_EQ(font.faceNameText(), Text(31, 'y'));
    EXPECT_EQ(font.faceName[31], 0);
    // Written over a 31-byte name, the short one must leave zeros behind it, not old letters;
    // bytes 2 and 30 are the first and last that held one.
    font.setFaceName("ab");
    EXPECT_EQ(font.faceName[2], 0);
    EXPECT_EQ(font.faceName[30], 0);
}

struct ConversionCase {
    // In the unit the tested function takes: points, tenths of a point or a height in pixels.
    std::int32_t value;
    std::int32_t dpi;
    std::int32_t expected;
};

class PointsToHeight : public ::testing::TestWithParam<ConversionCase> {};
TEST_P(PointsToHeight, RoundsHalvesAwayFromZero) {
    EXPECT_EQ(pointsToHeight(GetParam().value, GetParam().dpi), GetParam().expected);
}
// A height is minus points times dpi over 72: 11 at 96 dpi is 14.67, so -15. Results beyond 32
// bits stop at the range's ends: kMin at 72 dpi would give 2147483648, one more than kMax, so kMax
// is expected.
INSTANTIATE_TEST_SUITE_P(
    Values, PointsToHeight,
    ::testing::Values(ConversionCase{9, 96, -12}, ConversionCase{10, 96, -13}, ConversionCase{11, 96, -15},
                      ConversionCase{12, 96, -16}, ConversionCase{0, 96, 0}, ConversionCase{10, 72, -10},
                      ConversionCase{3, 12, -1},  // -0.5 rounds to -1
                      ConversionCase{-3, 12, 1}, ConversionCase{12, 120, -20},
                      ConversionCase{12, 0, -16},  // no usable resolution: a standard display's
                      ConversionCase{kMax, kMax, kMin}, ConversionCase{kMin, kMax, kMax},
                      ConversionCase{kMax, 72, -kMax}, ConversionCase{kMin, 72, kMax}));

class HeightToPoints : public ::testing::TestWithParam<ConversionCase> {};
TEST_P(HeightToPoints, RoundsHalvesAwayFromZero) {
    EXPECT_EQ(heightToPoints(GetParam().value, GetParam().dpi), GetParam().expected);
}
// The height's sign is ignored, so -16 and 16 both give 12 points at 96 dpi. The exact halves are
// 1 at 144 dpi (0.5, to 1) and -14 at 96 dpi (10.5, to 11). A negative dpi counts as 96.
INSTANTIATE_TEST_SUITE_P(
    Values, HeightToPoints,
    ::testing::Values(ConversionCase{-12, 96, 9}, ConversionCase{-13, 96, 10}, ConversionCase{-16, 96, 12},
                      ConversionCase{16, 96, 12}, ConversionCase{0, 96, 0}, ConversionCase{1, 144, 1},
                      ConversionCase{-14, 96, 11}, ConversionCase{kMin, 1, kMax}, ConversionCase{kMin, kMax, 72},
                      ConversionCase{-16, -5, 12}));

// Sizes in tenths of a point follow the same rule: exact halves go away from
// zero, where arithmetic in doubles would round 33.3 points at 120 dpi (55.5
// pixels) down.
class TenthPointsToHeight : public ::testing::TestWithParam<ConversionCase> {};
TEST_P(TenthPointsToHeight, RoundsHalvesAwayFromZero) {
    EXPECT_EQ(tenthPointsToHeight(GetParam().value, GetParam().dpi), GetParam().expected);
}
// The divisor is 720 here: 7 tenths at 360 dpi is 3.5 pixels, so -4.
INSTANTIATE_TEST_SUITE_P(
    Values, TenthPointsToHeight,
    ::testing::Values(ConversionCase{105, 96, -14}, ConversionCase{120, 96, -16}, ConversionCase{0, 96, 0},
                      ConversionCase{333, 120, -56}, ConversionCase{7, 360, -4}, ConversionCase{-105, 96, 14},
                      ConversionCase{120, 0, -16}, ConversionCase{kMax, kMax, kMin}, ConversionCase{kMin, kMax, kMax}));

struct FaceNameCase {
    std::string utf8;
    bool fits;
};

class FaceNameFits : public ::testing::TestWithParam<FaceNameCase> {};
TEST_P(FaceNameFits, WhenCodePage936HoldsItInThe31Bytes) {
    EXPECT_EQ(faceNameFits(GetParam().utf8), GetParam().fits) << GetParam().utf8;
}
// The limit counts code page 936 bytes, not characters or UTF-8 bytes. Text the code page cannot
// express, malformed UTF-8 and the empty name fail whatever their length.
INSTANTIATE_TEST_SUITE_P(
    Names, FaceNameFits,
    ::testing::Values(FaceNameCase{"DejaVu Sans", true}, FaceNameCase{"文泉驿正黑", true},
                      FaceNameCase{std::string(31, 'a'), true}, FaceNameCase{std::string(32, 'a'), false},
                      FaceNameCase{repeated("字", 15) + "a", true},  // two bytes each: 31
                      FaceNameCase{repeated("字", 16), false}, FaceNameCase{"Emoji 😀", false},
                      FaceNameCase{"ไทย", false}, FaceNameCase{"\xFF", false}, FaceNameCase{"", false}));

struct WriteCase {
    // Ends the generated test name, so it must be unique in the table and hold only letters,
    // digits and underscores.
    const char* name;
    std::function<PanelFont(PanelFont)> write;
    std::function<void(PanelFont&)> expectedChange;
};

class FieldWrites : public ::testing::TestWithParam<WriteCase> {};

// Each write changes exactly the members it names; everything else survives.
TEST_P(FieldWrites, ChangeOnlyTheirMembers) {
    PanelFont form;  // the form's font: width 0, character set 134, empty face
    PanelFont expected = form;
    GetParam().expectedChange(expected);
    EXPECT_EQ(GetParam().write(form), expected);
}

// Angles wrap into 0 to 3599: kMin leaves -848 after division by 3600, and adding 3600 gives 2752.
// A negative size gives height 0, although pointsToHeight alone makes negative points a positive
// height. A name that is too long is replaced by the default Song name, where setFaceName alone
// would cut it to 31 bytes.
INSTANTIATE_TEST_SUITE_P(
    FontSpec, FieldWrites,
    ::testing::Values(
        WriteCase{"angleMinus1", [](PanelFont f) { return withAngle(f, -1); },
                  [](PanelFont& f) { f.escapement = f.orientation = 3599; }},
        WriteCase{"angle3600", [](PanelFont f) { return withAngle(f, 3600); },
                  [](PanelFont& f) { f.escapement = f.orientation = 0; }},
        WriteCase{"angle7250", [](PanelFont f) { return withAngle(f, 7250); },
                  [](PanelFont& f) { f.escapement = f.orientation = 50; }},
        WriteCase{"angleMin", [](PanelFont f) { return withAngle(f, kMin); },
                  [](PanelFont& f) { f.escapement = f.orientation = 2752; }},
        WriteCase{"angleMax", [](PanelFont f) { return withAngle(f, kMax); },
                  [](PanelFont& f) { f.escapement = f.orientation = 847; }},
        WriteCase{"boldTrue", [](PanelFont f) { return withBold(f, true); }, [](PanelFont& f) { f.weight = 700; }},
        WriteCase{"boldFalse", [](PanelFont f) { return withBold(f, false); }, [](PanelFont& f) { f.weight = 0; }},
        WriteCase{"italic", [](PanelFont f) { return withItalic(f, true); }, [](PanelFont& f) { f.italic = 1; }},
        WriteCase{"strikeout", [](PanelFont f) { return withStrikeout(f, true); },
                  [](PanelFont& f) { f.strikeout = 1; }},
        WriteCase{"underline", [](PanelFont f) { return withUnderline(f, true); },
                  [](PanelFont& f) { f.underline = 1; }},
        WriteCase{"size9", [](PanelFont f) { return withSize(f, 9, 96); }, [](PanelFont& f) { f.height = -12; }},
        WriteCase{"size0", [](PanelFont f) { return withSize(f, 0, 96); }, [](PanelFont& f) { f.height = 0; }},
        WriteCase{"sizeNegative", [](PanelFont f) { return withSize(f, -10, 96); },
                  [](PanelFont& f) { f.height = 0; }},
        WriteCase{"sizeMin", [](PanelFont f) { return withSize(f, kMin, 96); }, [](PanelFont& f) { f.height = 0; }},
        WriteCase{"name31", [](PanelFont f) { return withName(f, Text(31, 'n')); },
                  [](PanelFont& f) { f.setFaceName(Text(31, 'n')); }},
        WriteCase{"name32", [](PanelFont f) { return withName(f, Text(32, 'n')); },
                  [](PanelFont& f) { f.setFaceName(kDefaultSongFaceName); }},
        WriteCase{"nameEmpty", [](PanelFont f) { return withName(f, ""); },
                  [](PanelFont& f) { f.setFaceName(kDefaultSongFaceName); }}),
    [](const auto& info) { return std::string(info.param.name); });

// The table above only turns these on; starting from 1 shows that false is written too.
TEST(FieldWrites, ItalicStrikeoutAndUnderlineCanBeTurnedOff) {
    PanelFont font;
    font.italic = font.strikeout = font.underline = 1;
    font = withUnderline(withStrikeout(withItalic(font, false), false), false);
    EXPECT_EQ(font.italic, 0);
    EXPECT_EQ(font.strikeout, 0);
    EXPECT_EQ(font.underline, 0);
}

TEST(FieldWrites, AShorterNameClearsTheRestOfTheField) {
    const PanelFont font = withName(withName(PanelFont{}, Text(20, 'L')), "Ab");
    EXPECT_EQ(font.faceNameText(), "Ab");
    // The right-hand font never held the 20 letters, so equality means the longer name left no
    // trace.
    EXPECT_EQ(font, withName(PanelFont{}, "Ab"));
}

}  // namespace
}  // namespace punctavo
