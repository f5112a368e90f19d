// A banner's wrap at one width and another: a wide width should cost what no
// width does, and time should grow with the line, not its square.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/banner/banner.h"
#include "engine/text_renderer.h"

namespace punctavo::banners {
namespace {

// The cells are counted, not kept.
class CountingWriter : public ArtWriter {
public:
    void space(std::int32_t columns) override { cells_ += columns; }
    void cells(const Canvas& canvas, std::int32_t) override { cells_ += canvas.width; }
    void endRow() override {}
    void finish() override {}
    std::int64_t cells() const { return cells_; }

private:
    std::int64_t cells_ = 0;
};

// Words of a few lengths, `bytes` long.
std::u32string wordsLine(std::size_t bytes) {
    constexpr std::u32string_view kWords[] = {U"banner", U"of", U"dots", U"wrapped", U"at", U"width"};
    std::u32string line;
    for (std::size_t i = 0; line.size() < bytes; ++i) line += std::u32string(kWords[i % std::size(kWords)]) + U' ';
    line.resize(bytes);
    return line;
}

// Arguments: the width in columns (0 for none) and the line's length in bytes.
void BM_BannerLine(benchmark::State& state) {
    static const auto fonts = openFontLibrary();
    const LineRenderer renderer(fonts->build(PanelFont{}), 0);
    const Packing halves(Pixels::Half, "#", " ");
    const std::u32string line = wordsLine(static_cast<std::size_t>(state.range(1)));
    for (auto _ : state) {
        CountingWriter cells;
        BannerPrinter(renderer, halves, {.width = static_cast<std::int32_t>(state.range(0))}, cells).print(line);
        benchmark::DoNotOptimize(cells.cells());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * state.range(1));
}
BENCHMARK(BM_BannerLine)
    ->ArgsProduct({{0, 80, 5000, 1000000}, {4096}})
    ->Args({80, 16384})
    ->Args({1000000, 16384})
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace punctavo::banners
