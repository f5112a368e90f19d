#pragma once
// The dot-matrix composer: renders a text on a surface, samples it on a grid
// and writes one line of symbols per sampled row.
#include <cstdint>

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
};

// The composer's five inputs, each read at the moment the composer needs it.
class ComposerInputs {
public:
    virtual ~ComposerInputs() = default;
    virtual Text text() = 0;
    virtual Text rows() = 0;
    virtual Text columns() = 0;
    virtual Text ink() = 0;
    virtual Text background() = 0;
};

// Where the art goes: the symbols of a row one by one, then the row's end.
// Each sink writes its own line end ("\r\n" in the window's output box).
class OutputSink {
public:
    virtual ~OutputSink() = default;
    virtual void clear() = 0;
    virtual void append(const Text& text) = 0;
    virtual void endRow() = 0;
};

// Optional observer of a run: lets a long run report progress and stop early.
// A run stopped in the middle of a row has already appended part of that row;
// the sink drops it, since only endRow marks a row as whole.
class ComposerMonitor {
public:
    virtual ~ComposerMonitor() = default;
    // Called after every row's end, with that row's number (from 1).
    virtual void rowFinished(std::int32_t row, std::int32_t rowCount) = 0;
    // Polled every kPollInterval cells and at every row start; true ends the run.
    virtual bool shouldStop() = 0;
    static constexpr std::int64_t kPollInterval = 4096;
};

// One complete run. `monitor` may be null.
void DotMatrixComposer(ComposerSurface& surface, ComposerInputs& inputs, OutputSink& sink,
                       ComposerMonitor* monitor = nullptr);

}  // namespace punctavo
