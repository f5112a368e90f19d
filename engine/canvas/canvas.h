#pragma once
// A block of art as cells, between the kind of font that lays the text out
// and the writer of a format: what each cell shows (one of the canvas's
// symbols), whether it is ink, and the colours the filters gave it.
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/banner/colour.h"
#include "engine/text.h"

namespace punctavo::banners {

struct Cell {
    std::uint32_t symbol;  // an index into Canvas::symbols
    bool ink;
};

// The symbol of a cell without ink, where the kind of font made the symbols.
inline constexpr std::uint32_t kNoInk = 0;

struct Canvas {
    std::int32_t width = 0, height = 0;  // in cells
    std::vector<Text> symbols;           // what a cell shows
    // The terminal columns of each symbol the kind of font made (its symbols are padded to one width).
    std::int32_t cellColumns = 1;
    // Each symbol mirrored left to right and top to bottom, as indices; empty where every symbol is its own mirror.
    std::vector<std::uint32_t> flipped, flopped;
    // Each symbol with ink and background swapped, as an index.
    std::vector<std::uint32_t> inverted;
    std::vector<Cell> cells;  // row-major
    // The ink's colours: none, one for every ink cell, or one for each cell.
    std::vector<Rgb> inkColours;
    std::optional<Rgb> background;  // behind every cell
    // Where the canvas lies in the block it is a piece of (a piece of one of
    // the panel's rows), and the block's size, which colours that vary span.
    std::int32_t left = 0, top = 0;
    std::int32_t blockWidth = 0, blockHeight = 0;

    std::span<const Cell> row(std::int32_t y) const {
        return std::span(cells).subspan(static_cast<std::size_t>(y) * static_cast<std::size_t>(width),
                                        static_cast<std::size_t>(width));
    }
    // The colour of the ink of cell `index` (counted over the whole canvas), none without one.
    std::optional<Rgb> inkColour(std::size_t index) const {
        if (inkColours.empty()) return std::nullopt;
        return inkColours[inkColours.size() == 1 ? 0 : index];
    }
    const Text& text(Cell cell) const { return symbols[cell.symbol]; }
};

// One row of a text on its own, not ink: a face's name above its sample.
// Its one symbol is its own mirror and its own negative.
Canvas textRow(const Text& text);

// Appends the symbols of `cells` to `out`, a run of equal symbols at a time.
void appendSymbols(Text& out, const Canvas& canvas, std::span<const Cell> cells);

// Calls run(first, end) for each run of cells of a row that look alike: the
// same kind, and for ink the same colour. `first` and `end` index the row.
template <typename Run>
void forEachLook(const Canvas& canvas, std::int32_t y, Run run) {
    const auto cells = canvas.row(y);
    const std::size_t base = static_cast<std::size_t>(y) * static_cast<std::size_t>(canvas.width);
    const bool perCell = canvas.inkColours.size() > 1;
    for (std::size_t first = 0; first < cells.size();) {
        std::size_t end = first + 1;
        const bool ink = cells[first].ink;
        while (end < cells.size() && cells[end].ink == ink &&
               (!ink || !perCell || canvas.inkColours[base + end] == canvas.inkColours[base + first]))
            ++end;
        run(first, end);
        first = end;
    }
}

}  // namespace punctavo::banners
