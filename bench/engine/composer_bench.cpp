// The composer's throughput on grids from the default size up to very large
// ones, beside a plain memcpy of the same output bytes as the floor to compare with.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>
#include <string>
#include <vector>

#include "engine/composer.h"
#include "engine/draw_panel.h"
#include "engine/window_job.h"
#include "tests/support/composer_doubles.h"
#include "tests/support/test_fonts.h"

namespace {

using namespace punctavo;

// The panel's surface with the window's text written once; clearing and
// writing leave it as it is, so every run samples the same pixels and the
// figures are the composer's and its pixel reads' alone.
class WrittenSurface : public ComposerSurface {
public:
    WrittenSurface()
        : panel_(DrawPanelSettings{}, [] { return kStandaloneButtonFace; }, [] { return kStandardDpi; }, testFonts()) {
        panel_.surface().writeText(kTextX, kTextY, "点阵 Ab");
    }
    void clear() override {}
    void writeText(std::int32_t, std::int32_t, const Text&) override {}
    Colour readPixel(std::int32_t x, std::int32_t y) const override { return panel_.surface().readPixel(x, y); }
    void readPixels(std::int32_t x, std::int32_t y, std::span<Colour> colours) const override {
        panel_.surface().readPixels(x, y, colours);
    }

private:
    DrawPanel panel_;
};

std::int64_t outputBytes(std::int64_t rows, std::int64_t columns) { return rows * (columns * 2 + 2); }

void setCounters(benchmark::State& state, std::int64_t rows, std::int64_t columns) {
    state.counters["cells"] = benchmark::Counter(static_cast<double>(rows * columns),
                                                 benchmark::Counter::kIsIterationInvariantRate);
    state.SetBytesProcessed(state.iterations() * outputBytes(rows, columns));
}

// Copies the art's number of bytes once.
class ByteCopy {
public:
    explicit ByteCopy(std::size_t bytes) : source_(bytes, '*'), target_(bytes) {}
    void run() {
        std::memcpy(target_.data(), source_.data(), source_.size());
        benchmark::DoNotOptimize(target_.data());
        benchmark::ClobberMemory();
    }

private:
    std::vector<char> source_, target_;
};

// Seconds per call of `work`, over enough calls to last about 50 ms.
template <typename Work>
double secondsPerCall(Work work) {
    using Clock = std::chrono::steady_clock;
    std::int64_t calls = 0;
    const auto start = Clock::now();
    auto elapsed = Clock::duration{};
    while (elapsed < std::chrono::milliseconds(50)) {
        work();
        ++calls;
        elapsed = Clock::now() - start;
    }
    return std::chrono::duration<double>(elapsed).count() / static_cast<double>(calls);
}

void BM_Composer(benchmark::State& state) {
    const std::int64_t rows = state.range(0), columns = state.range(1);
    WrittenSurface surface;
    test::TypedInputs inputs({"", std::to_string(rows), std::to_string(columns)});
    test::StringSink sink;
    sink.art.reserve(static_cast<std::size_t>(outputBytes(rows, columns)));
    const auto compose = [&] {
        DotMatrixComposer(surface, inputs, sink);
        benchmark::DoNotOptimize(sink.art.data());
    };
    for (auto _ : state) compose();
    setCounters(state, rows, columns);
    // The composer's time as a multiple of copying its output bytes, both measured here and now.
    ByteCopy copy(static_cast<std::size_t>(outputBytes(rows, columns)));
    state.counters["x_memcpy"] = secondsPerCall(compose) / secondsPerCall([&] { copy.run(); });
}

void BM_MemcpyBaseline(benchmark::State& state) {
    const std::int64_t rows = state.range(0), columns = state.range(1);
    ByteCopy copy(static_cast<std::size_t>(outputBytes(rows, columns)));
    for (auto _ : state) copy.run();
    setCounters(state, rows, columns);
}

void gridSizes(benchmark::internal::Benchmark* b) {
    b->ArgNames({"rows", "columns"})->Args({kDefaultRows, kDefaultColumns})->Args({300, 500})->Args({3000, 3000});
}

BENCHMARK(BM_Composer)->Apply(gridSizes);
BENCHMARK(BM_MemcpyBaseline)->Apply(gridSizes);

}  // namespace
