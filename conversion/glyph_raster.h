#pragma once
// Turns one glyph into a monochrome bitmap: embedded bitmap strikes where
// the face has one and nothing transforms the glyph, hinted outlines
// otherwise; synthetic bold and any rotation or slant applied on the way.
#include <ft2build.h>
#include FT_FREETYPE_H

namespace punctavo {

struct GlyphLook {
    // Font-space transform (y up, 16.16); identity keeps bitmap strikes usable.
    FT_Matrix matrix{0x10000, 0, 0, 0x10000};
    // Extra stem width of synthetic bold in whole pixels; 0 for none.
    int boldPixels = 0;
    bool transformed() const {
        return matrix.xx != 0x10000 || matrix.xy != 0 || matrix.yx != 0 || matrix.yy != 0x10000;
    }
};

// Renders glyph `index` into the face's glyph slot. On success the slot's
// bitmap, bitmap_left and bitmap_top describe it; false when the face gives
// no image for the glyph.
bool rasteriseGlyph(FT_Face face, FT_UInt index, const GlyphLook& look);

}  // namespace punctavo
