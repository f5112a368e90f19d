/*
 * Checks the pixel surface that text is drawn on: its background fill, single and row-wise reads,
 * line breaking, clipping and change notices. The fake font paints each character as a solid box,
 * so the tests find the text by looking for black pixels at computed places. Most tests clear the
 * surface, write at a given position, and then read pixels back. The extreme coordinates check
 * that position sums do not overflow and that nothing is drawn or reported for areas outside.
 */
#include "engine/draw_surface.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ostream>
#include <set>
#include <vector>

#include "fake_font.h"

namespace punctavo {
namespace {

using ::testing::ElementsAre;
using testing::FakeFont;

constexpr Colour kFace = 0x00C8D0D4;
constexpr std::int32_t kCell = 10;
constexpr std::int32_t kAdvance = 6;

class DrawSurfaceTest : public ::testing::Test {
protected:
    DrawSurface makeSurface(Colour background = kButtonFaceColour) {
        return DrawSurface(DrawSurface::kPanelWidth, DrawSurface::kPanelHeight, background, kBlack,
                           [this] { return buttonFace; }, std::make_shared<FakeFont>(kCell, kAdvance));
    }
    std::vector<Colour> pixels() const {
        return std::vector<Colour>(surface.pixels(), surface.pixels() + surface.width() * surface.height());
    }
    // The tops of the black runs in one pixel column.
    std::vector<std::int32_t> inkTops(std::int32_t x) const {
        std::vector<std::int32_t> tops;
        for (std::int32_t y = 0; y < surface.height(); ++y) {
            // A run starts where a pixel is black and the one above it is not, or at the top edge.
            // Boxes of neighbouring lines count separately only because the line step leaves a gap
            // between them.
            if (surface.readPixel(x, y) == kBlack && (y == 0 || surface.readPixel(x, y - 1) != kBlack))
                tops.push_back(y);
        }
        return tops;
    }

    // Has to stay above surface: members are initialised in order, and building the surface
    // already fills it with this colour.
    Colour buttonFace = kFace;
    DrawSurface surface = makeSurface();
};

struct PointCase {
    std::int32_t x, y;
    Colour expected;
};

class ClearedReads : public DrawSurfaceTest, public ::testing::WithParamInterface<PointCase> {};

TEST_P(ClearedReads, GiveTheButtonFaceInsideAndAllOnesOutside) {
    surface.clear();
    EXPECT_EQ(surface.readPixel(GetParam().x, GetParam().y), GetParam().expected);
}

// The panel is 270 by 78, so (269,77) is the last pixel inside and the next column or row is
// already outside.
INSTANTIATE_TEST_SUITE_P(Points, ClearedReads,
                         ::testing::Values(PointCase{0, 0, kFace}, PointCase{269, 77, kFace},
                                           PointCase{270, 0, kOutsideColour}, PointCase{0, 78, kOutsideColour},
                                           PointCase{-1, 5, kOutsideColour},
                                           PointCase{INT32_MIN, INT32_MAX, kOutsideColour}));

struct SpanCase {
    std::int32_t x, y, count;
};

void PrintTo(const SpanCase& c, std::ostream* os) { *os << c.count << " pixels from (" << c.x << ", " << c.y << ")"; }

class RowReads : public DrawSurfaceTest, public ::testing::WithParamInterface<SpanCase> {};

TEST_P(RowReads, GiveWhatPixelReadsGive) {
    surface.writeText(3, 1, "Ab");
    const SpanCase& c = GetParam();
    // Filled with black first, so an entry that readPixels left untouched would differ from the
    // background or outside colour expected there.
    std::vector<Colour> read(static_cast<std::size_t>(c.count), kBlack);
    surface.readPixels(c.x, c.y, read);
    std::vector<Colour> expected;
    for (std::int32_t i = 0; i < c.count; ++i) expected.push_back(surface.readPixel(c.x + i, c.y));
    EXPECT_EQ(read, expected);
}

// The spans start left of the surface, run past its right edge or miss it entirely. The one from
// INT32_MAX - 9 ends exactly at INT32_MAX, so the loop's c.x + i stays in range.
INSTANTIATE_TEST_SUITE_P(Spans, RowReads,
                         ::testing::Values(SpanCase{1, 1, 50}, SpanCase{0, 4, 270}, SpanCase{-5, 2, 20},
                                           SpanCase{260, 3, 4096}, SpanCase{300, 3, 10}, SpanCase{1, 78, 10},
                                           SpanCase{1, -1, 10}, SpanCase{INT32_MAX - 9, 1, 10},
                                           SpanCase{INT32_MIN, 1, 10}, SpanCase{5, 5, 0}));

TEST_F(DrawSurfaceTest, StartsInTheBackgroundColour) {
    EXPECT_EQ(pixels(), std::vector<Colour>(270 * 78, kFace));
}

// The special background value must not be turned into a colour once and kept. After the second
// change, only the refilled pixel takes the new colour.
TEST_F(DrawSurfaceTest, TheButtonFaceIsLookedUpAtEveryFill) {
    buttonFace = kBlack;  // a high-contrast scheme
    surface.clear();
    EXPECT_EQ(pixels(), std::vector<Colour>(270 * 78, kBlack));
    buttonFace = 0x00FFFFFF;
    surface.fillBackground({0, 0, 1, 1});
    EXPECT_EQ(surface.readPixel(0, 0), 0x00FFFFFFu);
    EXPECT_EQ(surface.readPixel(1, 0), kBlack);
}

TEST_F(DrawSurfaceTest, AnyOtherBackgroundIsTheColourItself) {
    surface = makeSurface(0x00123456);
    surface.clear();
    EXPECT_EQ(surface.readPixel(5, 5), 0x00123456u);
}

// An empty text must not even notify the listener.
TEST_F(DrawSurfaceTest, AnEmptyTextChangesNothing) {
    surface.clear();
    int changes = 0;
    surface.setChangeListener([&](const PixelRect&) { ++changes; });
    surface.writeText(3, 1, "");
    EXPECT_EQ(pixels(), std::vector<Colour>(270 * 78, kFace));
    EXPECT_EQ(changes, 0);
}

// Exact black matters because the composer takes only the value zero as ink; a blended edge pixel
// would be lost as background.
TEST_F(DrawSurfaceTest, OnlyGlyphPixelsChangeAndTheyAreExactlyBlack) {
    surface.clear();
    surface.writeText(3, 1, "AB");
    const std::vector<Colour> after = pixels();
    EXPECT_EQ(std::set<Colour>(after.begin(), after.end()), (std::set<Colour>{kBlack, kFace}));
    EXPECT_EQ(surface.readPixel(3, 1), kBlack);
    EXPECT_EQ(surface.readPixel(2, 1), kFace);
    EXPECT_EQ(surface.readPixel(3, 0), kFace);
}

struct LinesCase {
    Text text;
    std::vector<std::int32_t> tops;
};

class LineTops : public DrawSurfaceTest, public ::testing::WithParamInterface<LinesCase> {};

TEST_P(LineTops, FollowTheBreaks) {
    surface.clear();
    surface.writeText(3, 1, GetParam().text);
    EXPECT_EQ(inkTops(3), GetParam().tops);
}

// The next line's top is the cell height plus two pixels further down, so tops fall at 1, 13 and
// 25.
constexpr std::int32_t kStep = kCell + 2;
// CR LF is one break, but LF CR is two, as are two equal breaks in a row. A leading break moves
// the first ink down one step.
INSTANTIATE_TEST_SUITE_P(
    Breaks, LineTops,
    ::testing::Values(LinesCase{"A", {1}}, LinesCase{"A\r\nB", {1, 1 + kStep}}, LinesCase{"A\rB", {1, 1 + kStep}},
                      LinesCase{"A\nB", {1, 1 + kStep}}, LinesCase{"A\r\rB", {1, 1 + 2 * kStep}},
                      LinesCase{"A\n\nB", {1, 1 + 2 * kStep}}, LinesCase{"A\n\rB", {1, 1 + 2 * kStep}},
                      LinesCase{"\r\nB", {1 + kStep}}, LinesCase{"A\r\nB\r\nC", {1, 1 + kStep, 1 + 2 * kStep}}));

class TrailingBreak : public DrawSurfaceTest, public ::testing::WithParamInterface<Text> {};

// A break at the very end adds no ink and moves nothing that was drawn before it.
TEST_P(TrailingBreak, DrawsTheSameAsWithoutIt) {
    surface.clear();
    surface.writeText(3, 1, "AB\r\nC");
    const auto without = pixels();
    surface.clear();
    surface.writeText(3, 1, "AB\r\nC" + GetParam());
    EXPECT_EQ(pixels(), without);
}

INSTANTIATE_TEST_SUITE_P(Breaks, TrailingBreak, ::testing::Values("\r\n", "\r", "\n"));

TEST_F(DrawSurfaceTest, EveryLineStartsAtTheSameX) {
    surface.clear();
    surface.writeText(3, 1, "CCC\nA\r\nBB");
    for (std::int32_t top : {1, 1 + kStep, 1 + 2 * kStep}) {
        EXPECT_EQ(surface.readPixel(2, top), kFace) << top;
        EXPECT_EQ(surface.readPixel(3, top), kBlack) << top;
    }
    // The middle line has one box, at x 3 to 7. Its second character would start at 9, so that
    // pixel must be background.
    EXPECT_EQ(surface.readPixel(3 + kAdvance, 1 + kStep), kFace);  // the one-character line ends there
}

TEST_F(DrawSurfaceTest, TextIsDecodedFromUtf8) {
    surface.clear();
    surface.writeText(0, 0, "点");  // one character, one box
    EXPECT_EQ(surface.readPixel(0, 0), kBlack);
    // If the three UTF-8 bytes were taken as three characters, a second box would begin here.
    EXPECT_EQ(surface.readPixel(kAdvance, 0), kFace);
}

struct PositionCase {
    std::int32_t x, y;
};

class FarPositions : public DrawSurfaceTest, public ::testing::WithParamInterface<PositionCase> {};

// Checks that a huge text at extreme positions leaves only the two expected colours. It makes no
// claim about where the ink falls.
TEST_P(FarPositions, DrawOnlyWhatFallsInside) {
    surface.clear();
    Text manyLines;
    for (int i = 0; i < 100000; ++i) manyLines += "W\r\n";
    surface.writeText(GetParam().x, GetParam().y, manyLines + "long last line");
    for (std::int32_t y = 0; y < surface.height(); ++y) {
        for (std::int32_t x = 0; x < surface.width(); ++x) {
            const Colour c = surface.readPixel(x, y);
            ASSERT_TRUE(c == kFace || c == kBlack);
        }
    }
}

// At y = -1200000, the 100000 lines of 12 pixels each end just above the surface, and the unbroken
// last line lands at 0. At INT32_MAX - 5, a cell height added to y would overflow 32 bits.
INSTANTIATE_TEST_SUITE_P(Positions, FarPositions,
                         ::testing::Values(PositionCase{3, 1}, PositionCase{260, 70}, PositionCase{-1000, -1000},
                                           PositionCase{INT32_MAX, INT32_MAX}, PositionCase{INT32_MIN, INT32_MIN},
                                           PositionCase{0, INT32_MAX - 5}, PositionCase{0, -1200000}));

TEST_F(DrawSurfaceTest, ManyLinesFromFarAboveStillReachTheSurface) {
    surface.clear();
    Text manyLines;
    for (int i = 0; i < 100000; ++i) manyLines += "W\n";
    // The last W is line index 99999, so its top is -99999 * 12 + 99999 * 12 = 0. Lines above the
    // surface must be passed over without losing count.
    surface.writeText(0, -99999 * kStep, manyLines);  // the last line lands at the top
    EXPECT_THAT(inkTops(0), ElementsAre(0));
}

TEST_F(DrawSurfaceTest, FillBackgroundKeepsToTheSurface) {
    surface.clear();
    // 60 boxes of 6 pixels reach past the right edge, which gives a band of ink along the top for
    // the fill to cut into.
    surface.writeText(0, 0, Text(60, 'X'));
    std::vector<PixelRect> changes;
    surface.setChangeListener([&](const PixelRect& area) { changes.push_back(area); });
    // The area spans x from -5 to 2 and y from -5 to 1, so the part inside is 3 wide and 2 high.
    // The listener must get this clipped area, not the one asked for.
    surface.fillBackground({-5, -5, 8, 7});
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].x, 0);
    EXPECT_EQ(changes[0].y, 0);
    EXPECT_EQ(changes[0].width, 3);
    EXPECT_EQ(changes[0].height, 2);
    EXPECT_EQ(surface.readPixel(2, 1), kFace);
    EXPECT_EQ(surface.readPixel(3, 1), kBlack);
    EXPECT_EQ(surface.readPixel(2, 2), kBlack);

    // Origin plus size exceeds 32 bits here, and the next area has a negative width. Neither
    // covers a pixel, so the listener stays quiet.
    surface.fillBackground({INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX});
    surface.fillBackground({5, 5, -3, 4});
    EXPECT_EQ(changes.size(), 1u);
    surface.fillBackground({INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX});
    EXPECT_EQ(changes.size(), 1u);  // ends at -1 on both axes
    // Starts just outside but covers the whole panel, so all remaining ink is gone.
    surface.fillBackground({-1, -1, INT32_MAX, INT32_MAX});
    EXPECT_EQ(pixels(), std::vector<Colour>(270 * 78, kFace));
}

TEST_F(DrawSurfaceTest, ListenerHearsClearAndWrite) {
    int changes = 0;
    surface.setChangeListener([&](const PixelRect&) { ++changes; });
    surface.clear();
    surface.writeText(3, 1, "A");
    EXPECT_EQ(changes, 2);
}

TEST_F(DrawSurfaceTest, ANewFontChangesNoPixelAndAppliesToTheNextWrite) {
    surface.clear();
    surface.writeText(3, 1, "A");
    const auto before = pixels();
    surface.setFont(std::make_shared<FakeFont>(20, 12));
    EXPECT_EQ(pixels(), before);
    surface.writeText(3, 1, "A\nA");
    // The new cell height of 20 gives a step of 22. The old 10-pixel box at the same place lies
    // under the new one and adds no run of its own.
    EXPECT_THAT(inkTops(3), ElementsAre(1, 1 + 22));
}

}  // namespace
}  // namespace punctavo
