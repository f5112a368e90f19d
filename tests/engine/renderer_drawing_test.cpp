// What drawn lines look like: exact ink only, bold, underline, strikeout,
// rotation, fallback faces and characters no face has.
#include <gtest/gtest.h>

#include "renderer_canvas.h"

namespace punctavo::renderer_test {
namespace {

constexpr std::u32string_view kMixedText = U"点阵文字转换 Dot matrix Ab";
constexpr std::u32string_view kLatinWord = U"Dotmatrix";

PanelFont styled(std::int32_t weight, std::uint8_t italic, std::int32_t escapement) {
    PanelFont font = panelFont();
    font.weight = weight;
    font.italic = italic;
    font.escapement = escapement;
    return font;
}

struct StyleCase {
    const char* name;
    PanelFont font;
    std::u32string_view text;
};

void PrintTo(const StyleCase& c, std::ostream* out) { *out << c.name; }

class ExactInk : public testing::TestWithParam<StyleCase> {};

// Without edge smoothing every pixel a glyph touches is exactly the ink colour.
TEST_P(ExactInk, EveryPixelIsBackgroundOrExactlyBlack) {
    const TestCanvas canvas = drawn(GetParam().font, GetParam().text, 3, 30);
    EXPECT_GT(canvas.inkCount(), 50);
    EXPECT_TRUE(canvas.onlyInkAndBackground());
    EXPECT_TRUE(canvas.guardsIntact());
}

TEST_P(ExactInk, LiesWithinTheLinesInkBounds) {
    const TestCanvas canvas = drawn(GetParam().font, GetParam().text, 3, 30);
    const PixelBounds bounds = build(GetParam().font)->inkBounds(3, 30, GetParam().text);
    const InkBox box = canvas.inkBox();
    EXPECT_LE(bounds.left, box.left);
    EXPECT_LE(bounds.top, box.top);
    EXPECT_GT(bounds.right, box.right);
    EXPECT_GT(bounds.bottom, box.bottom);
}

// What the wrap measures a line by, without drawing it.
TEST_P(ExactInk, IsExactlyWhereTheExactInkBoundsSay) {
    // A canvas that holds the whole line, turned or not.
    TestCanvas canvas(1000, 600);
    build(GetParam().font)->drawLine(canvas.canvas(), 50, 400, GetParam().text, kBlack);
    const InkBox box = canvas.inkBox();
    const auto bounds = build(GetParam().font)->exactInkBounds(50, 400, GetParam().text);
    ASSERT_TRUE(bounds.has_value());
    EXPECT_EQ(bounds->left, box.left);
    EXPECT_EQ(bounds->top, box.top);
    EXPECT_EQ(bounds->right, box.right + 1);
    EXPECT_EQ(bounds->bottom, box.bottom + 1);
}

INSTANTIATE_TEST_SUITE_P(
    Styles, ExactInk,
    testing::Values(StyleCase{"Default", panelFont(), kMixedText},
                    StyleCase{"Bold", styled(700, 0, 0), kMixedText},
                    StyleCase{"Italic", styled(400, 1, 0), kMixedText},
                    StyleCase{"BoldItalic", styled(700, 1, 0), kMixedText},
                    StyleCase{"Rotated", styled(400, 0, 300), kMixedText},
                    StyleCase{"Large", panelFont(-40), U"点阵Ab"},
                    StyleCase{"ControlCharacters", panelFont(), U"A\tB\x01" U"C\x7F" U"D"},
                    StyleCase{"Fallback", panelFont(), U"A\u2603B\uFFFDC"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RendererBold, AddsInkFromSemiboldUp) {
    for (std::u32string_view text : {U"点阵文字", U"Dot matrix"}) {
        const auto normal = drawn(styled(400, 0, 0), text).inkCount();
        EXPECT_EQ(drawn(styled(0, 0, 0), text).inkCount(), normal);
        EXPECT_EQ(drawn(styled(599, 0, 0), text).inkCount(), normal);
        EXPECT_GT(drawn(styled(600, 0, 0), text).inkCount(), normal);
        EXPECT_GT(drawn(styled(700, 0, 0), text).inkCount(), normal);
    }
}

TEST(RendererDecoration, UnderlineRunsBelowTheBaselineAcrossTheLine) {
    PanelFont font = panelFont();
    const TestCanvas plain = drawn(font, kLatinWord);  // no descenders: ink ends at the baseline
    font.underline = 1;
    const TestCanvas underlined = drawn(font, kLatinWord);
    const auto advance = build(font)->lineAdvance(kLatinWord);
    const auto cellBottom = 1 + build(font)->cellHeight() - 1;

    std::int32_t underlineRows = 0;
    for (std::int32_t y = plain.inkBox().bottom + 1; y <= cellBottom; ++y) {
        if (underlined.longestRun(y) >= advance - 1) ++underlineRows;
    }
    EXPECT_GE(underlineRows, 1);
    EXPECT_GT(underlined.inkCount(), plain.inkCount());
}

TEST(RendererDecoration, TurnedUnderlineAndStrikeoutLieWithinTheLinesInkBounds) {
    PanelFont font = styled(400, 0, 300);
    font.underline = 1, font.strikeout = 1;
    const InkBox box = drawn(font, U"  ", 3, 30).inkBox();
    const PixelBounds bounds = build(font)->inkBounds(3, 30, U"  ");
    ASSERT_GT(box.width(), 1);
    EXPECT_LE(bounds.left, box.left);
    EXPECT_LE(bounds.top, box.top);
    EXPECT_GT(bounds.right, box.right);
    EXPECT_GT(bounds.bottom, box.bottom);
}

TEST(RendererDecoration, ExactInkBoundsOfABandAreFoundOnlyByDrawing) {
    PanelFont font = panelFont();
    font.underline = 1;
    EXPECT_FALSE(build(font)->exactInkBounds(3, 30, kLatinWord).has_value());
}

TEST(RendererDecoration, StrikeoutRunsThroughTheGlyphs) {
    PanelFont font = panelFont();
    const TestCanvas plain = drawn(font, kLatinWord);
    font.strikeout = 1;
    const TestCanvas struck = drawn(font, kLatinWord);
    const auto advance = build(font)->lineAdvance(kLatinWord);
    const InkBox glyphs = plain.inkBox();

    bool found = false;
    for (std::int32_t y = glyphs.top; y <= glyphs.bottom; ++y) found |= struck.longestRun(y) >= advance - 1;
    EXPECT_TRUE(found);
}

// A face from a stranger may have outlines that reach far beyond their ink
// (far_outline.ttf: its "A" inks a few pixels of a glyph image thousands
// across): the line's ink bounds are the ink's, so that a canvas for the line
// need be no larger than its ink.
TEST(RendererInkBounds, OfOutlinesReachingFarBeyondTheirInkHoldJustTheInk) {
    const auto font = testFonts().buildFromFile(panelFont(), std::string(PUNCTAVO_TEST_DATA) + "/far_outline.ttf");
    TestCanvas canvas;
    font->drawLine(canvas.canvas(), 3, 1, U"A", kBlack);
    const InkBox box = canvas.inkBox();
    ASSERT_GT(box.width(), 1);
    ASSERT_LT(box.width(), 40);
    const PixelBounds bounds = font->inkBounds(3, 1, U"A");
    EXPECT_EQ(bounds.left, box.left);
    EXPECT_EQ(bounds.top, box.top);
    EXPECT_EQ(bounds.right, box.right + 1);
    EXPECT_EQ(bounds.bottom, box.bottom + 1);
}

// A face whose glyph inks beyond the box the face declares (beyond_box.ttf:
// its "B" inks 40 pixels right of its origin, its box says 16): the glyph
// draws alike wherever the line lies, its origin on the canvas or well off
// it, and the line's ink bounds hold just what is drawn.
TEST(RendererInkBounds, OfAGlyphInkingBeyondItsFacesBoxAreWhatIsDrawnAnywhere) {
    const auto font = testFonts().buildFromFile(panelFont(), std::string(PUNCTAVO_TEST_DATA) + "/beyond_box.ttf");
    for (const std::int32_t x : {3, -30}) {
        SCOPED_TRACE(x);
        TestCanvas canvas;
        font->drawLine(canvas.canvas(), x, 1, U"B", kBlack);
        const InkBox box = canvas.inkBox();
        PixelBounds bounds = font->inkBounds(x, 1, U"B");
        bounds.left = std::max<std::int64_t>(bounds.left, 0);
        if (bounds.empty()) {
            EXPECT_LT(box.width(), 1);
            continue;
        }
        EXPECT_EQ(bounds.left, box.left);
        EXPECT_EQ(bounds.right, box.right + 1);
    }
}

// A face whose style name begins with a tab and which has no full name
// (spaced_style.ttf): fontconfig makes the full name by moving the style name
// over itself, which the sanitizers' builds must not take for a fault of ours.
TEST(RendererFromFile, AFaceWhoseStyleNameBeginsWithATabDraws) {
    const auto font = testFonts().buildFromFile(panelFont(), std::string(PUNCTAVO_TEST_DATA) + "/spaced_style.ttf");
    ASSERT_NE(font, nullptr);
    TestCanvas canvas;
    font->drawLine(canvas.canvas(), 3, 1, U"C", kBlack);
    EXPECT_GT(canvas.inkBox().width(), 1);
}

struct TurnCase {
    std::int32_t escapement;
    std::int32_t x, y;
    bool vertical;
    // Where the ink lies relative to the reference point.
    bool above, below, left, right;
};

void PrintTo(const TurnCase& c, std::ostream* out) {
    *out << "escapement " << c.escapement << " at (" << c.x << ", " << c.y << ")";
}

class RendererEscapement : public testing::TestWithParam<TurnCase> {};

TEST_P(RendererEscapement, TurnsTheLineAboutItsReferencePoint) {
    const TurnCase& turn = GetParam();
    PanelFont font = panelFont();
    font.escapement = turn.escapement;
    const TestCanvas canvas = drawn(font, kLatinWord, turn.x, turn.y);
    const InkBox box = canvas.inkBox();

    ASSERT_GT(canvas.inkCount(), 0);
    EXPECT_EQ(box.height() > box.width(), turn.vertical);
    if (turn.above) {
        EXPECT_LE(box.bottom, turn.y);
    }
    if (turn.below) {
        EXPECT_GE(box.top, turn.y);
    }
    if (turn.left) {
        EXPECT_LE(box.right, turn.x);
    }
    if (turn.right) {
        EXPECT_GE(box.left, turn.x);
    }
    EXPECT_TRUE(canvas.onlyInkAndBackground());
}

INSTANTIATE_TEST_SUITE_P(QuarterTurns, RendererEscapement,
                         testing::Values(TurnCase{0, 3, 1, false, false, true, false, true},
                                         TurnCase{900, 20, 76, true, true, false, false, true},
                                         TurnCase{1800, 260, 60, false, true, false, true, false},
                                         TurnCase{2700, 100, 1, true, false, true, true, false},
                                         TurnCase{-900, 100, 1, true, false, true, true, false},
                                         TurnCase{4500, 20, 76, true, true, false, false, true}));

// Fallback: U+2603 is not in the Song face; another installed face draws it
// rather than the primary face's empty box.
TEST(RendererFallback, CharacterMissingFromThePrimaryFaceDrawsFromAnotherFace) {
    PUNCTAVO_REQUIRE_SONG_FACE();
    const TestCanvas snowman = drawn(panelFont(), U"\u2603");
    const TestCanvas uncovered = drawn(panelFont(), U"\U0010FFFD");  // private use: no face has it
    EXPECT_GT(snowman.inkCount(), 0);
    EXPECT_FALSE(snowman.samePixels(uncovered));
}

TEST(RendererFallback, ReplacementCharacterDrawsAndTheLineGoesOn) {
    const auto a = drawn(panelFont(), U"A");
    const auto withReplacement = drawn(panelFont(), U"A\uFFFD");
    const auto whole = drawn(panelFont(), U"A\uFFFDB");
    EXPECT_GT(withReplacement.inkCount(), a.inkCount());
    EXPECT_GT(whole.inkCount(), withReplacement.inkCount());
    EXPECT_GT(whole.inkBox().right, withReplacement.inkBox().right);
}

TEST(RendererFallback, InvalidCodePointsDrawLikeTheReplacementCharacter) {
    EXPECT_EQ(drawn(panelFont(), U"A\xD800" U"B").inkCount(), drawn(panelFont(), U"A\uFFFDB").inkCount());
    EXPECT_EQ(drawn(panelFont(), std::u32string{U'A', char32_t(0x110000), U'B'}).inkCount(),
              drawn(panelFont(), U"A\uFFFDB").inkCount());
}

TEST(RendererDrawing, OnlyGlyphPixelsChangeAndInTheGivenColour) {
    constexpr Colour kRed = 0x000000FF;
    TestCanvas canvas;
    build(panelFont())->drawLine(canvas.canvas(), 3, 1, kMixedText, kRed);
    std::int64_t red = 0;
    for (std::int32_t y = 0; y < kPanelHeight; ++y) {
        for (std::int32_t x = 0; x < kPanelWidth; ++x) {
            const Colour c = canvas.at(x, y);
            ASSERT_TRUE(c == kRed || c == kBackground);
            red += c == kRed;
        }
    }
    EXPECT_EQ(red, drawn(panelFont(), kMixedText).inkCount());
}

TEST(RendererDrawing, EmptyLineDrawsNothing) {
    EXPECT_EQ(drawn(panelFont(), U"").inkCount(), 0);
    EXPECT_EQ(build(panelFont())->lineAdvance(U""), 0);
}

}  // namespace
}  // namespace punctavo::renderer_test
