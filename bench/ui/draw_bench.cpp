// The window's draw, from the click of the draw button to the art in the
// output box, beside the composer alone on an off-screen panel with an
// in-memory sink, for the same grids and text.
#include <benchmark/benchmark.h>

#include <QAbstractButton>
#include <QApplication>
#include <QTest>
#include <memory>
#include <string>

#include "engine/draw_panel.h"
#include "tests/support/composer_doubles.h"
#include "ui/edit_box.h"
#include "ui/form.h"
#include "ui/form_loader.h"
#include "ui/main_window.h"
#include "ui/window_fonts.h"

namespace punctavo {
namespace {

const Text kText = "点阵 Ab";

std::int64_t artBytes(std::int64_t rows, std::int64_t columns) { return rows * (columns * 2 + 2); }

void setCounters(benchmark::State& state, std::int64_t rows, std::int64_t columns) {
    state.SetBytesProcessed(state.iterations() * artBytes(rows, columns));
}

// The real window with the real handlers, shown once for all runs; main
// owns it, since it must go before the QApplication.
MainWindow* shownWindow = nullptr;

void BM_WindowDraw(benchmark::State& state) {
    const std::int64_t rows = state.range(0), columns = state.range(1);
    MainWindow& w = *shownWindow;
    w.controls().textBox->set(kText);
    w.controls().rowsBox->set(std::to_string(rows));
    w.controls().columnsBox->set(std::to_string(columns));
    auto* drawButton = w.controlAs<QAbstractButton>(names::drawButton);
    for (auto _ : state) {
        drawButton->click();
        // What the user sees of the art: the box's repaint.
        QCoreApplication::processEvents();
    }
    const Text art = w.controls().outputBox->read();
    if (static_cast<std::int64_t>(art.size()) != artBytes(rows, columns))
        state.SkipWithError("the output box does not hold the whole art");
    setCounters(state, rows, columns);
}

void BM_EngineDraw(benchmark::State& state) {
    const std::int64_t rows = state.range(0), columns = state.range(1);
    DrawPanel panel(DrawPanelSettings{}, [] { return kStandaloneButtonFace; }, [] { return kStandardDpi; }, windowFonts());
    test::TypedInputs inputs({kText, std::to_string(rows), std::to_string(columns)});
    test::StringSink sink;
    for (auto _ : state) {
        DotMatrixComposer(panel.surface(), inputs, sink);
        benchmark::DoNotOptimize(sink.art.data());
    }
    if (static_cast<std::int64_t>(sink.art.size()) != artBytes(rows, columns))
        state.SkipWithError("the sink does not hold the whole art");
    setCounters(state, rows, columns);
}

void gridSizes(benchmark::internal::Benchmark* b) {
    b->ArgNames({"rows", "columns"})->Args({kDefaultRows, kDefaultColumns})->Args({300, 500})->Args({1000, 1000});
    b->Unit(benchmark::kMillisecond);
}

BENCHMARK(BM_EngineDraw)->Apply(gridSizes);
BENCHMARK(BM_WindowDraw)->Apply(gridSizes);

}  // namespace
}  // namespace punctavo

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    const std::unique_ptr<punctavo::MainWindow> window = punctavo::loadMainWindow(punctavo::punctavoForm());
    if (!window) return 1;
    window->showActivated();
    if (!QTest::qWaitForWindowExposed(window.get())) return 1;
    punctavo::shownWindow = window.get();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
