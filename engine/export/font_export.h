#pragma once
// A font's characters for a microcontroller's display or an LED-matrix
// library: each character's ink box drawn once, with what places it on the
// baseline, written as a GFX font header (the de facto layout of Arduino
// display libraries) or as an X BDF font.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/text_renderer.h"

namespace punctavo::exports {

struct Glyph {
    char32_t code = 0;
    std::int32_t width = 0, height = 0;  // the ink box; 0 x 0 for a glyph without ink
    std::int32_t advance = 0;            // from this pen position to the next
    std::int32_t left = 0;               // from the pen to the ink box's left edge
    std::int32_t top = 0;                // from the baseline down to the ink box's top edge: negative above it
    std::vector<bool> ink;               // the ink box's pixels, row by row, top first
};

struct GlyphTable {
    std::string family;  // for the files' comments and names
    std::int32_t pixelSize = 0;
    std::int32_t ascent = 0, descent = 0;  // the line: ascent + descent pixels from baseline to baseline
    std::vector<Glyph> glyphs;             // in the order of their codes
};

// The glyphs of `codes`, which are in increasing order, each drawn alone in `font`.
GlyphTable glyphTable(const DrawingFont& font, std::string family, std::int32_t pixelSize,
                      std::span<const char32_t> codes);

// What a layout cannot hold; empty when it holds the table.
std::string gfxLimits(const GlyphTable& table);

// A C header of PROGMEM arrays: the glyphs' ink boxes packed bit after bit,
// top bit first, each glyph from a whole byte; a GFXglyph for every code from
// the first to the last (a code not in the table takes no room); and the
// GFXfont `name`. The display library declares the types.
std::string gfxFont(const GlyphTable& table, const std::string& name);

// An X BDF font (2.1) of the table's glyphs.
std::string bdfFont(const GlyphTable& table);

}  // namespace punctavo::exports
