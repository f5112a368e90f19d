#pragma once
// How pixels become terminal cells: one symbol per pixel (full), or the block
// and braille symbols that pack 1 x 2, 2 x 2 or 2 x 4 pixels into one cell.
#include <cstdint>

#include "engine/banner/art_writer.h"
#include "engine/banner/line_renderer.h"

namespace punctavo::cli {

enum class Pixels { Full, Half, Quadrant, Braille };

class Packing {
public:
    // `ink` and `background` are the symbols of Pixels::Full.
    Packing(Pixels pixels, Text ink, Text background);

    // The terminal columns a row of this many pixels takes.
    std::int32_t columns(std::int32_t pixelWidth) const;
    // The widest row of pixels that fits in this many columns.
    std::int32_t pixelsWithin(std::int32_t columns) const;
    // Writes the grid as rows of cells, each row after `indent` blank columns
    // and as wide as the widest.
    void write(const PixelGrid& grid, std::int32_t indent, ArtWriter& writer) const;

private:
    struct Cell {
        Text symbol;
        bool ink = false;
        std::int32_t columns = 0;
    };
    // The cell whose top-left pixel is (left, top).
    Cell cellAt(const PixelGrid& grid, std::int32_t left, std::int32_t top) const;

    Pixels pixels_;
    Text ink_;
    Text background_;
    std::int32_t inkColumns_, backgroundColumns_;
    std::int32_t cellWidth_, cellHeight_;  // pixels per cell
    std::int32_t cellColumns_;             // terminal columns per cell, at most
};

// The packing a format draws with: svg draws every pixel as a square, one cell and one column each.
Packing packingFor(Format format, Pixels pixels, Text ink, Text background);

}  // namespace punctavo::cli
