#include <algorithm>

#include "engine/colours.h"
#include "engine/export/font_export.h"

namespace punctavo::exports {
namespace {

constexpr Colour kPaper = 0x000000, kInk = 0xFFFFFF;

// The character drawn alone, its pen on the baseline, with room all round for ink beyond its cell.
Glyph drawn(const DrawingFont& font, char32_t code) {
    const std::u32string line(1, code);
    Glyph glyph;
    glyph.code = code;
    glyph.advance = font.lineAdvance(line);
    const std::int32_t margin = font.cellHeight() + 1;
    const std::int32_t width = glyph.advance + 2 * margin, height = font.cellHeight() + 2 * margin;
    std::vector<Colour> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), kPaper);
    PixelCanvas canvas{pixels.data(), width, height};
    font.drawLine(canvas, margin, margin, line, kInk);
    PixelBounds box;
    for (std::int32_t y = 0; y < height; ++y)
        for (std::int32_t x = 0; x < width; ++x)
            if (pixels[static_cast<std::size_t>(y) * width + x] == kInk) box = box | PixelBounds{x, y, x + 1, y + 1};
    if (box.empty()) return glyph;
    glyph.width = static_cast<std::int32_t>(box.right - box.left);
    glyph.height = static_cast<std::int32_t>(box.bottom - box.top);
    glyph.left = static_cast<std::int32_t>(box.left) - margin;
    glyph.top = static_cast<std::int32_t>(box.top) - (margin + font.ascent());
    for (auto y = box.top; y < box.bottom; ++y)
        for (auto x = box.left; x < box.right; ++x)
            glyph.ink.push_back(pixels[static_cast<std::size_t>(y) * width + static_cast<std::size_t>(x)] == kInk);
    return glyph;
}

}  // namespace

GlyphTable glyphTable(const DrawingFont& font, std::string family, std::int32_t pixelSize,
                      std::span<const char32_t> codes) {
    GlyphTable table{std::move(family), pixelSize, font.ascent(), font.cellHeight() - font.ascent(), {}};
    for (const char32_t code : codes) table.glyphs.push_back(drawn(font, code));
    return table;
}

}  // namespace punctavo::exports
