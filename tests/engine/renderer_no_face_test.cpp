// Where no installed face can be opened at all, building a font still gives
// one: it says it has no face, keeps the cell height and draws nothing.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "renderer_canvas.h"

namespace punctavo::renderer_test {
namespace {

// A fontconfig configuration whose only font folder is empty.
std::string configWithoutFonts() {
    const std::filesystem::path root = std::filesystem::path(testing::TempDir()) / "punctavo_no_fonts";
    std::filesystem::create_directories(root / "fonts");
    std::filesystem::create_directories(root / "cache");
    const std::filesystem::path config = root / "fonts.conf";
    std::ofstream(config) << "<?xml version=\"1.0\"?>\n<fontconfig>\n  <dir>" << (root / "fonts").string()
                          << "</dir>\n  <cachedir>" << (root / "cache").string() << "</cachedir>\n</fontconfig>\n";
    return config.string();
}

TEST(RendererWithoutFaces, BuildsAFontThatHasNoFaceAndDrawsNothing) {
    // fontconfig reads its configuration once per process: the build runs in a fresh one.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const std::string config = configWithoutFonts();
    EXPECT_EXIT(
        {
            setenv("FONTCONFIG_FILE", config.c_str(), 1);
            const auto font = build(panelFont(-14));
            const TestCanvas canvas = drawn(panelFont(-14), U"点阵Ab");
            const bool blank = !font->hasFace() && font->cellHeight() == 14 && font->lineAdvance(U"点阵Ab") == 0 &&
                               canvas.inkCount() == 0;
            std::exit(blank ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
}

TEST(RendererWithoutFaces, AnInstalledFaceIsAFace) { EXPECT_TRUE(build(panelFont(-14))->hasFace()); }

}  // namespace
}  // namespace punctavo::renderer_test
