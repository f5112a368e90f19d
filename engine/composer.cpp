#include "engine/composer.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

#include "engine/numbers.h"
#include "engine/window_job.h"

namespace punctavo {
namespace {

std::int32_t readCount(const Text& typed) { return NumberToCount(TextToNumber(typed)); }

// The column count of each row, from the columns text read at the row's
// start; a text like the last one read gives the same count without parsing.
class ColumnCounts {
public:
    explicit ColumnCounts(ComposerInputs& inputs) : inputs_(inputs) {}

    std::int32_t next() {
        Text typed = inputs_.columns();
        if (!known_ || typed != typed_) {
            count_ = readCount(typed);
            typed_ = std::move(typed);
            known_ = true;
        }
        return count_;
    }

private:
    ComposerInputs& inputs_;
    Text typed_;
    std::int32_t count_ = 0;
    bool known_ = false;
};

// Symbols of one length that fits a machine word: each cell's word is picked
// without a branch, so the loop runs in vector registers.
template <typename Word>
void writeWords(char* out, std::span<const bool> ink, const CellSymbols& symbols) {
    Word inkWord, background;
    std::memcpy(&inkWord, symbols.ink.data(), sizeof(Word));
    std::memcpy(&background, symbols.background.data(), sizeof(Word));
    const Word difference = inkWord ^ background;
    // Read as bytes: widening a byte vectorises where widening a bool does not.
    const auto* flags = reinterpret_cast<const unsigned char*>(ink.data());
    for (std::size_t i = 0; i < ink.size(); ++i) {
        const Word word = background ^ (difference & static_cast<Word>(-Word{flags[i]}));
        std::memcpy(out + i * sizeof(Word), &word, sizeof(Word));
    }
}

// `count` copies of the symbol: one copied, then all written so far copied again.
char* writeRepeated(char* out, const Text& symbol, std::size_t count) {
    const std::size_t bytes = symbol.size() * count;
    if (bytes == 0) return out;
    std::memcpy(out, symbol.data(), symbol.size());
    for (std::size_t done = symbol.size(); done < bytes; done *= 2)
        std::memcpy(out + done, out, std::min(done, bytes - done));
    return out + bytes;
}

void writeSymbols(char* out, std::span<const bool> ink, const CellSymbols& symbols) {
    if (symbols.ink.size() == symbols.background.size()) {
        switch (symbols.ink.size()) {
            case 0: return;
            case 1: return writeWords<std::uint8_t>(out, ink, symbols);
            case 2: return writeWords<std::uint16_t>(out, ink, symbols);
            case 4: return writeWords<std::uint32_t>(out, ink, symbols);
            case 8: return writeWords<std::uint64_t>(out, ink, symbols);
            default: break;
        }
    }
    // Symbols of other lengths: a run of equal cells at a time.
    for (auto first = ink.begin(); first != ink.end();) {
        const auto end = std::find(first, ink.end(), !*first);
        out = writeRepeated(out, *first ? symbols.ink : symbols.background, static_cast<std::size_t>(end - first));
        first = end;
    }
}

}  // namespace

void ComposerSurface::readPixels(std::int32_t x, std::int32_t y, std::span<Colour> colours) const {
    for (std::size_t i = 0; i < colours.size(); ++i) {
        const std::int64_t column = std::int64_t{x} + static_cast<std::int64_t>(i);
        colours[i] = column > INT32_MAX ? kOutsideColour : readPixel(static_cast<std::int32_t>(column), y);
    }
}

std::uint64_t symbolBytes(std::span<const bool> ink, const CellSymbols& symbols) {
    // With symbols of one length the ink cells need no counting.
    const std::uint64_t inkCells = symbols.ink.size() == symbols.background.size()
                                       ? 0
                                       : static_cast<std::uint64_t>(std::count(ink.begin(), ink.end(), true));
    return inkCells * symbols.ink.size() + (ink.size() - inkCells) * symbols.background.size();
}

void appendSymbols(Text& out, std::span<const bool> ink, const CellSymbols& symbols) {
    const std::size_t start = out.size();
    out.resize(start + symbolBytes(ink, symbols));
    writeSymbols(out.data() + start, ink, symbols);
}

std::string_view writeSymbolsInto(Text& buffer, std::span<const bool> ink, const CellSymbols& symbols) {
    const std::size_t bytes = symbolBytes(ink, symbols);
    if (buffer.size() < bytes) buffer.resize(bytes);
    writeSymbols(buffer.data(), ink, symbols);
    return {buffer.data(), bytes};
}

namespace {

// The sampling once the text is written and the inputs read: `columns()` gives each row's column count at the row's start.
template <typename Columns>
void compose(ComposerSurface& surface, std::int32_t rowCount, Columns columns,
             const CellSymbols& symbols, OutputSink& sink, ComposerMonitor* monitor) {
    const auto stop = [monitor] { return monitor != nullptr && monitor->shouldStop(); };
    std::array<Colour, ComposerMonitor::kPollInterval> colours;
    std::array<bool, ComposerMonitor::kPollInterval> ink;
    // 64-bit counters: a count of INT32_MAX must end its loop rather than overflow.
    for (std::int64_t row = 1; row <= rowCount; ++row) {
        if (stop()) return;
        const std::int32_t columnCount = columns();
        for (std::int64_t first = 1; first <= columnCount; first += ComposerMonitor::kPollInterval) {
            if (first > 1 && stop()) return;
            const auto cells = static_cast<std::size_t>(
                std::min<std::int64_t>(ComposerMonitor::kPollInterval, columnCount - first + 1));
            surface.readPixels(static_cast<std::int32_t>(kFirstSampleX - 1 + first),
                               static_cast<std::int32_t>(kFirstSampleY - 1 + row),
                               std::span(colours).first(cells));
            std::transform(colours.begin(), colours.begin() + cells, ink.begin(),
                           [](Colour colour) { return colour == kBlack; });
            sink.appendCells(std::span(ink).first(cells), symbols);
        }
        sink.endRow();
        if (monitor != nullptr) monitor->rowFinished(static_cast<std::int32_t>(row), rowCount);
    }
}

}  // namespace

void DotMatrixComposer(ComposerSurface& surface, ComposerInputs& inputs, OutputSink& sink,
                       ComposerMonitor* monitor) {
    surface.clear();
    sink.clear();
    surface.writeText(kTextX, kTextY, inputs.text());

    const std::int32_t rowCount = readCount(inputs.rows());
    if (rowCount < 1) return;
    // Nothing else takes input while a run goes on, so the symbols read at its start hold for all of it.
    const CellSymbols symbols{inputs.ink(), inputs.background()};
    ColumnCounts columns(inputs);
    compose(surface, rowCount, [&columns] { return columns.next(); }, symbols, sink, monitor);
}

void DotMatrixComposer(ComposerSurface& surface, const Text& text, GridCounts counts, const CellSymbols& symbols,
                       OutputSink& sink, ComposerMonitor* monitor) {
    surface.clear();
    sink.clear();
    surface.writeText(kTextX, kTextY, text);
    compose(surface, counts.rows, [&counts] { return counts.columns; }, symbols, sink, monitor);
}

}  // namespace punctavo
