#pragma once
// A block of art as cells, between the kind of font that lays the text out
// and the writer of a format: what each cell shows (one of the canvas's
// symbols), whether it is ink, and the colours the filters gave it.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/banner/colour.h"
#include "engine/composer.h"
#include "engine/text.h"

namespace punctavo::banners {

struct Cell {
    std::uint32_t symbol;  // an index into the canvas's symbols
    bool ink;
};

// The way a colour that varies (rainbow, FROM:TO) runs through a block.
enum class Gradient { Horizontal, Vertical };

// The symbol of a cell without ink, where the kind of font made the symbols.
inline constexpr std::uint32_t kNoInk = 0;

// What the cells of a canvas can show, made once by the kind of font and
// shared by its canvases.
struct SymbolTable {
    std::vector<Text> texts;
    // The terminal columns of each symbol the kind of font made (its symbols are padded to one width).
    std::int32_t cellColumns = 1;
    // Each symbol mirrored left to right and top to bottom, as indices; empty where every symbol is its own mirror.
    std::vector<std::uint32_t> flipped, flopped;
    // Each symbol with ink and background swapped, as an index.
    std::vector<std::uint32_t> inverted;
};

struct Canvas {
    std::int32_t width = 0, height = 0;  // in cells
    std::shared_ptr<const SymbolTable> symbols;
    std::vector<Cell> cells;  // row-major
    // A row of the panel's art holds its cells as ink flags instead (the
    // symbols of `flagSymbols`), a view valid while the row is written.
    std::span<const bool> flags;
    bool flagged = false;
    CellSymbols flagSymbols;
    // The ink's colour, which may vary across the block's columns or down its
    // rows: worked out for a cell when it is written, so only ink cells cost.
    std::optional<InkColour> colour;
    Gradient gradient = Gradient::Horizontal;
    std::optional<Rgb> background;  // behind every cell
    // Where the canvas lies in the block it is a piece of (a piece of one of
    // the panel's rows), and the block's size, which colours that vary span.
    std::int32_t left = 0, top = 0;
    std::int32_t blockWidth = 0, blockHeight = 0;

    std::size_t size() const { return static_cast<std::size_t>(width) * static_cast<std::size_t>(height); }
    // Cell `index` of the whole canvas.
    bool ink(std::size_t index) const { return flagged ? flags[index] : cells[index].ink; }
    // The colour of the ink of cell `index`, none without one.
    std::optional<Rgb> inkColour(std::size_t index) const {
        if (!colour) return std::nullopt;
        const auto columns = static_cast<std::size_t>(width);
        if (gradient == Gradient::Vertical)
            return colour->at(top + static_cast<std::int32_t>(index / columns), blockHeight);
        return colour->at(left + static_cast<std::int32_t>(index % columns), blockWidth);
    }
    // True when ink cells of one row may differ in colour.
    bool inkVariesAlongRows() const { return colour && colour->varies() && gradient == Gradient::Horizontal; }
    std::size_t rowStart(std::int32_t y) const {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(width);
    }
};

// One row of a text on its own, not ink: a face's name above its sample.
// Its one symbol is its own mirror and its own negative.
Canvas textRow(const Text& text);

// Appends the symbols of cells [first, end) of the canvas to `out`.
void appendSymbols(Text& out, const Canvas& canvas, std::size_t first, std::size_t end);
// The same symbols written at the start of `buffer`, which is kept from call to call.
std::string_view symbolsOf(Text& buffer, const Canvas& canvas, std::size_t first, std::size_t end);

// Calls run(first, end) for each run of cells of row `y` that look alike:
// the same kind, and for ink whose colour varies along the row, one cell at
// a time. `first` and `end` index the canvas.
template <typename Run>
void forEachLook(const Canvas& canvas, std::int32_t y, Run run) {
    const std::size_t start = canvas.rowStart(y), stop = start + static_cast<std::size_t>(canvas.width);
    const bool perCell = canvas.inkVariesAlongRows();
    for (std::size_t first = start; first < stop;) {
        std::size_t end = first + 1;
        const bool ink = canvas.ink(first);
        if (canvas.flagged && !(ink && perCell))
            end = static_cast<std::size_t>(std::find(canvas.flags.begin() + static_cast<std::ptrdiff_t>(end),
                                                     canvas.flags.begin() + static_cast<std::ptrdiff_t>(stop), !ink) -
                                           canvas.flags.begin());
        else if (!(ink && perCell))
            while (end < stop && canvas.ink(end) == ink) ++end;
        run(first, end);
        first = end;
    }
}

}  // namespace punctavo::banners
