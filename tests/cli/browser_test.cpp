// punctavo-cli's HTML page and SVG opened in a real browser (headless
// Chromium, screenshots read back with libpng): the art's ink shows where the
// art puts it.
#include <gtest/gtest.h>
#include <png.h>
#include <stdlib.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

const std::string cli = PUNCTAVO_CLI;

std::string output(const std::string& command) {
    std::string out;
    FILE* pipe = popen(command.c_str(), "r");
    char buffer[4096];
    for (std::size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, n);
    pclose(pipe);
    return out;
}

std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> result;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);) result.push_back(line);
    return result;
}

struct Pixel {
    int red, green, blue;
    bool dark() const { return red + green + blue < 3 * 96; }
    bool inkRed() const { return red > 192 && green < 64 && blue < 64; }
};

struct Screenshot {
    int width = 0, height = 0;
    std::vector<png_byte> rgb;
    Pixel at(int x, int y) const {
        const png_byte* p = &rgb[(static_cast<std::size_t>(y) * width + x) * 3];
        return {p[0], p[1], p[2]};
    }
};

class Browser : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/punctavo-browser-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir_ = pattern;
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    // Writes `content` to `name` and screenshots it in a window of the given size.
    Screenshot show(const std::string& name, const std::string& content, int width, int height) {
        const std::string page = dir_ + "/" + name, shot = dir_ + "/shot.png";
        std::ofstream(page, std::ios::binary) << content;
        const std::string command =
            "chromium --headless --no-sandbox --disable-gpu --disable-quic --no-first-run "
            "--disable-background-networking --disable-component-update --disable-sync --hide-scrollbars "
            "--user-data-dir=" + dir_ + "/profile --window-size=" + std::to_string(width) + "," +
            std::to_string(height) + " --screenshot=" + shot + " file://" + page + " >/dev/null 2>&1";
        EXPECT_EQ(std::system(command.c_str()), 0) << command;
        png_image image{};
        image.version = PNG_IMAGE_VERSION;
        Screenshot result;
        if (!png_image_begin_read_from_file(&image, shot.c_str())) {
            ADD_FAILURE() << "no screenshot: " << image.message;
            return result;
        }
        image.format = PNG_FORMAT_RGB;
        result.width = static_cast<int>(image.width);
        result.height = static_cast<int>(image.height);
        result.rgb.resize(PNG_IMAGE_SIZE(image));
        EXPECT_TRUE(png_image_finish_read(&image, nullptr, result.rgb.data(), 0, nullptr)) << image.message;
        return result;
    }

    std::string dir_;
};

TEST_F(Browser, SvgShowsEveryInkPixelAndNoOther) {
    // The same grid as text: one '#' per ink pixel.
    const auto art = lines(output(cli + " --pixels full -i '#' -b . 'Hi 点'"));
    ASSERT_FALSE(art.empty());
    const int columns = static_cast<int>(art.front().size()), rows = static_cast<int>(art.size());
    constexpr int kScale = 8;  // screen pixels per art pixel at the document's own size
    // The document sits at the top left of a larger window, on the page's white.
    const Screenshot shot =
        show("art.svg", output(cli + " --format svg 'Hi 点'"), columns * kScale + 200, rows * kScale + 200);
    ASSERT_GE(shot.width, columns * kScale);
    ASSERT_GE(shot.height, rows * kScale);
    for (int y = 0; y < rows; ++y)
        for (int x = 0; x < columns; ++x)
            EXPECT_EQ(shot.at(x * kScale + kScale / 2, y * kScale + kScale / 2).dark(), art[y][x] == '#')
                << "art pixel " << x << ", " << y;
}

TEST_F(Browser, HtmlPageShowsTheInkInItsColour) {
    const std::string text = "Hello";
    const auto art = lines(output(cli + " " + text));
    const Screenshot shot = show("art.html", output(cli + " --format html --color '#ff0000' " + text), 800, 400);
    int left = shot.width, right = -1, top = shot.height, bottom = -1;
    long red = 0;
    for (int y = 0; y < shot.height; ++y)
        for (int x = 0; x < shot.width; ++x)
            if (shot.at(x, y).inkRed()) {
                ++red;
                left = std::min(left, x), right = std::max(right, x);
                top = std::min(top, y), bottom = std::max(bottom, y);
            }
    ASSERT_GT(red, 0) << "no ink on the page";
    // Monospace cells are about half as wide as a line is high, and a
    // half-block cell holds two pixels one above the other: the ink's box has
    // about the shape of the art's pixels.
    const double artShape = static_cast<double>(art.front().size()) / (2.0 * art.size());
    const double inkShape = static_cast<double>(right - left + 1) / (bottom - top + 1);
    EXPECT_NEAR(inkShape / artShape, 1.0, 0.35) << "ink box " << right - left + 1 << " x " << bottom - top + 1;
    // Dense art: a good part of its box is ink.
    EXPECT_GT(red, (right - left + 1) * (bottom - top + 1) / 5);
}

}  // namespace
