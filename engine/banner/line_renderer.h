#pragma once
// One line of text drawn on a canvas as large as it needs and kept as exactly
// the pixels its ink covers: the banner's raw material.
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/text_renderer.h"

namespace punctavo::banners {

struct PixelGrid {
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::vector<std::uint8_t> ink;  // row-major, 1 for an ink pixel
    // Where the first row lies from the line's baseline, in rows (negative
    // above it); packing pairs rows counted from the baseline, so that a
    // letter packs the same in every text. 0 for a grid not drawn from a line.
    std::int32_t top = 0;

    bool empty() const { return width == 0 || height == 0; }
    // False outside the grid.
    bool at(std::int32_t x, std::int32_t y) const {
        return x >= 0 && y >= 0 && x < width && y < height &&
               ink[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)];
    }
};

// The grid's leftmost `width` columns.
PixelGrid leftColumns(const PixelGrid& grid, std::int32_t width);

class LineRenderer {
public:
    // `spacing`: pixels more (or fewer) between characters.
    LineRenderer(std::shared_ptr<const DrawingFont> font, std::int32_t escapement, std::int32_t spacing = 0);
    // An empty grid when the line has no ink. Throws ArtTooLarge when the
    // line's ink would need a larger canvas than the engine allocates.
    PixelGrid render(std::u32string_view line) const;
    // render(line).width, without drawing where the font can tell; throws as render does.
    std::int32_t inkWidth(std::u32string_view line) const;
    // How far the pen moves along the line in pixels: a guide to its width, not the width.
    std::int64_t advance(std::u32string_view line) const;
    std::int32_t spacing() const { return spacing_; }

private:
    // Each piece of the line that has ink, where the pen stands along the turned line.
    struct PlacedPiece {
        std::int32_t x, y;
        std::u32string text;
    };
    // The pieces with ink, and a canvas that holds them all; throws ArtTooLarge as render does.
    std::vector<PlacedPiece> placedPieces(std::u32string_view line, PixelBounds& canvas) const;

    std::shared_ptr<const DrawingFont> font_;
    std::int32_t escapement_;
    std::int32_t spacing_;
};

}  // namespace punctavo::banners
