#pragma once
// Puts glyph bitmaps and line bands on a PixelCanvas in one exact colour;
// whatever falls outside the canvas is dropped.
#include <cstdint>

#include <ft2build.h>
#include FT_FREETYPE_H

#include "conversion/text_renderer.h"

namespace punctavo {

// Sets the canvas pixel under every inked bitmap pixel to `colour`; the
// bitmap's top-left pixel lies at (left, top). Monochrome bitmaps ink their
// set bits; grey ones (embedded grey strikes) the pixels at least half covered.
void paintBitmap(PixelCanvas& canvas, const FT_Bitmap& bitmap, std::int64_t left, std::int64_t top, Colour colour);

// A straight band along a text line: from `origin`, `length` pixels along the
// unit direction (dirX, dirY), and across it from `top` to `top + thickness`
// pixels toward the direction's right-hand side (downward for an upright line).
struct Band {
    double originX = 0, originY = 0;
    double dirX = 1, dirY = 0;
    double length = 0;
    double top = 0, thickness = 1;
};

// Sets every canvas pixel whose centre lies inside the band to `colour`.
void paintBand(PixelCanvas& canvas, const Band& band, Colour colour);

}  // namespace punctavo
