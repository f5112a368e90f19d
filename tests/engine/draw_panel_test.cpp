/*
 * Checks that a draw panel builds its font once on creation and again after every font property
 * write, without touching pixels already drawn. The fake font library records each description it
 * is asked to build, so the tests compare that list with the font the panel reports. Colour and
 * resolution come from callbacks, and the resolution can be changed between writes.
 */
#include "engine/draw_panel.h"

#include <gtest/gtest.h>

#include <vector>

#include "fake_font.h"

namespace punctavo {
namespace {

using testing::FakeFontLibrary;

class DrawPanelTest : public ::testing::Test {
protected:
    DrawPanel makePanel(const DrawPanelSettings& settings) {
        // The resolution callback reads the fixture's field when it is called, so a test can
        // change dpi after the panel exists.
        return DrawPanel(settings, [] { return kStandaloneButtonFace; }, [this] { return dpi; }, fonts);
    }
    std::vector<Colour> pixels(const DrawPanel& panel) const {
        const DrawSurface& s = panel.surface();
        return std::vector<Colour>(s.pixels(), s.pixels() + s.width() * s.height());
    }

    std::int32_t dpi = kStandardDpi;
    FakeFontLibrary fonts;
};

TEST_F(DrawPanelTest, CreationBuildsTheFormsFontOnAFilledPanel) {
    const DrawPanelSettings settings;
    DrawPanel panel = makePanel(settings);
    ASSERT_EQ(fonts.built.size(), 1u);
    EXPECT_EQ(fonts.built[0], *settings.font);
    EXPECT_EQ(panel.font(), *settings.font);
    EXPECT_EQ(panel.surface().width(), 270);
    EXPECT_EQ(panel.surface().height(), 78);
    EXPECT_EQ(pixels(panel), std::vector<Colour>(270 * 78, kStandaloneButtonFace));
}

TEST_F(DrawPanelTest, WithoutAFontOfItsOwnThePanelUsesTheDefaultUiFont) {
    DrawPanelSettings settings;
    settings.font.reset();
    settings.background = 0x00FFFFFF;
    DrawPanel panel = makePanel(settings);
    EXPECT_EQ(panel.font().height, -12);
    EXPECT_TRUE(panel.font().faceNameText().empty());
    EXPECT_EQ(panel.surface().readPixel(0, 0), 0x00FFFFFFu);
}

TEST_F(DrawPanelTest, EveryWriteRebuildsAtOnceAndChangesNoPixel) {
    DrawPanel panel = makePanel(DrawPanelSettings{});
    panel.surface().clear();
    panel.surface().writeText(3, 1, "Ab");
    const auto drawn = pixels(panel);

    FontSpec& fontSpec = panel;
    fontSpec.writeBold(true);
    fontSpec.writeItalic(true);
    fontSpec.writeStrikeout(true);
    fontSpec.writeUnderline(false);
    fontSpec.writeName({"Face"});
    fontSpec.writeSize(12);
    fontSpec.writeAngle(-10);

    // One build for the creation and one for each of the seven writes.
    ASSERT_EQ(fonts.built.size(), 8u);
    EXPECT_EQ(pixels(panel), drawn);
    PanelFont expected;
    expected.weight = 700;
    expected.italic = 1;
    expected.strikeout = 1;
    expected.setFaceName({"Face"});
    expected.height = -16;
    // The angle is stored in the range of a full turn of 3600 units: -10 + 3600 = 3590.
    expected.escapement = expected.orientation = 3590;
    EXPECT_EQ(panel.font(), expected);
    EXPECT_EQ(fonts.built.back(), expected);
    EXPECT_EQ(fonts.built[5].faceNameText().bytes, "Face");  // each write is built with the ones before it
    // Index 5 is the build after the name was written. The size write comes next, so the height is
    // still the one from the settings.
    EXPECT_EQ(fonts.built[5].height, -14);
}

TEST_F(DrawPanelTest, SizeUsesTheResolutionAtTheMomentOfTheWrite) {
    DrawPanel panel = makePanel(DrawPanelSettings{});
    panel.writeSize(12);
    EXPECT_EQ(panel.font().height, -16);
    dpi = 120;
    panel.writeSize(12);
    // 12 * 120 / 72 = 20, negative like the other heights. The first write gave 16 for the same
    // size at the standard resolution.
    EXPECT_EQ(panel.font().height, -20);
}

}  // namespace
}  // namespace punctavo
