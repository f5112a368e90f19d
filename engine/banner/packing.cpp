#include "engine/banner/packing.h"

#include <algorithm>
#include <array>
#include <limits>

#include "engine/banner/formats.h"
#include "engine/banner/terminal_columns.h"
#include "engine/cp936.h"

namespace punctavo::banners {
namespace {

// Indexed by the four pixels of a 2 x 2 cell: 1 top left, 2 top right, 4 bottom left, 8 bottom right.
constexpr std::array<const char*, 16> kQuadrants{" ", "▘", "▝", "▀", "▖", "▌", "▞", "▛",
                                                 "▗", "▚", "▐", "▜", "▄", "▙", "▟", "█"};

// The braille dot of each pixel of a 2 x 4 cell, by row and column.
constexpr std::uint8_t kBrailleDots[4][2] = {{0x01, 0x08}, {0x02, 0x10}, {0x04, 0x20}, {0x40, 0x80}};

// A cell without dots is a space, as in the other packings.
Text brailleSymbol(unsigned dots) {
    return dots == 0 ? Text(" ") : encodeUtf8(std::u32string(1, static_cast<char32_t>(U'\u2800' + dots)));
}

// The symbol index of a cell mirrored: its pixels' bits swapped left and right, or top and bottom.
unsigned mirroredQuadrant(unsigned cell, bool leftRight) {
    return leftRight ? (cell & 5) << 1 | (cell & 10) >> 1 : (cell & 3) << 2 | (cell & 12) >> 2;
}

unsigned mirroredBraille(unsigned dots, bool leftRight) {
    unsigned turned = 0;
    for (std::int32_t dy = 0; dy < 4; ++dy)
        for (std::int32_t dx = 0; dx < 2; ++dx)
            if (dots & kBrailleDots[dy][dx])
                turned |= leftRight ? kBrailleDots[dy][1 - dx] : kBrailleDots[3 - dy][dx];
    return turned;
}

}  // namespace

Packing::Packing(Pixels pixels, Text ink, Text background, std::int32_t ambiguousColumns, std::int32_t frameSides)
    : pixels_(pixels), frameSides_(frameSides) {
    std::vector<Text> symbols;
    switch (pixels_) {
        case Pixels::Full:
            cellWidth_ = 1, cellHeight_ = 1;
            symbols = {std::move(background), std::move(ink)};
            break;
        case Pixels::Half:
        case Pixels::Quadrant:
            cellWidth_ = pixels_ == Pixels::Half ? 1 : 2, cellHeight_ = 2;
            symbols.assign(kQuadrants.begin(), kQuadrants.end());
            break;
        case Pixels::Braille:
            cellWidth_ = 2, cellHeight_ = 4;
            for (unsigned dots = 0; dots < 256; ++dots) symbols.push_back(brailleSymbol(dots));
            break;
    }
    // Symbols of different widths would shift the columns after them: the narrower are padded.
    const auto columnsOf = [ambiguousColumns](const Text& symbol) { return terminalColumns(symbol, ambiguousColumns); };
    for (const Text& symbol : symbols) cellColumns_ = std::max(cellColumns_, columnsOf(symbol));
    for (Text& symbol : symbols) symbol.append(static_cast<std::size_t>(cellColumns_ - columnsOf(symbol)), ' ');

    auto table = std::make_shared<SymbolTable>();
    table->cellColumns = cellColumns_;
    for (unsigned cell = 0; cell < symbols.size(); ++cell) {
        if (pixels_ != Pixels::Full) {
            const bool braille = pixels_ == Pixels::Braille;
            table->flipped.push_back(braille ? mirroredBraille(cell, true) : mirroredQuadrant(cell, true));
            table->flopped.push_back(braille ? mirroredBraille(cell, false) : mirroredQuadrant(cell, false));
        }
        // A cell's pixels are bits of its symbol's index: its negative has every bit the other way.
        table->inverted.push_back(static_cast<std::uint32_t>(symbols.size() - 1 - cell));
    }
    table->texts = std::move(symbols);
    table_ = std::move(table);
}

std::int32_t Packing::columns(std::int32_t pixelWidth) const {
    return (pixelWidth + cellWidth_ - 1) / cellWidth_ * cellColumns_ + frameSides_;
}

std::int32_t Packing::pixelsWithin(std::int32_t columns) const {
    if (cellColumns_ == 0) return std::numeric_limits<std::int32_t>::max();
    return std::max(columns - frameSides_, 0) / cellColumns_ * cellWidth_;
}

unsigned Packing::cellAt(const PixelGrid& grid, std::int32_t left, std::int32_t top) const {
    const auto ink = [&](std::int32_t dx, std::int32_t dy) { return grid.at(left + dx, top + dy); };
    switch (pixels_) {
        case Pixels::Full: return ink(0, 0);
        // A pixel fills its half of the cell: the same symbols as both quadrants of that half.
        case Pixels::Half: return (ink(0, 0) ? 3 : 0) | (ink(0, 1) ? 12 : 0);
        case Pixels::Quadrant: return ink(0, 0) | ink(1, 0) << 1 | ink(0, 1) << 2 | ink(1, 1) << 3;
        case Pixels::Braille: {
            unsigned dots = 0;
            for (std::int32_t dy = 0; dy < 4; ++dy)
                for (std::int32_t dx = 0; dx < 2; ++dx)
                    if (ink(dx, dy)) dots |= kBrailleDots[dy][dx];
            return dots;
        }
    }
    return 0;
}

Packing packingFor(Format format, Pixels pixels, Text ink, Text background, std::int32_t ambiguousColumns,
                   std::int32_t frameSides) {
    if (drawsEveryPixel(format)) return Packing(Pixels::Full, "#", " ");
    return Packing(pixels, std::move(ink), std::move(background), ambiguousColumns, frameSides);
}

Canvas Packing::pack(const PixelGrid& grid) const {
    // The cells' rows start a whole number of cells from the baseline: the first may begin above the grid.
    const std::int32_t above = (grid.top % cellHeight_ + cellHeight_) % cellHeight_;
    Canvas canvas;
    canvas.width = canvas.blockWidth = (grid.width + cellWidth_ - 1) / cellWidth_;
    canvas.height = canvas.blockHeight = (above + grid.height + cellHeight_ - 1) / cellHeight_;
    canvas.symbols = table_;
    canvas.cells.reserve(canvas.size());
    for (std::int32_t top = -above; top < grid.height; top += cellHeight_)
        for (std::int32_t left = 0; left < grid.width; left += cellWidth_) {
            const unsigned cell = cellAt(grid, left, top);
            canvas.cells.push_back({cell, cell != kNoInk});
        }
    return canvas;
}

}  // namespace punctavo::banners
