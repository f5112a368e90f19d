// The panel job written as art, at 3000 x 3000, beside the composer alone
// filling memory on the same panel in the same run: what the writers add.
// Rates and ratios are of processor time: the cores are shared.
#include <benchmark/benchmark.h>

#include <time.h>

#include <cstdlib>
#include <string>

#include "engine/banner/panel_art.h"
#include "engine/panel_job.h"
#include "punctavo/punctavo.h"
#include "tests/support/composer_doubles.h"
#include "tests/support/test_fonts.h"

namespace punctavo::banners {
namespace {

constexpr std::int32_t kSide = 3000;
const Text kText = "Ab";

// The bytes are counted, not kept, as /dev/null takes them.
class CountingSink : public ByteSink {
public:
    void write(std::string_view utf8) override { bytes_ += static_cast<std::int64_t>(utf8.size()); }
    std::int64_t bytes() const { return bytes_; }

private:
    std::int64_t bytes_ = 0;
};

std::shared_ptr<const DrawingFont> panelFont() {
    static const auto font = testFonts().build(PanelFont{});
    return font;
}

double threadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// This thread's processor seconds per call of `work`, over enough calls to
// take about 200 ms of them: on shared cores the wall clock counts the others' work too.
template <typename Work>
double secondsPerCall(Work work) {
    std::int64_t calls = 0;
    const double start = threadSeconds();
    double elapsed = 0;
    while (elapsed < 0.2) {
        work();
        ++calls;
        elapsed = threadSeconds() - start;
    }
    return elapsed / static_cast<double>(calls);
}

// The panel job with the art kept in memory by the composer's own sink.
void composeAlone() {
    static test::StringSink sink;
    test::TypedInputs inputs({kText, std::to_string(kSide), std::to_string(kSide)});
    runPanelJob(panelFont(), inputs, sink);
    benchmark::DoNotOptimize(sink.art.data());
}

void countCells(benchmark::State& state) {
    state.counters["cells"] = benchmark::Counter(double{kSide} * kSide, benchmark::Counter::kIsIterationInvariantRate);
}

// The cells per second, and the time per run as a multiple of the composer's
// alone, both measured here and now.
template <typename Work>
void measure(benchmark::State& state, Work work) {
    for (auto _ : state) work();
    countCells(state);
    state.counters["x_composer"] = secondsPerCall(work) / secondsPerCall(composeAlone);
}

// Named apart from BM_Composer, which bench/report.py picks out by name.
void BM_PanelJobIntoMemory(benchmark::State& state) {
    for (auto _ : state) composeAlone();
    countCells(state);
}
BENCHMARK(BM_PanelJobIntoMemory)->Unit(benchmark::kMillisecond);

// writePanelArt in one format into a sink that counts the bytes.
void panelArt(benchmark::State& state, Format format, WriterSettings settings, Text ink, Text background) {
    const PanelGrid grid{kSide, kSide, std::move(ink), std::move(background)};
    measure(state, [&] {
        CountingSink sink;
        const auto writer = makeWriter(format, sink, settings);
        writePanelArt(panelFont(), grid, kText, {.ink = settings.colours.ink, .background = settings.colours.background},
                      *writer);
        benchmark::DoNotOptimize(sink.bytes());
    });
}

WriterSettings coloured(const char* ink, std::optional<Rgb> background = std::nullopt) {
    WriterSettings settings;
    settings.colours.ink = InkColour::named(ink);
    settings.colours.background = background;
    return settings;
}

constexpr Rgb kNavy{0x00, 0x00, 0x80};

BENCHMARK_CAPTURE(panelArt, text, Format::Text, WriterSettings{}, "**", "  ")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(panelArt, text_wide_ink, Format::Text, WriterSettings{}, "点", ".")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(panelArt, ansi_red_on_navy, Format::Ansi, coloured("red", kNavy), "**", "  ")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(panelArt, ansi_rainbow, Format::Ansi, coloured("rainbow"), "**", "  ")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(panelArt, irc_red, Format::Irc, coloured("red"), "**", "  ")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(panelArt, html_red, Format::Html, coloured("red"), "**", "  ")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(panelArt, svg, Format::Svg, WriterSettings{}, "**", "  ")->Unit(benchmark::kMillisecond);

// punctavo_panel_write as a program calls it: a context opened once, the art
// handed to a write function that keeps nothing.
void BM_PanelWrite(benchmark::State& state) {
    punctavo_context* context = nullptr;
    punctavo_options* options = nullptr;
    if (punctavo_context_open(&context, nullptr) != PUNCTAVO_OK ||
        punctavo_options_new(&options, nullptr) != PUNCTAVO_OK ||
        punctavo_options_set_int(options, "rows", kSide, nullptr) != PUNCTAVO_OK ||
        punctavo_options_set_int(options, "columns", kSide, nullptr) != PUNCTAVO_OK)
        std::abort();
    const auto discard = [](void*, const char*, std::size_t) { return 0; };
    measure(state, [&] {
        if (punctavo_panel_write(context, kText.data(), kText.size(), options, discard, nullptr, nullptr) !=
            PUNCTAVO_OK)
            std::abort();
    });
    punctavo_options_free(options);
    punctavo_context_close(context);
}
BENCHMARK(BM_PanelWrite)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace punctavo::banners
