#include "engine/composer.h"

#include "engine/numbers.h"
#include "engine/window_job.h"

namespace punctavo {
namespace {

std::int32_t readCount(Text typed) { return NumberToCount(TextToNumber(typed)); }

}  // namespace

void DotMatrixComposer(ComposerSurface& surface, ComposerInputs& inputs, OutputSink& sink,
                       ComposerMonitor* monitor) {
    surface.clear();
    sink.clear();
    surface.writeText(kTextX, kTextY, inputs.text());

    const std::int32_t rowCount = readCount(inputs.rows());
    // 64-bit counters: a count of INT32_MAX must end its loop rather than overflow.
    std::int64_t cellsUntilPoll = ComposerMonitor::kPollInterval;
    for (std::int64_t row = 1; row <= rowCount; ++row) {
        if (monitor != nullptr) {
            if (monitor->shouldStop()) return;
            cellsUntilPoll = ComposerMonitor::kPollInterval;
        }
        const std::int32_t columnCount = readCount(inputs.columns());
        for (std::int64_t column = 1; column <= columnCount; ++column) {
            if (monitor != nullptr && --cellsUntilPoll == 0) {
                if (monitor->shouldStop()) return;
                cellsUntilPoll = ComposerMonitor::kPollInterval;
            }
            const Colour colour = surface.readPixel(static_cast<std::int32_t>(kFirstSampleX - 1 + column),
                                                    static_cast<std::int32_t>(kFirstSampleY - 1 + row));
            sink.append(colour == kBlack ? inputs.ink() : inputs.background());
        }
        sink.endRow();
        if (monitor != nullptr) monitor->rowFinished(static_cast<std::int32_t>(row), rowCount);
    }
}

}  // namespace punctavo
