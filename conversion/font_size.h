#pragma once
// Pixels per em for a stored font height and width.
#include <cstdint>

#include "conversion/font_face_cache.h"

namespace punctavo {

// Larger sizes are drawn at this size; it keeps glyph bitmaps bounded.
inline constexpr int kMaxPixelsPerEm = 2048;

// Height: negative is the character (em) height, positive the cell height
// (ascender to descender of the face), 0 kDefaultCharacterHeight. Width: 0
// keeps the face's proportions, otherwise glyphs are scaled horizontally so
// that the face's average character width becomes |width|.
PixelSize pixelSizeFor(std::int32_t height, std::int32_t width, const FaceDesign& design);

}  // namespace punctavo
