#pragma once
// How pixels become terminal cells: one symbol per pixel (full), or the block
// and braille symbols that pack 1 x 2, 2 x 2 or 2 x 4 pixels into one cell.
#include <cstdint>
#include <vector>

#include "engine/banner/art_writer.h"
#include "engine/banner/line_renderer.h"

namespace punctavo::banners {

enum class Pixels { Full, Half, Quadrant, Braille };

class Packing {
public:
    // `ink` and `background` are the symbols of Pixels::Full. Every symbol is
    // padded with spaces to the columns of the widest, East Asian ambiguous
    // symbols counting `ambiguousColumns`. A framed packing draws a frame of
    // box symbols round each grid.
    Packing(Pixels pixels, Text ink, Text background, std::int32_t ambiguousColumns = 1, bool framed = false);

    // The terminal columns a row of this many pixels takes, with its frame.
    std::int32_t columns(std::int32_t pixelWidth) const;
    // The widest row of pixels that fits in this many columns, with its frame.
    std::int32_t pixelsWithin(std::int32_t columns) const;
    // Writes the grid as rows of cells, each row after `indent` blank columns.
    void write(const PixelGrid& grid, std::int32_t indent, ArtWriter& writer) const;

private:
    // The symbol of the cell whose top-left pixel is (left, top), as an index
    // into symbols_: 0 for a cell without ink.
    unsigned cellAt(const PixelGrid& grid, std::int32_t left, std::int32_t top) const;

    // The columns the frame's two sides take, 0 without a frame.
    std::int32_t frameSides() const;

    Pixels pixels_;
    bool framed_;
    std::int32_t frameColumns_;            // of one box symbol
    std::vector<Text> symbols_;            // all as wide as a cell
    std::int32_t cellWidth_, cellHeight_;  // pixels per cell
    std::int32_t cellColumns_ = 0;         // terminal columns per cell
};

// The packing a format draws with: svg and png draw every pixel as a square, one cell and one column each.
Packing packingFor(Format format, Pixels pixels, Text ink, Text background, std::int32_t ambiguousColumns = 1,
                   bool framed = false);

}  // namespace punctavo::banners
