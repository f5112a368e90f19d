#pragma once
// The dot-matrix composer: renders a text on a surface, samples it on a grid
// and writes one line of symbols per sampled row.
#include <cstdint>
#include <span>
#include <string_view>

#include "engine/colours.h"
#include "engine/text.h"

namespace punctavo {

// The three surface operations the composer needs.
class ComposerSurface {
public:
    virtual ~ComposerSurface() = default;
    virtual void clear() = 0;
    virtual void writeText(std::int32_t x, std::int32_t y, const Text& text) = 0;
    virtual Colour readPixel(std::int32_t x, std::int32_t y) const = 0;
    // The pixels (x, y), (x + 1, y), ... into `colours`, as readPixel gives
    // them; a surface that holds its rows in memory reads them faster.
    virtual void readPixels(std::int32_t x, std::int32_t y, std::span<Colour> colours) const;
};

// The composer's five inputs: text and rows once per run, columns at the
// start of every row, ink and background once per run.
class ComposerInputs {
public:
    virtual ~ComposerInputs() = default;
    virtual Text text() = 0;
    virtual Text rows() = 0;
    virtual Text columns() = 0;
    virtual Text ink() = 0;
    virtual Text background() = 0;
};

// The two symbols of a run's cells.
struct CellSymbols {
    Text ink;
    Text background;
};

// Where the art goes, a row at a time: a row's cells in one or more pieces,
// one flag per cell (true for ink), then the row's end. Each sink writes its
// own line end ("\r\n" in the window's output box).
class OutputSink {
public:
    virtual ~OutputSink() = default;
    virtual void clear() = 0;
    virtual void appendCells(std::span<const bool> ink, const CellSymbols& symbols) = 0;
    virtual void endRow() = 0;
};

// The bytes the symbols of `ink` take, and appending them to a text.
std::uint64_t symbolBytes(std::span<const bool> ink, const CellSymbols& symbols);
void appendSymbols(Text& out, std::span<const bool> ink, const CellSymbols& symbols);
// The symbols of `ink` written at the start of `buffer`, which only ever
// grows, so that a buffer kept from call to call is filled once; the view
// is of what was written.
std::string_view writeSymbolsInto(Text& buffer, std::span<const bool> ink, const CellSymbols& symbols);

// Optional observer of a run: lets a long run report progress and stop early.
// A run stopped in the middle of a row has already appended part of that row;
// the sink drops it, since only endRow marks a row as whole.
class ComposerMonitor {
public:
    virtual ~ComposerMonitor() = default;
    // Called after every row's end, with that row's number (from 1).
    virtual void rowFinished(std::int32_t row, std::int32_t rowCount) = 0;
    // Polled at every row start and every kPollInterval cells within a row; true ends the run.
    virtual bool shouldStop() = 0;
    static constexpr std::int32_t kPollInterval = 4096;
};

// One complete run. `monitor` may be null.
void DotMatrixComposer(ComposerSurface& surface, ComposerInputs& inputs, OutputSink& sink,
                       ComposerMonitor* monitor = nullptr);

// The sampling grid as counts already read from the typed numbers.
struct GridCounts {
    std::int32_t rows, columns;
};

// The same run for a caller whose inputs are already read: the library's panel job.
void DotMatrixComposer(ComposerSurface& surface, const Text& text, GridCounts counts, const CellSymbols& symbols,
                       OutputSink& sink, ComposerMonitor* monitor = nullptr);

}  // namespace punctavo
