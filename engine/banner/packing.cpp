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

// The box symbols of --border; all are as wide as each other.
constexpr struct {
    const char *topLeft, *topRight, *bottomLeft, *bottomRight, *line, *side;
} kFrame{"┌", "┐", "└", "┘", "─", "│"};

// A cell without dots is a space, as in the other packings.
Text brailleSymbol(unsigned dots) {
    return dots == 0 ? Text(" ") : encodeUtf8(std::u32string(1, static_cast<char32_t>(U'\u2800' + dots)));
}

}  // namespace

Packing::Packing(Pixels pixels, Text ink, Text background, std::int32_t ambiguousColumns, bool framed)
    : pixels_(pixels), framed_(framed), frameColumns_(terminalColumns(kFrame.side, ambiguousColumns)) {
    switch (pixels_) {
        case Pixels::Full:
            cellWidth_ = 1, cellHeight_ = 1;
            symbols_ = {std::move(background), std::move(ink)};
            break;
        case Pixels::Half:
        case Pixels::Quadrant:
            cellWidth_ = pixels_ == Pixels::Half ? 1 : 2, cellHeight_ = 2;
            symbols_.assign(kQuadrants.begin(), kQuadrants.end());
            break;
        case Pixels::Braille:
            cellWidth_ = 2, cellHeight_ = 4;
            for (unsigned dots = 0; dots < 256; ++dots) symbols_.push_back(brailleSymbol(dots));
            break;
    }
    // Symbols of different widths would shift the columns after them: the narrower are padded.
    const auto columnsOf = [ambiguousColumns](const Text& symbol) { return terminalColumns(symbol, ambiguousColumns); };
    for (const Text& symbol : symbols_) cellColumns_ = std::max(cellColumns_, columnsOf(symbol));
    for (Text& symbol : symbols_) symbol.append(static_cast<std::size_t>(cellColumns_ - columnsOf(symbol)), ' ');
}

std::int32_t Packing::columns(std::int32_t pixelWidth) const {
    return (pixelWidth + cellWidth_ - 1) / cellWidth_ * cellColumns_ + frameSides();
}

std::int32_t Packing::pixelsWithin(std::int32_t columns) const {
    if (cellColumns_ == 0) return std::numeric_limits<std::int32_t>::max();
    return std::max(columns - frameSides(), 0) / cellColumns_ * cellWidth_;
}

std::int32_t Packing::frameSides() const { return framed_ ? 2 * frameColumns_ : 0; }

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
                   bool framed) {
    if (drawsEveryPixel(format)) return Packing(Pixels::Full, "#", " ");
    return Packing(pixels, std::move(ink), std::move(background), ambiguousColumns, framed);
}

void Packing::write(const PixelGrid& grid, std::int32_t indent, ArtWriter& writer) const {
    const std::int32_t cells = (grid.width + cellWidth_ - 1) / cellWidth_;
    // A line of the frame: its corners and as many lines as span the cells' columns.
    const auto frameLine = [&](const char* left, const char* right) {
        if (indent > 0) writer.space(indent);
        const std::int32_t inner = cells * cellColumns_;
        Text line = left;
        for (std::int32_t i = 0; i < inner / frameColumns_; ++i) line += kFrame.line;
        line.append(static_cast<std::size_t>(inner % frameColumns_), ' ');
        writer.cell(line + right, false);
        writer.endRow();
    };
    writer.startBlock((grid.height + cellHeight_ - 1) / cellHeight_ + (framed_ ? 2 : 0), cells);
    if (framed_) frameLine(kFrame.topLeft, kFrame.topRight);
    for (std::int32_t top = 0; top < grid.height; top += cellHeight_) {
        if (indent > 0) writer.space(indent);
        if (framed_) writer.cell(kFrame.side, false);
        for (std::int32_t left = 0; left < grid.width; left += cellWidth_) {
            const unsigned cell = cellAt(grid, left, top);
            writer.cell(symbols_[cell], cell != 0);
        }
        if (framed_) writer.cell(kFrame.side, false);
        writer.endRow();
    }
    if (framed_) frameLine(kFrame.bottomLeft, kFrame.bottomRight);
}

}  // namespace punctavo::banners
