#include "engine/filters/filters.h"

#include <algorithm>
#include <array>

#include "engine/banner/terminal_columns.h"

namespace punctavo::banners {
namespace {

// The box symbols of the frame; all are as wide as each other.
constexpr struct {
    const char *topLeft, *topRight, *bottomLeft, *bottomRight, *line, *side;
} kFrame{"┌", "┐", "└", "┘", "─", "│"};

// Each cell's symbol through a map of symbols (none: the symbol itself), the cells in `order`.
template <typename Order>
void remapped(Canvas& canvas, const std::vector<std::uint32_t>& map, Order order) {
    std::vector<Cell> cells;
    cells.reserve(canvas.cells.size());
    for (std::int32_t y = 0; y < canvas.height; ++y)
        for (std::int32_t x = 0; x < canvas.width; ++x) {
            Cell cell = canvas.cells[order(x, y)];
            if (!map.empty()) cell.symbol = map[cell.symbol];
            cells.push_back(cell);
        }
    canvas.cells = std::move(cells);
}

void flip(Canvas& canvas, const FilterSettings&) {
    const auto width = static_cast<std::size_t>(canvas.width);
    remapped(canvas, canvas.symbols->flipped, [&](std::int32_t x, std::int32_t y) {
        return static_cast<std::size_t>(y) * width + width - 1 - static_cast<std::size_t>(x);
    });
}

void flop(Canvas& canvas, const FilterSettings&) {
    const auto width = static_cast<std::size_t>(canvas.width);
    remapped(canvas, canvas.symbols->flopped, [&](std::int32_t x, std::int32_t y) {
        return static_cast<std::size_t>(canvas.height - 1 - y) * width + static_cast<std::size_t>(x);
    });
}

// Ink where there was none and none where there was: the block as a negative.
void invert(Canvas& canvas, const FilterSettings&) {
    for (Cell& cell : canvas.cells) {
        const std::uint32_t negative = canvas.symbols->inverted[cell.symbol];
        cell = {negative, negative != kNoInk};
    }
}

// A frame of box symbols round the cells: a row above and below, a column either side.
void border(Canvas& canvas, const FilterSettings& settings) {
    const std::int32_t frameColumns = terminalColumns(kFrame.side, settings.ambiguousColumns);
    auto table = std::make_shared<SymbolTable>(*canvas.symbols);
    // A symbol of the frame, its own mirror and negative; the same text is one symbol.
    const auto symbol = [&](const Text& text) {
        const auto known = std::find(table->texts.begin() + static_cast<std::ptrdiff_t>(canvas.symbols->texts.size()),
                                     table->texts.end(), text);
        const auto index = static_cast<std::uint32_t>(known - table->texts.begin());
        if (known == table->texts.end()) {
            table->texts.push_back(text);
            for (auto* map : {&table->flipped, &table->flopped})
                if (!map->empty()) map->push_back(index);
            table->inverted.push_back(index);
        }
        return Cell{index, false};
    };
    // The lines of the top and the bottom row, each cell's share of them as
    // wide as the cell; what is left of a line's symbol at the end is spaces.
    const std::int32_t inner = canvas.width * table->cellColumns;
    const auto lineCells = [&](const char* left, const char* right) {
        std::vector<Text> shares(static_cast<std::size_t>(canvas.width));
        for (std::int32_t i = 0; i < inner / frameColumns; ++i)
            shares[static_cast<std::size_t>(i * frameColumns / table->cellColumns)] += kFrame.line;
        if (!shares.empty()) shares.back().append(static_cast<std::size_t>(inner % frameColumns), ' ');
        std::vector<Cell> row{symbol(left)};
        for (const Text& share : shares) row.push_back(symbol(share));
        row.push_back(symbol(right));
        return row;
    };
    const Cell side = symbol(kFrame.side);
    std::vector<Cell> cells = lineCells(kFrame.topLeft, kFrame.topRight);
    for (std::int32_t y = 0; y < canvas.height; ++y) {
        cells.push_back(side);
        const auto start = canvas.cells.begin() + static_cast<std::ptrdiff_t>(canvas.rowStart(y));
        cells.insert(cells.end(), start, start + canvas.width);
        cells.push_back(side);
    }
    const std::vector<Cell> bottom = lineCells(kFrame.bottomLeft, kFrame.bottomRight);
    cells.insert(cells.end(), bottom.begin(), bottom.end());
    canvas.cells = std::move(cells);
    canvas.symbols = std::move(table);
    canvas.width += 2, canvas.height += 2;
    canvas.blockWidth = canvas.width, canvas.blockHeight = canvas.height;
}

// The ink's colour on every ink cell, varying across the block's columns or down its rows.
void colour(Canvas& canvas, const FilterSettings& settings) {
    canvas.background = settings.background;
    canvas.colour = settings.ink;
    canvas.gradient = settings.gradient;
}

const std::array<FilterEntry, 5> kFilters{{
    {"flip", "mirror each block left to right", [](const FilterSettings& s) { return s.flip; }, flip},
    {"flop", "mirror each block upside down", [](const FilterSettings& s) { return s.flop; }, flop},
    {"invert", "swap ink and background: each block's cells as a negative",
     [](const FilterSettings& s) { return s.invert; }, invert},
    {"border", "draw a frame of box symbols round each block", [](const FilterSettings& s) { return s.border; },
     border},
    {"color", "ink colour: a CSS colour name, #rgb, #rrggbb, rainbow, or FROM:TO, a gradient across the columns",
     [](const FilterSettings& s) { return s.ink.has_value() || s.background.has_value(); }, colour},
}};

}  // namespace

std::span<const FilterEntry> filterTable() { return kFilters; }

const FilterEntry& filterNamed(std::string_view name) {
    return *std::find_if(kFilters.begin(), kFilters.end(), [name](const auto& f) { return name == f.name; });
}

void applyFilters(Canvas& canvas, const FilterSettings& settings) {
    for (const FilterEntry& filter : kFilters)
        if (filter.asked(settings)) filter.apply(canvas, settings);
}

std::int32_t frameSides(const FilterSettings& settings) {
    return settings.border ? 2 * terminalColumns(kFrame.side, settings.ambiguousColumns) : 0;
}

}  // namespace punctavo::banners
