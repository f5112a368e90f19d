// Terminal colour codes for a gradient's colours, cell after cell: from the
// 256-colour palette they should cost about what 24-bit codes do.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "engine/banner/colour.h"

namespace punctavo::banners {
namespace {

// Argument: the ColourDepth. Every row of a block asks for the same colours.
void BM_GradientCodes(benchmark::State& state) {
    const auto depth = static_cast<ColourDepth>(state.range(0));
    for (auto _ : state)
        for (int column = 0; column < 360; ++column) {
            const Rgb rgb{static_cast<std::uint8_t>(column * 7), static_cast<std::uint8_t>(255 - column / 2),
                          static_cast<std::uint8_t>(column * 3)};
            benchmark::DoNotOptimize(sgrColour(rgb, depth, false));
        }
}
BENCHMARK(BM_GradientCodes)
    ->Arg(static_cast<int>(ColourDepth::TrueColour))
    ->Arg(static_cast<int>(ColourDepth::Palette256))
    ->Arg(static_cast<int>(ColourDepth::Palette16))
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace punctavo::banners
