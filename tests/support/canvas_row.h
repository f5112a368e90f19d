// Canvases of one row for the tests of the art writers.
#pragma once

#include <utility>
#include <vector>

#include "engine/canvas/canvas.h"
#include "engine/filters/filters.h"

namespace punctavo::banners {

// One row of cells, each its symbol and whether it is ink, as the filters
// colour it: the row's cells from `left` on of a block `blockWidth` cells
// wide (the row's own width for 0) and `blockHeight` rows high, row `top`.
inline Canvas canvasRow(const std::vector<std::pair<Text, bool>>& cells, const FilterSettings& filters = {},
                        std::int32_t left = 0, std::int32_t blockWidth = 0, std::int32_t top = 0,
                        std::int32_t blockHeight = 1) {
    Canvas row;
    row.width = static_cast<std::int32_t>(cells.size());
    row.height = 1;
    auto table = std::make_shared<SymbolTable>();
    for (const auto& [symbol, ink] : cells) {
        row.cells.push_back({static_cast<std::uint32_t>(table->texts.size()), ink});
        table->texts.push_back(symbol);
    }
    row.symbols = std::move(table);
    row.left = left, row.top = top;
    row.blockWidth = blockWidth > 0 ? blockWidth : row.width, row.blockHeight = blockHeight;
    applyFilters(row, filters);
    return row;
}

}  // namespace punctavo::banners
