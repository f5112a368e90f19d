#pragma once
// Small FIGfonts made in a test: a header, then the required characters
// 32 to 126 and the Deutsch ones, each glyph from a function.
#include <functional>
#include <span>
#include <string>

#include "engine/figlet/fig_font.h"

namespace punctavo::figlet::testing {

// Each glyph row the function gives ends in '@', the last row in "@@".
// By default a character's glyph is `height` rows of the character itself.
inline std::string madeFontText(const std::string& header, int height,
                                const std::function<std::string(char32_t code, int row)>& rowOf = {},
                                const std::string& tail = {}) {
    std::string text = header + "\n";
    const auto glyph = [&](char32_t code) {
        for (int row = 0; row < height; ++row) {
            text += rowOf ? rowOf(code, row) : std::string(1, code < 127 ? char(code) : 'D');
            text += row + 1 == height ? "@@\n" : "@\n";
        }
    };
    for (char32_t code = 32; code <= 126; ++code) glyph(code);
    for (char32_t code : {196, 214, 220, 228, 246, 252, 223}) glyph(code);
    return text + tail;
}

inline std::span<const unsigned char> bytesOf(const std::string& text) {
    return {reinterpret_cast<const unsigned char*>(text.data()), text.size()};
}

inline FigFont madeFont(const std::string& text) {
    FigFontRead read = readFigFont(bytesOf(text), "made.flf");
    if (!read.font) throw std::runtime_error(read.problem);
    return std::move(*read.font);
}

}  // namespace punctavo::figlet::testing
