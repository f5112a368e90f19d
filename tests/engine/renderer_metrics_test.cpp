// Cell heights and advances for the stored height and width.
#include <gtest/gtest.h>

#include <climits>

#include "renderer_canvas.h"

namespace punctavo::renderer_test {
namespace {

constexpr std::u32string_view kLatinText = U"Dot matrix";

TEST(RendererCellHeight, IsPositiveAndStableForTheFormsHeight) {
    const auto first = build(panelFont(-14))->cellHeight();
    EXPECT_GT(first, 0);
    // A negative height asks for the height of the characters, and the cell around them can be no
    // smaller than that.
    EXPECT_GE(first, 14);
    EXPECT_EQ(build(panelFont(-14))->cellHeight(), first);
}

TEST(RendererCellHeight, GrowsWithTheCharacterHeight) {
    // Starting at zero makes the first comparison check that the smallest cell is positive. After
    // that each cell has to be strictly taller than the one before, so the heights must stay
    // listed by growing size.
    std::int32_t previous = 0;
    for (std::int32_t height : {-6, -11, -14, -16, -20, -32, -64, -120}) {
        const auto cell = build(panelFont(height))->cellHeight();
        EXPECT_GE(cell, -height) << "height " << height;
        EXPECT_GT(cell, previous) << "height " << height;
        previous = cell;
    }
}

TEST(RendererCellHeight, ZeroHeightIsTheDefaultCharacterHeight) {
    EXPECT_EQ(build(panelFont(0))->cellHeight(), build(panelFont(-kDefaultCharacterHeight))->cellHeight());
    EXPECT_EQ(build(panelFont(0))->lineAdvance(kLatinText),
              build(panelFont(-kDefaultCharacterHeight))->lineAdvance(kLatinText));
}

class PositiveHeight : public testing::TestWithParam<std::int32_t> {};

// A positive height asks for the cell itself, unlike the negative ones above. One pixel of
// rounding is allowed, so 14 may give 13, 14 or 15.
TEST_P(PositiveHeight, IsTheCellHeight) {
    const std::int32_t height = GetParam();
    EXPECT_NEAR(build(panelFont(height))->cellHeight(), height, 1);
}

INSTANTIATE_TEST_SUITE_P(Heights, PositiveHeight, testing::Values(8, 12, 14, 16, 20, 30, 50, 100));

TEST(RendererWidth, ScalesGlyphsHorizontally) {
    PanelFont font = panelFont(-14);
    const auto natural = build(font)->lineAdvance(kLatinText);
    font.width = 3;
    const auto narrow = build(font)->lineAdvance(kLatinText);
    font.width = 20;
    const auto wide = build(font)->lineAdvance(kLatinText);
    // The sign of the width carries no meaning: -20 has to advance exactly as far as 20.
    font.width = -20;
    const auto negativeWide = build(font)->lineAdvance(kLatinText);

    EXPECT_LT(narrow, natural);
    EXPECT_GT(wide, natural);
    EXPECT_EQ(negativeWide, wide);
}

TEST(RendererAdvance, GrowsWithTheTextAndWithBold) {
    PanelFont font = panelFont();
    const auto one = build(font)->lineAdvance(U"点");
    EXPECT_GT(one, 0);
    // The advance is a plain sum for a repeated character, with no spacing or rounding added
    // between the two.
    EXPECT_EQ(build(font)->lineAdvance(U"点点"), 2 * one);
    font.weight = 700;
    EXPECT_GT(build(font)->lineAdvance(U"点"), one);
}

TEST(RendererAdvance, MatchesTheInkOfAnUnderline) {
    PanelFont font = panelFont();
    font.underline = 1;
    const TestCanvas canvas = drawn(font, kLatinText, 0, 1);
    const auto advance = build(font)->lineAdvance(kLatinText);
    // None of the letters in kLatinText reaches below the baseline, so the lowest row with ink
    // belongs to the underline. Its unbroken run has to be as long as the advance, which covers
    // the space between the words too.
    const auto bottom = canvas.inkBox().bottom;
    EXPECT_EQ(canvas.longestRun(bottom), advance);
}

// Out-of-range sizes build a usable font; glyph sizes are bounded.
TEST(RendererExtremes, AnyHeightAndWidthBuildAndDraw) {
    // INT32_MIN has no positive counterpart in 32 bits, so negating it would overflow, while
    // INT32_MIN + 1 is the lowest value that can be negated. Both are tried with four widths each.
    for (std::int32_t height : {INT32_MIN, INT32_MIN + 1, -100000, 100000, INT32_MAX}) {
        for (std::int32_t width : {0, INT32_MIN, 1, INT32_MAX}) {
            PanelFont font = panelFont(height);
            font.width = width;
            const auto drawing = build(font);
            EXPECT_GT(drawing->cellHeight(), 0);
            TestCanvas canvas;
            drawing->drawLine(canvas.canvas(), 3, 1, U"点A", kBlack);
            EXPECT_TRUE(canvas.guardsIntact());
            EXPECT_TRUE(canvas.onlyInkAndBackground());
        }
    }
}

}  // namespace
}  // namespace punctavo::renderer_test
