#pragma once
// The drawing font: a primary face at one pixel size, fallback faces found
// per character, HarfBuzz shaping per run of characters that share a face,
// and monochrome glyphs placed along a possibly rotated baseline.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "conversion/font_face_cache.h"
#include "conversion/font_matcher.h"
#include "conversion/glyph_raster.h"
#include "conversion/text_renderer.h"

namespace punctavo {

// What every drawing font shares for the life of the process.
struct FontServices {
    FontMatcher matcher;
    FaceCache faces;
};

class FaceDrawingFont final : public DrawingFont {
public:
    // `request` is what `primary` was matched for; fallback faces are looked
    // up in its fallback order.
    FaceDrawingFont(FontServices& services, StyleRequest request, const FaceChoice& primary,
                    std::shared_ptr<const SizedFace> primaryFace, const PanelFont& font);

    std::int32_t cellHeight() const override { return metrics_.cellHeight(); }
    std::int32_t lineAdvance(std::u32string_view line) const override;
    void drawLine(PixelCanvas& canvas, std::int32_t x, std::int32_t y, std::u32string_view line,
                  Colour colour) const override;
    std::string primaryFamily() const override { return family_; }

private:
    struct GlyphFace {
        std::shared_ptr<const SizedFace> sized;
        GlyphLook look;
        double reach = 0;  // SizedFace::reach widened by bold and slant
    };
    struct PlacedGlyph {
        std::size_t face = 0;
        FT_UInt index = 0;
        std::int64_t x = 0, y = 0;  // origin on the unrotated baseline, 26.6 pixels, y up
    };
    struct ShapedLine {
        std::vector<PlacedGlyph> glyphs;
        std::int64_t advance = 0;  // 26.6 pixels
    };

    GlyphFace glyphFace(std::shared_ptr<const SizedFace> sized, const FaceChoice& choice) const;
    std::size_t faceFor(char32_t character) const;
    ShapedLine shape(std::u32string_view line) const;

    FontServices& services_;
    StyleRequest request_;
    std::string family_;
    LineMetrics metrics_;
    double cos_ = 1, sin_ = 0;  // escapement, counter-clockwise on screen
    bool underline_ = false;
    bool strikeout_ = false;
    // Filled as lines need them: [0] is the primary face, then fallbacks.
    mutable std::vector<GlyphFace> faces_;
    mutable std::map<FaceFile, std::size_t> faceOfFile_;
    mutable std::map<char32_t, std::size_t> faceOfCharacter_;
};

}  // namespace punctavo
