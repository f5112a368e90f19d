/*
 * Measures characters for the exporters by drawing them. Each code is drawn alone on a small
 * canvas, the inked pixels are searched for their tightest box, and that box is copied out with
 * its position relative to the pen and the baseline. The glyphs keep the order of the given codes,
 * on which the GFX export depends.
 */
#include <algorithm>

#include "engine/colours.h"
#include "engine/export/font_export.h"

namespace punctavo::exports {
namespace {

constexpr Colour kPaper = 0x000000, kInk = 0xFFFFFF;

// The character drawn alone on a canvas just large enough for its ink, its
// box then measured from the pen on the baseline.
Glyph drawn(const DrawingFont& font, char32_t code) {
    const std::u32string line(1, code);
    Glyph glyph;
    glyph.code = code;
    // Taken before the early returns, so that a character without ink, such as a space, still
    // moves the pen.
    glyph.advance = font.lineAdvance(line);
    // The cell's top-left corner at (0, 0).
    const PixelBounds reach = font.inkBounds(0, 0, line);
    if (reach.empty()) return glyph;
    const auto width = static_cast<std::int32_t>(reach.right - reach.left);
    const auto height = static_cast<std::int32_t>(reach.bottom - reach.top);
    std::vector<Colour> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), kPaper);
    PixelCanvas canvas{pixels.data(), width, height};
    // Shifted so that the reach begins at the canvas's corner: with reach.left at -1 the pen
    // stands at x = 1.
    font.drawLine(canvas, static_cast<std::int32_t>(-reach.left), static_cast<std::int32_t>(-reach.top), line, kInk);
    const auto inked = [&](std::int64_t x, std::int64_t y) {
        // Only the exact ink colour counts; a pixel of another shade is treated as paper.
        return pixels[static_cast<std::size_t>(y * width + x)] == kInk;
    };
    PixelBounds box;
    for (std::int64_t y = 0; y < height; ++y)
        for (std::int64_t x = 0; x < width; ++x)
            if (inked(x, y)) box = box | PixelBounds{x, y, x + 1, y + 1};
    if (box.empty()) return glyph;
    glyph.width = static_cast<std::int32_t>(box.right - box.left);
    glyph.height = static_cast<std::int32_t>(box.bottom - box.top);
    glyph.left = static_cast<std::int32_t>(box.left + reach.left);
    // From the cell's top to the baseline: ink starting in cell row 3 under an ascent of 12 gives
    // -9.
    glyph.top = static_cast<std::int32_t>(box.top + reach.top) - font.ascent();
    for (auto y = box.top; y < box.bottom; ++y)
        for (auto x = box.left; x < box.right; ++x) glyph.ink.push_back(inked(x, y));
    return glyph;
}

}  // namespace

GlyphTable glyphTable(const DrawingFont& font, std::string family, std::int32_t pixelSize,
                      std::span<const char32_t> codes) {
    // The descent is what the cell has below the baseline, so ascent and descent add up to the
    // cell's height.
    GlyphTable table{std::move(family), pixelSize, font.ascent(), font.cellHeight() - font.ascent(), {}};
    for (const char32_t code : codes) table.glyphs.push_back(drawn(font, code));
    return table;
}

}  // namespace punctavo::exports
