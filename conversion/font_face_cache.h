#pragma once
// Opened faces for the process: one FreeType library, one FT_Face with its
// HarfBuzz font per file, face index and pixel size, shared by every
// drawing font that uses them.
#include <map>
#include <memory>
#include <optional>
#include <tuple>

#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb.h>

#include "conversion/font_matcher.h"
#include "conversion/font_metrics.h"

namespace punctavo {

// Pixels per em, horizontally and vertically.
struct PixelSize {
    int x = 0;
    int y = 0;
    auto operator<=>(const PixelSize&) const = default;
};

// Size-independent numbers of a face, in font units.
struct FaceDesign {
    int unitsPerEm = 0;  // 0 for a face of bitmaps only
    int ascender = 0;
    int descender = 0;  // negative below the baseline
    int averageWidth = 0;  // OS/2 average character width; 0 when absent
};

// A face opened at one pixel size, ready for shaping and glyph loading.
class SizedFace {
public:
    SizedFace(FT_Face face, PixelSize size);
    ~SizedFace();
    SizedFace(const SizedFace&) = delete;
    SizedFace& operator=(const SizedFace&) = delete;

    FT_Face face() const { return face_; }
    hb_font_t* shaper() const { return shaper_; }
    PixelSize size() const { return size_; }
    const LineMetrics& metrics() const { return metrics_; }
    bool hasGlyph(char32_t character) const { return FT_Get_Char_Index(face_, character) != 0; }
    // No pixel of a glyph lies farther than this from the glyph's origin.
    double reach() const { return reach_; }

private:
    FT_Face face_;
    hb_font_t* shaper_;
    PixelSize size_;
    LineMetrics metrics_;
    double reach_;
};

class FaceCache {
public:
    FaceCache();
    ~FaceCache();
    FaceCache(const FaceCache&) = delete;
    FaceCache& operator=(const FaceCache&) = delete;

    // Nothing when FreeType cannot open the face.
    std::optional<FaceDesign> design(const FaceFile& file);
    std::shared_ptr<const SizedFace> open(const FaceFile& file, PixelSize size);

private:
    FT_Face load(const FaceFile& file);

    FT_Library library_ = nullptr;
    std::map<FaceFile, std::optional<FaceDesign>> designs_;
    std::map<std::tuple<FaceFile, PixelSize>, std::shared_ptr<const SizedFace>> faces_;
};

}  // namespace punctavo
