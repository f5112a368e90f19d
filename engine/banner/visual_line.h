#pragma once
// A line of text as the pieces that are drawn one after the other from left
// to right: control characters left out, a tab moving the pen on to the next
// multiple of eight space widths, and mixed-direction text put in visual order
// by the Unicode bidirectional algorithm. A line of one direction without tabs
// is one piece, drawn as it always was.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/text_renderer.h"

namespace punctavo {

struct LinePiece {
    // In logical order: the shaper lays out a right-to-left piece itself.
    std::u32string text;
    std::int32_t pen = 0;  // pixels along the line from its start
};

// `spacing` pixels more (or, negative, fewer) between characters: each is
// then a piece of its own, so letters of a joining script stand apart.
std::vector<LinePiece> visualPieces(const DrawingFont& font, std::u32string_view line, std::int32_t spacing = 0);

}  // namespace punctavo
