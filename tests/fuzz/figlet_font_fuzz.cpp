// Arbitrary bytes as a FIGlet or TOIlet font and a text laid out in it: the
// font read or refused with one line naming it, the art within the width,
// never a crash. The input: a byte of settings, the text's length in bytes,
// the text (UTF-8), then the font file.
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string_view>

#include "engine/cp936.h"
#include "engine/figlet/fig_font.h"
#include "engine/figlet/fig_layout.h"

namespace {

using namespace punctavo::figlet;

FigLayoutSettings settingsOf(std::uint8_t bits, std::size_t size) {
    FigLayoutSettings settings;
    settings.horizontal = static_cast<HorizontalLayout>(bits % 5);
    settings.vertical = static_cast<VerticalLayout>(bits / 5 % 3);
    settings.align = static_cast<FigAlign>(bits / 15 % 4);
    settings.paragraph = bits & 0x40;
    if (bits & 0x80) settings.printDirection = 1;
    // A width from 1 to 160, varied by the input's size.
    settings.width = int(1 + (size * 7 + bits) % 160);
    return settings;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) return 0;
    const FigLayoutSettings settings = settingsOf(data[0], size);
    const std::size_t textLength = std::min<std::size_t>(data[1], size - 2);
    const std::string_view text(reinterpret_cast<const char*>(data + 2), textLength);
    const std::span<const unsigned char> font(data + 2 + textLength, size - 2 - textLength);

    const FigFontRead read = readFigFont(font, "fuzz.flf");
    if (!read.font) {
        if (!read.problem.starts_with("font 'fuzz.flf'") || read.problem.find('\n') != std::string::npos) std::abort();
        return 0;
    }
    if (!read.problem.empty() || hasFigFontSignature(font) == false) std::abort();
    for (const auto& [code, rows] : read.font->glyphs)
        if (int(rows.size()) != read.font->height) std::abort();

    const auto art = layOut(*read.font, punctavo::decodeUtf8(text), settings);
    // Rows come in whole lines of the font's height unless lines are stacked
    // closer, none wider than the width less one column.
    if (settings.vertical == VerticalLayout::Full && art.size() % read.font->height != 0) std::abort();
    for (const std::u32string& row : art)
        if (settings.width > 1 && row.size() > std::size_t(settings.width - 1)) std::abort();
    return 0;
}
