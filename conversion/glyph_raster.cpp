#include "conversion/glyph_raster.h"

#include <algorithm>

#include FT_BITMAP_H
#include FT_OUTLINE_H

namespace punctavo {

namespace {

// FreeType emboldens a monochrome bitmap by at most this many pixels.
constexpr int kMaxBitmapBoldPixels = 8;

bool loadGlyph(FT_Face face, FT_UInt index, const GlyphLook& look) {
    const FT_Int32 flags = FT_LOAD_DEFAULT | FT_LOAD_TARGET_MONO;
    // A transformed glyph needs its outline; a face of bitmaps only still
    // gives its upright bitmap.
    if (look.transformed() && FT_Load_Glyph(face, index, flags | FT_LOAD_NO_BITMAP) == 0) return true;
    return FT_Load_Glyph(face, index, flags) == 0;
}

}  // namespace

bool rasteriseGlyph(FT_Face face, FT_UInt index, const GlyphLook& look) {
    if (!loadGlyph(face, index, look)) return false;
    FT_GlyphSlot slot = face->glyph;

    if (slot->format == FT_GLYPH_FORMAT_OUTLINE) {
        if (look.boldPixels > 0) FT_Outline_EmboldenXY(&slot->outline, look.boldPixels * 64, 0);
        if (look.transformed()) FT_Outline_Transform(&slot->outline, &look.matrix);
        return FT_Render_Glyph(slot, FT_RENDER_MODE_MONO) == 0;
    }
    if (slot->format != FT_GLYPH_FORMAT_BITMAP) return false;
    if (look.boldPixels > 0 && FT_GlyphSlot_Own_Bitmap(slot) == 0) {
        const int pixels = std::min(look.boldPixels, kMaxBitmapBoldPixels);
        FT_Bitmap_Embolden(slot->library, &slot->bitmap, pixels * 64, 0);
    }
    return true;
}

}  // namespace punctavo
