/*
 * Turns a range of a canvas's cells into the bytes of their symbols. Flagged canvases pick between
 * the two flag symbols, others look each cell up in the symbol table. appendSymbols() adds to what
 * the text already holds, while symbolsOf() overwrites its buffer and returns a view into it.
 */
#include "engine/canvas/canvas.h"

#include <algorithm>
#include <cstring>

namespace punctavo::banners {
namespace {
// A run of one symbol at least this long is copied by doubling, a shorter one symbol by symbol.
constexpr std::size_t kLongRun = 16;
}  // namespace

// The whole text is one symbol in one cell, however long it is, so the width of 1 counts cells,
// not characters.
Canvas textRow(const Text& text) {
    auto table = std::make_shared<SymbolTable>();
    table->texts = {text};
    table->inverted = {0};
    Canvas row;
    row.width = row.height = row.blockWidth = row.blockHeight = 1;
    row.symbols = std::move(table);
    row.cells = {{0, false}};
    return row;
}

std::string_view symbolsOf(Text& buffer, const Canvas& canvas, std::size_t first, std::size_t end) {
    // The buffer may stay longer than this piece, so only the returned view tells where the
    // symbols end.
    if (canvas.flagged && end - first >= kLongRun)
        return writeSymbolsInto(buffer, canvas.flags.subspan(first, end - first), canvas.flagSymbols);
    buffer.clear();
    appendSymbols(buffer, canvas, first, end);
    return buffer;
}

void appendSymbols(Text& out, const Canvas& canvas, std::size_t first, std::size_t end) {
    if (canvas.flagged) {
        if (end - first < kLongRun) {
            for (std::size_t cell = first; cell < end; ++cell)
                out += canvas.flags[cell] ? canvas.flagSymbols.ink : canvas.flagSymbols.background;
            return;
        }
        punctavo::appendSymbols(out, canvas.flags.subspan(first, end - first), canvas.flagSymbols);
        return;
    }
    const std::vector<Text>& texts = canvas.symbols->texts;
    // Runs are found by symbol alone; the ink flag plays no part.
    while (first < end) {
        std::size_t same = first + 1;
        while (same < end && canvas.cells[same].symbol == canvas.cells[first].symbol) ++same;
        const Text& symbol = texts[canvas.cells[first].symbol];
        const std::size_t count = same - first;
        first = same;
        if (count < kLongRun) {
            for (std::size_t copy = 0; copy < count; ++copy) out += symbol;
            continue;
        }
        // One copy, then all written so far copied again.
        const std::size_t start = out.size(), bytes = symbol.size() * count;
        out.resize(start + bytes);
        std::memcpy(out.data() + start, symbol.data(), symbol.size());
        // A 3-byte symbol 20 times is 60 bytes: done goes 3, 6, 12, 24, 48, and the last copy is
        // cut to 12. An empty symbol makes both done and bytes 0, so the loop is skipped.
        for (std::size_t done = symbol.size(); done < bytes; done *= 2)
            std::memcpy(out.data() + start + done, out.data() + start, std::min(done, bytes - done));
    }
}

}  // namespace punctavo::banners
