#pragma once
// How pixels become terminal cells: one symbol per pixel (full), or the block
// and braille symbols that pack 1 x 2, 2 x 2 or 2 x 4 pixels into one cell.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/banner/art_writer.h"
#include "engine/banner/line_renderer.h"
#include "engine/canvas/canvas.h"

namespace punctavo::banners {

enum class Pixels { Full, Half, Quadrant, Braille };

class Packing {
public:
    // `ink` and `background` are the symbols of Pixels::Full. Every symbol is
    // padded with spaces to the columns of the widest, East Asian ambiguous
    // symbols counting `ambiguousColumns`. `frameSides`: the columns a frame
    // round each block adds (filters.h), 0 for none.
    Packing(Pixels pixels, Text ink, Text background, std::int32_t ambiguousColumns = 1, std::int32_t frameSides = 0);

    // The terminal columns a row of this many pixels takes, with its frame.
    std::int32_t columns(std::int32_t pixelWidth) const;
    // The widest row of pixels that fits in this many columns, with its frame.
    std::int32_t pixelsWithin(std::int32_t columns) const;
    // The grid as a canvas of cells, each symbol's mirrors with it.
    Canvas pack(const PixelGrid& grid) const;

private:
    // The symbol of the cell whose top-left pixel is (left, top), as an index
    // into the symbol table: 0 for a cell without ink.
    unsigned cellAt(const PixelGrid& grid, std::int32_t left, std::int32_t top) const;

    Pixels pixels_;
    std::int32_t frameSides_;
    std::shared_ptr<const SymbolTable> table_;  // every symbol as wide as a cell
    std::int32_t cellWidth_, cellHeight_;  // pixels per cell
    std::int32_t cellColumns_ = 0;         // terminal columns per cell
};

// The packing a format draws with: svg and png draw every pixel as a square, one cell and one column each.
Packing packingFor(Format format, Pixels pixels, Text ink, Text background, std::int32_t ambiguousColumns = 1,
                   std::int32_t frameSides = 0);

}  // namespace punctavo::banners
