#include "engine/canvas/canvas.h"

#include <algorithm>
#include <cstring>

namespace punctavo::banners {

Canvas textRow(const Text& text) {
    Canvas row;
    row.width = row.height = row.blockWidth = row.blockHeight = 1;
    row.symbols = {text};
    row.inverted = {0};
    row.cells = {{0, false}};
    return row;
}

void appendSymbols(Text& out, const Canvas& canvas, std::span<const Cell> cells) {
    for (std::size_t first = 0; first < cells.size();) {
        std::size_t end = first + 1;
        while (end < cells.size() && cells[end].symbol == cells[first].symbol) ++end;
        // One copy, then all written so far copied again.
        const Text& symbol = canvas.text(cells[first]);
        const std::size_t start = out.size(), bytes = symbol.size() * (end - first);
        out.resize(start + bytes);
        if (bytes > 0) {
            std::memcpy(out.data() + start, symbol.data(), symbol.size());
            for (std::size_t done = symbol.size(); done < bytes; done *= 2)
                std::memcpy(out.data() + start + done, out.data() + start, std::min(done, bytes - done));
        }
        first = end;
    }
}

}  // namespace punctavo::banners
