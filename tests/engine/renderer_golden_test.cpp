// The default face's art for a short mixed text, sampled the way the
// composer samples the panel, against a reviewed golden file.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "renderer_canvas.h"

namespace punctavo::renderer_test {
namespace {

constexpr std::int32_t kRows = 30;
constexpr std::int32_t kColumns = 50;

// One line per row, "**" for an exactly black pixel and two spaces otherwise,
// sampling from pixel (1, 1).
std::string art(const TestCanvas& canvas) {
    std::string out;
    for (std::int32_t row = 0; row < kRows; ++row) {
        for (std::int32_t column = 0; column < kColumns; ++column) {
            out += canvas.isInk(1 + column, 1 + row) ? "**" : "  ";
        }
        out += '\n';
    }
    return out;
}

std::string fileText(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

TEST(RendererGolden, DefaultFaceAtTheFormsHeight) {
    PUNCTAVO_REQUIRE_SONG_FACE();
    const std::string expected = fileText(std::string(PUNCTAVO_TEST_DATA) + "/golden_default_font.txt");
    ASSERT_FALSE(expected.empty()) << "golden file missing";
    EXPECT_EQ(art(drawn(panelFont(-14), U"点阵Ab", 3, 1)), expected);
}

}  // namespace
}  // namespace punctavo::renderer_test
