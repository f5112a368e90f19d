// Drawing a line and building drawing fonts with the text renderer.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string_view>
#include <vector>

#include "engine/text_renderer.h"
#include "engine/window_job.h"

namespace punctavo {
namespace {

constexpr std::u32string_view kMixedLine = U"点阵文字转换 Dot matrix 测试AB";

// Opened on the first call and kept for the rest of the process, so the benchmarks that call this
// share one library and its cache.
FontLibrary& benchFonts() {
    static const auto fonts = openFontLibrary();
    return *fonts;
}

PanelFont formFont() { return PanelFont{}; }

// A new font library's first build: fontconfig set-up, matching and opening the face.
void BM_FirstBuild(benchmark::State& state) {
    // The library is opened inside the loop so that each run pays for the set-up again;
    // benchFonts() would pay it once.
    for (auto _ : state) benchmark::DoNotOptimize(openFontLibrary()->build(formFont()));
}
BENCHMARK(BM_FirstBuild)->Unit(benchmark::kMillisecond);

void BM_DrawLine(benchmark::State& state) {
    const auto font = benchFonts().build(formFont());
    std::vector<Colour> pixels(kPanelWidth * kPanelHeight, 0x00F0F0F0);
    PixelCanvas canvas{pixels.data(), kPanelWidth, kPanelHeight};
    for (auto _ : state) {
        // The canvas is not cleared between runs, so from the second run on the line is drawn over
        // its own pixels.
        font->drawLine(canvas, kTextX, kTextY, kMixedLine, kBlack);
        // Makes the compiler treat the pixels as read, so the drawing's writes can't be dropped.
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_DrawLine)->Unit(benchmark::kMicrosecond);

void BM_DrawRotatedLine(benchmark::State& state) {
    PanelFont rotated = formFont();
    rotated.escapement = 300;
    const auto font = benchFonts().build(rotated);
    std::vector<Colour> pixels(kPanelWidth * kPanelHeight, 0x00F0F0F0);
    PixelCanvas canvas{pixels.data(), kPanelWidth, kPanelHeight};
    for (auto _ : state) {
        font->drawLine(canvas, 3, 70, kMixedLine, kBlack);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_DrawRotatedLine)->Unit(benchmark::kMicrosecond);

// A rebuild after one field write, as the font chooser's writes cause: all cached.
void BM_RebuildAfterFieldChange(benchmark::State& state) {
    PanelFont font = formFont();
    const std::string_view song = "\xCB\xCE\xCC\xE5";  // 宋体 in code page 936
    std::copy(song.begin(), song.end(), font.faceName.begin());
    // This build and the bold one after it are untimed and their results dropped: they put the
    // face through the library before the loop starts.
    benchFonts().build(font);
    font.weight = PanelFont::kBoldWeight;
    benchFonts().build(font);
    bool bold = false;
    for (auto _ : state) {
        // Flipping first makes the timed weights run bold, 0, bold, so each timed build differs
        // from the timed one before it.
        bold = !bold;
        font.weight = bold ? PanelFont::kBoldWeight : 0;
        benchmark::DoNotOptimize(benchFonts().build(font));
    }
}
BENCHMARK(BM_RebuildAfterFieldChange)->Unit(benchmark::kMicrosecond);

void BM_LongLineMostlyOffCanvas(benchmark::State& state) {
    const auto font = benchFonts().build(formFont());
    std::u32string line;
    // The piece is 10 characters long, so the line comes to 10 x 10000 = 100000.
    for (int i = 0; i < 10000; ++i) line += U"点阵Ab矩阵 xyz";
    std::vector<Colour> pixels(kPanelWidth * kPanelHeight, 0x00F0F0F0);
    PixelCanvas canvas{pixels.data(), kPanelWidth, kPanelHeight};
    for (auto _ : state) {
        font->drawLine(canvas, kTextX, kTextY, line, kBlack);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_LongLineMostlyOffCanvas)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace punctavo
