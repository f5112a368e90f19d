#pragma once
// Shared pieces of the text renderer tests: a canvas with guard pixels
// around it, ink counting and PanelFont set-up.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/text_renderer.h"
#include "engine/window_job.h"
#include "tests/support/test_fonts.h"

namespace punctavo::renderer_test {

inline constexpr Colour kBackground = 0x00F0F0F0;
inline constexpr Colour kGuard = 0x00ABCDEF;

struct InkBox {
    std::int32_t left = 0, top = 0, right = -1, bottom = -1;  // inclusive
    std::int32_t width() const { return right - left + 1; }
    std::int32_t height() const { return bottom - top + 1; }
};

// A canvas filled with the background, with guard pixels before and after
// its memory so that any write outside it shows.
class TestCanvas {
public:
    static constexpr std::size_t kGuardPixels = 4096;

    explicit TestCanvas(std::int32_t width = kPanelWidth, std::int32_t height = kPanelHeight)
        : memory_(kGuardPixels * 2 + std::size_t(width) * height, kGuard), width_(width), height_(height) {
        std::fill(memory_.begin() + kGuardPixels, memory_.end() - kGuardPixels, kBackground);
        canvas_ = {memory_.data() + kGuardPixels, width, height};
    }

    PixelCanvas& canvas() { return canvas_; }
    Colour at(std::int32_t x, std::int32_t y) const { return canvas_.pixels[std::size_t(y) * width_ + x]; }
    bool isInk(std::int32_t x, std::int32_t y) const { return at(x, y) == kBlack; }

    bool guardsIntact() const {
        return std::all_of(memory_.begin(), memory_.begin() + kGuardPixels, [](Colour c) { return c == kGuard; }) &&
               std::all_of(memory_.end() - kGuardPixels, memory_.end(), [](Colour c) { return c == kGuard; });
    }

    bool samePixels(const TestCanvas& other) const {
        return std::equal(pixels().begin(), pixels().end(), other.pixels().begin(), other.pixels().end());
    }

    std::int64_t inkCount() const { return std::count(pixels().begin(), pixels().end(), kBlack); }

    // True when every pixel is the background or exactly black.
    bool onlyInkAndBackground() const {
        return std::all_of(pixels().begin(), pixels().end(), [](Colour c) { return c == kBlack || c == kBackground; });
    }

    InkBox inkBox() const {
        InkBox box{width_, height_, -1, -1};
        for (std::int32_t y = 0; y < height_; ++y) {
            for (std::int32_t x = 0; x < width_; ++x) {
                if (!isInk(x, y)) continue;
                box.left = std::min(box.left, x), box.right = std::max(box.right, x);
                box.top = std::min(box.top, y), box.bottom = std::max(box.bottom, y);
            }
        }
        return box;
    }

    // The longest run of ink in row y.
    std::int32_t longestRun(std::int32_t y) const {
        std::int32_t best = 0, run = 0;
        for (std::int32_t x = 0; x < width_; ++x) {
            run = isInk(x, y) ? run + 1 : 0;
            best = std::max(best, run);
        }
        return best;
    }

private:
    std::span<const Colour> pixels() const {
        return {memory_.data() + kGuardPixels, memory_.size() - 2 * kGuardPixels};
    }

    std::vector<Colour> memory_;
    std::int32_t width_, height_;
    PixelCanvas canvas_;
};

// A PanelFont as the form stores it, with `name` (code page 936 bytes) as its face name.
inline PanelFont panelFont(std::int32_t height = -14, std::string_view name = {}) {
    PanelFont font;
    font.height = height;
    font.setFaceName({std::string(name)});
    return font;
}

inline std::shared_ptr<const DrawingFont> build(const PanelFont& font) { return testFonts().build(font); }

// Draws `text` with `font` at (x, y) in black on a fresh canvas.
inline TestCanvas drawn(const PanelFont& font, std::u32string_view text, std::int32_t x = 3, std::int32_t y = 1) {
    TestCanvas canvas;
    build(font)->drawLine(canvas.canvas(), x, y, text, kBlack);
    return canvas;
}

inline bool songFaceInstalled() { return testFonts().knowsFamily(kSongFamily); }

#define PUNCTAVO_REQUIRE_SONG_FACE()                                                                   \
    if (!::punctavo::renderer_test::songFaceInstalled())                                               \
    GTEST_SKIP() << "the Song face " << ::punctavo::kSongFamily                                        \
                 << " (Debian package fonts-arphic-uming) is not installed"

}  // namespace punctavo::renderer_test
