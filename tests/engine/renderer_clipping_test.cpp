// Lines partly or wholly off the canvas, at extreme positions and of extreme
// length: drawn without overflow, nothing written outside the canvas.
#include <gtest/gtest.h>

#include <climits>

#include "renderer_canvas.h"

namespace punctavo::renderer_test {
namespace {

// The line's reference point and its turn about that point, in tenths of a degree
// counterclockwise: 900 runs up the canvas.
struct Placement {
    std::int32_t x, y, escapement;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in Placement's namespace;
// without it a failure would show raw bytes.
void PrintTo(const Placement& c, std::ostream* out) {
    *out << "(" << c.x << ", " << c.y << ") turned " << c.escapement;
}

class OffCanvas : public testing::TestWithParam<Placement> {};

TEST_P(OffCanvas, DrawsNothingAndWritesNothingOutside) {
    const auto [x, y, escapement] = GetParam();
    PanelFont font = panelFont();
    font.escapement = escapement;
    // The two bands are drawn besides the glyphs, so they have to be clipped as well.
    font.underline = 1;
    font.strikeout = 1;
    const TestCanvas canvas = drawn(font, U"点阵文字 Dot matrix", x, y);
    EXPECT_EQ(canvas.inkCount(), 0);
    EXPECT_TRUE(canvas.guardsIntact());
}

// At INT32_MAX - 5 the start fits 32 bits but the end of an unturned line does not. Of the turned
// lines starting at -1000, one runs further left (1800) and the other runs down (2700) but is too
// short to reach row 0.
INSTANTIATE_TEST_SUITE_P(
    Positions, OffCanvas,
    testing::Values(Placement{-1000, -1000, 0}, Placement{INT32_MAX - 5, 0, 0}, Placement{0, INT32_MAX, 0},
                    Placement{INT32_MIN, INT32_MIN, 0}, Placement{INT32_MIN, 10, 0},
                    Placement{INT32_MAX, INT32_MAX, 900}, Placement{INT32_MIN, INT32_MAX, 1800},
                    Placement{INT32_MAX - 5, 0, 450}, Placement{100, -1000, 2700}, Placement{-1000, 40, 1800}));

TEST(RendererClipping, LineAcrossTheEdgesDrawsOnlyWhatFallsInside) {
    for (const auto& [x, y] : {std::pair{-20, -5}, std::pair{250, 70}, std::pair{-7, 70}}) {
        PanelFont font = panelFont(-24);
        font.underline = 1;
        const TestCanvas canvas = drawn(font, U"点阵文字 Dot matrix", x, y);
        EXPECT_GT(canvas.inkCount(), 0) << x << "," << y;
        EXPECT_TRUE(canvas.guardsIntact());
    }
}

class LongLine : public testing::TestWithParam<Placement> {};

// A hundred thousand characters: only the part that reaches the canvas is drawn.
TEST_P(LongLine, DrawsWithinTheCanvas) {
    const auto [x, y, escapement] = GetParam();
    std::u32string line;
    for (int i = 0; i < 10000; ++i) line += U"点阵Ab矩阵 xyz";
    ASSERT_EQ(line.size(), 100000u);
    PanelFont font = panelFont();
    font.escapement = escapement;
    font.underline = 1;
    const TestCanvas canvas = drawn(font, line, x, y);
    EXPECT_GT(canvas.inkCount(), 0);
    EXPECT_TRUE(canvas.guardsIntact());
    EXPECT_TRUE(canvas.onlyInkAndBackground());
}

// Each line must reach the canvas to leave ink: from -500000 its 100000 characters need more than
// 5 pixels each on average. At 3300 it drops about 0.58 rows per column, so from (-500, -400) it
// meets row 0 near column 193.
INSTANTIATE_TEST_SUITE_P(Placements, LongLine,
                         testing::Values(Placement{3, 1, 0}, Placement{-500000, 1, 0}, Placement{100, 77, 900},
                                         Placement{260, 40, 1800}, Placement{-500, -400, 3300}));

TEST(RendererClipping, LongLineAdvanceDoesNotOverflow) {
    const std::u32string line(100000, U'点');
    const auto one = build(panelFont())->lineAdvance(U"点");
    // Exact equality needs the same whole-pixel advance for each repeat, with no rounding or
    // spacing that depends on the line's length.
    EXPECT_EQ(build(panelFont())->lineAdvance(line), one * 100000);
}

TEST(RendererClipping, EmptyOrMissingCanvasIsLeftAlone) {
    const auto font = build(panelFont());
    PixelCanvas none;
    font->drawLine(none, 0, 0, U"点阵", kBlack);
    Colour pixel = kBackground;
    // The pointer is valid but a height of 0 leaves no pixels, so the size alone must stop the
    // drawing.
    PixelCanvas flat{&pixel, 1, 0};
    font->drawLine(flat, 0, 0, U"点阵", kBlack);
    EXPECT_EQ(pixel, kBackground);
}

}  // namespace
}  // namespace punctavo::renderer_test
