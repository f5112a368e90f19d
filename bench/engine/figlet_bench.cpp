// FIGlet fonts: reading standard.flf, laying out "Hello" in it, and a line of
// 1 MB of words at width 80, whose time should grow linearly with its length.
#include <benchmark/benchmark.h>

#include <fstream>
#include <iterator>
#include <string>

#include "engine/figlet/fig_font.h"
#include "engine/figlet/fig_layout.h"

namespace {

using namespace punctavo::figlet;

// Times parsing apart from layout: the parse benchmark reruns readFigFont over bytes read
// beforehand, while both layout benchmarks share one font, parsed before their loops start, so
// neither disk reads nor parsing enter their times.
std::string standardFontBytes() {
    std::ifstream file(std::string(PUNCTAVO_FIGLET_FONTS) + "/standard.flf", std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// The span borrows the string's storage, so the string must outlive every use of it.
std::span<const unsigned char> bytesOf(const std::string& text) {
    return {reinterpret_cast<const unsigned char*>(text.data()), text.size()};
}

const FigFont& standardFont() {
    // Parsed on the first call only; the temporary string lives until this initialisation ends.
    static const FigFont font = *readFigFont(bytesOf(standardFontBytes()), "standard.flf").font;
    return font;
}

void readStandardFont(benchmark::State& state) {
    const std::string bytes = standardFontBytes();
    for (auto _ : state) benchmark::DoNotOptimize(readFigFont(bytesOf(bytes), "standard.flf"));
    state.SetBytesProcessed(state.iterations() * std::int64_t(bytes.size()));
}
BENCHMARK(readStandardFont);

void layOutHello(benchmark::State& state) {
    const FigFont& font = standardFont();
    for (auto _ : state) benchmark::DoNotOptimize(layOut(font, U"Hello", {}));
}
BENCHMARK(layOutHello);

// Words of two to nine letters, `length` characters in all.
std::u32string words(std::size_t length) {
    std::u32string text;
    for (std::size_t word = 0; text.size() < length; ++word) {
        // Lengths run 2, 9, 8, 7 down to 3, then repeat, since 7 and 8 share no factor.
        text.append(2 + word * 7 % 8, char32_t(U'a' + word % 26));
        text += U' ';
    }
    // The last word or its space can overshoot, so the excess is cut.
    text.resize(length);
    return text;
}

void layOutLongLine(benchmark::State& state) {
    const FigFont& font = standardFont();
    const std::u32string text = words(std::size_t(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(layOut(font, text, {}));
    // Items are characters, so linear layout shows as a level rate across sizes.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
// Runs 4096, 65536 and 1048576 characters.
BENCHMARK(layOutLongLine)->RangeMultiplier(16)->Range(1 << 12, 1 << 20)->Unit(benchmark::kMillisecond);

}  // namespace
