// The window's draw, from the click of the draw button to the art in the
// output box, beside the composer alone on an off-screen panel with an
// in-memory sink, for the same grids and text.
#include <benchmark/benchmark.h>

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QMimeData>
#include <QTest>
#include <algorithm>
#include <chrono>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <thread>

#include "engine/draw_panel.h"
#include "form/form.h"
#include "tests/support/composer_doubles.h"
#include "ui/controls/edit_box.h"
#include "ui/window/form_loader.h"
#include "ui/window/main_window.h"
#include "ui/controls/window_fonts.h"

namespace punctavo {
namespace {

const Text kText = "点阵 Ab";

std::int64_t artBytes(std::int64_t rows, std::int64_t columns) { return rows * (columns * 2 + 2); }

void setCounters(benchmark::State& state, std::int64_t rows, std::int64_t columns) {
    state.SetBytesProcessed(state.iterations() * artBytes(rows, columns));
}

// Resident memory of this process now and at its peak since the last
// resetPeakMemory(), in bytes.
struct Resident {
    double now = 0, peak = 0;
};

Resident residentMemory() {
    std::ifstream status("/proc/self/status");
    Resident r;
    for (std::string line; std::getline(status, line);) {
        std::istringstream fields(line);
        std::string name;
        double kib = 0;
        fields >> name >> kib;
        if (name == "VmRSS:") r.now = kib * 1024;
        if (name == "VmHWM:") r.peak = kib * 1024;
    }
    return r;
}

void resetPeakMemory() { std::ofstream("/proc/self/clear_refs") << "5"; }

// The real window with the real handlers, shown once for all runs; main
// owns it, since it must go before the QApplication.
MainWindow* shownWindow = nullptr;
// The window's resident size once shown, before any draw.
double idleWindowBytes = 0;

// Types the text and the grid into the window; returns its draw button.
QAbstractButton* typeGrid(MainWindow& w, std::int64_t rows, std::int64_t columns) {
    w.controls().textBox->set(kText);
    w.controls().rowsBox->set(std::to_string(rows));
    w.controls().columnsBox->set(std::to_string(columns));
    return w.controlAs<QAbstractButton>(names::drawButton);
}

void BM_WindowDraw(benchmark::State& state) {
    const std::int64_t rows = state.range(0), columns = state.range(1);
    MainWindow& w = *shownWindow;
    QAbstractButton* drawButton = typeGrid(w, rows, columns);
    w.controls().outputBox->set({});
    QCoreApplication::processEvents();
    resetPeakMemory();
    for (auto _ : state) {
        drawButton->click();
        // What the user sees of the art: the box's repaint.
        QCoreApplication::processEvents();
    }
    // The peak above the window's size before any draw, in art bytes.
    state.counters["memory_x_art"] =
        (residentMemory().peak - idleWindowBytes) / static_cast<double>(artBytes(rows, columns));
    const Text art = w.controls().outputBox->read();
    if (static_cast<std::int64_t>(art.size()) != artBytes(rows, columns))
        state.SkipWithError("the output box does not hold the whole art");
    setCounters(state, rows, columns);
}

// From a press of Esc during a long draw to the end of the draw. The key is
// posted from another thread at a moment of its own, as a real key arrives,
// so the wait until the run next handles events is part of the time.
void BM_WindowCancel(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    MainWindow& w = *shownWindow;
    w.controls().textBox->set(kText);
    w.controls().rowsBox->set("2147483647");
    w.controls().columnsBox->set("10000");
    auto* drawButton = w.controlAs<QAbstractButton>(names::drawButton);
    for (auto _ : state) {
        Clock::time_point pressed;
        std::thread esc([&pressed, target = QApplication::focusWidget()] {
            std::this_thread::sleep_for(std::chrono::milliseconds(700));
            pressed = Clock::now();
            QCoreApplication::postEvent(target, new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
        });
        drawButton->click();
        const Clock::time_point ended = Clock::now();
        esc.join();
        state.SetIterationTime(std::chrono::duration<double>(ended - pressed).count());
    }
}

// The clipboard's plain text as it goes to other programs, in bytes.
std::int64_t copiedBytes() {
    const QMimeData* copied = QGuiApplication::clipboard()->mimeData();
    return copied ? copied->data(QStringLiteral("text/plain")).size() : 0;
}

// Ctrl+A, Ctrl+C in the output box beside the draw of the same art, both in
// each run: the copy's time as a multiple of the draw's, and the peak memory
// of the copy above the window's with the art in its box, in art bytes.
void BM_WindowCopy(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    const std::int64_t rows = state.range(0), columns = state.range(1);
    MainWindow& w = *shownWindow;
    QAbstractButton* drawButton = typeGrid(w, rows, columns);
    QWidget* outputEditor = w.controls().outputBox->editor();
    double drawSeconds = 0, copySeconds = 0, peakOverBox = 0;
    for (auto _ : state) {
        state.PauseTiming();
        w.controls().outputBox->set({});
        QGuiApplication::clipboard()->clear();
        QCoreApplication::processEvents();
        const Clock::time_point drawStart = Clock::now();
        drawButton->click();
        QCoreApplication::processEvents();
        drawSeconds += std::chrono::duration<double>(Clock::now() - drawStart).count();
        outputEditor->setFocus();
        QCoreApplication::processEvents();
        const double boxBytes = residentMemory().now;
        resetPeakMemory();
        state.ResumeTiming();
        const Clock::time_point copyStart = Clock::now();
        QTest::keyClick(outputEditor, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(outputEditor, Qt::Key_C, Qt::ControlModifier);
        benchmark::DoNotOptimize(copiedBytes());
        copySeconds += std::chrono::duration<double>(Clock::now() - copyStart).count();
        peakOverBox = std::max(peakOverBox, residentMemory().peak - boxBytes);
    }
    state.counters["copy_x_draw"] = copySeconds / drawSeconds;
    state.counters["memory_x_art"] = peakOverBox / static_cast<double>(artBytes(rows, columns));
    if (copiedBytes() != artBytes(rows, columns) - rows)
        state.SkipWithError("the clipboard does not hold the whole art with line feeds");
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
    b->ArgNames({"rows", "columns"})->Args({kDefaultRows, kDefaultColumns})->Args({300, 500})->Args({1000, 1000})->Args({3000, 3000});
    b->Unit(benchmark::kMillisecond);
}

// A few seconds a draw: one draw at a time, three times.
void bigGrid(benchmark::internal::Benchmark* b) {
    b->ArgNames({"rows", "columns"})->Args({10000, 10000})->Iterations(1)->Repetitions(3);
    b->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);
}

BENCHMARK(BM_EngineDraw)->Apply(gridSizes);
BENCHMARK(BM_EngineDraw)->Apply(bigGrid);
BENCHMARK(BM_WindowDraw)->Apply(gridSizes);
BENCHMARK(BM_WindowDraw)->Apply(bigGrid);
BENCHMARK(BM_WindowCopy)->Apply(bigGrid);
BENCHMARK(BM_WindowCancel)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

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
    punctavo::idleWindowBytes = punctavo::residentMemory().now;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
