#pragma once
// What the text renderer's sources share; nothing outside the renderer
// includes this. The face source picks faces (text_renderer_matching.cpp
// through fontconfig, text_renderer_registered.cpp among font files handed to
// the program where there is no fontconfig), text_renderer_library.cpp builds
// drawing fonts on them, text_renderer_raster.cpp opens them with FreeType and puts glyph
// pixels on a canvas, text_renderer_layout.cpp shapes a line with HarfBuzz and
// places its glyphs.
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb.h>

#include "engine/colours.h"
#include "engine/text_renderer.h"

namespace punctavo {

// The face source: which installed face serves a requested family and style,
// which face covers a character the matched face lacks, and which families
// are installed. The installed families are read once; answers to requests
// are kept for the latest few hundred.

struct FaceFile {
    std::string path;
    int index = 0;
    bool operator==(const FaceFile&) const = default;
    // Spelled out: not every C++ library orders std::string with <=> (the WebAssembly build's does not).
    bool operator<(const FaceFile& other) const { return std::tie(path, index) < std::tie(other.path, other.index); }
};

// A matched face and the style the renderer must synthesise for it.
struct FaceChoice {
    FaceFile file;
    bool embolden = false;
    // Glyph transform in font space (y up): xx, xy, yx, yy. Identity unless
    // an oblique style is synthesised.
    std::array<double, 4> matrix{1.0, 0.0, 0.0, 1.0};
};

// A face found other than by matching a family, and the family it belongs to.
struct FoundFace {
    FaceChoice choice;
    std::string family;
};

struct StyleRequest {
    std::string family;  // empty: the best face for simplified Chinese text
    bool bold = false;
    bool italic = false;
    bool operator==(const StyleRequest&) const = default;
    bool operator<(const StyleRequest& other) const {
        return std::tie(family, bold, italic) < std::tie(other.family, other.bold, other.italic);
    }
};

class FontMatcher {
public:
    FontMatcher();
    ~FontMatcher();
    FontMatcher(const FontMatcher&) = delete;
    FontMatcher& operator=(const FontMatcher&) = delete;

    // The best face for the request; nothing only when no face is installed.
    std::optional<FaceChoice> match(const StyleRequest& request);
    // The first face in the request's fallback order that has `character`.
    std::optional<FaceChoice> coveringFace(const StyleRequest& request, char32_t character);
    // Some installed face, whatever its family, for when matching gives nothing usable.
    std::optional<FaceChoice> anyFace();

    // The first face of the font file at `path`, opened as `face`.
    std::optional<FoundFace> fileFace(FT_Face face, const std::string& path, const StyleRequest& request);
    // The installed face whose full name is `fullName`.
    std::optional<FoundFace> styleFace(std::string_view fullName, const StyleRequest& request);

    // First family name of every installed face, sorted, without duplicates.
    const std::vector<std::string>& families();
    // Every name of the family whose first name is `family`, with its language.
    std::vector<FamilyName> familyNames(std::string_view family);
    // True when an installed face carries `family` among its names (ASCII case ignored).
    bool isInstalled(std::string_view family);
    // The installed family a generic name (monospace, sans-serif, serif, sans, mono) stands for.
    std::optional<std::string> genericFamily(std::string_view name);

private:
    struct State;  // the face source's own
    // The state, set up at first use where setting it up costs (fontconfig's configuration).
    State& state();
    std::unique_ptr<State> state_;
};

// `text` with the ASCII capitals made small.
std::string lowerAscii(std::string_view text);

// Rasterising (text_renderer_raster.cpp): opened faces for the library, one
// FreeType library, one FT_Face with its HarfBuzz font per file, face index
// and pixel size, shared by every drawing font that uses them; monochrome
// glyphs and line bands painted in one exact colour.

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

// A horizontal band relative to the baseline, y growing downward.
struct LineBand {
    int top = 0;
    int thickness = 1;
};

// Whole-pixel line metrics of a sized face: the character cell and where
// underline and strikeout go.
struct LineMetrics {
    int ascent = 0;
    int descent = 0;
    LineBand underline;
    LineBand strikeout;
    int cellHeight() const { return ascent + descent; }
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

struct FaceCloser {
    void operator()(FT_Face face) const { FT_Done_Face(face); }
};
using FacePtr = std::unique_ptr<FT_FaceRec, FaceCloser>;

class FaceCache {
public:
    FaceCache();
    ~FaceCache();
    FaceCache(const FaceCache&) = delete;
    FaceCache& operator=(const FaceCache&) = delete;

    // Nothing when FreeType cannot open the face.
    std::optional<FaceDesign> design(const FaceFile& file);
    std::shared_ptr<const SizedFace> open(const FaceFile& file, PixelSize size);
    // The face unsized; null when the file is not a regular file or FreeType cannot open the face.
    FacePtr load(const FaceFile& file);

private:

    FT_Library library_ = nullptr;
    std::map<FaceFile, std::optional<FaceDesign>> designs_;
    std::map<std::tuple<FaceFile, PixelSize>, std::shared_ptr<const SizedFace>> faces_;
};

struct GlyphLook {
    // Font-space transform (y up, 16.16); identity keeps bitmap strikes usable.
    FT_Matrix matrix{0x10000, 0, 0, 0x10000};
    // Extra stem width of synthetic bold in whole pixels; 0 for none.
    int boldPixels = 0;
    bool transformed() const {
        return matrix.xx != 0x10000 || matrix.xy != 0 || matrix.yx != 0 || matrix.yy != 0x10000;
    }
};

// Renders glyph `index` into the face's glyph slot as a monochrome bitmap:
// the embedded bitmap strike where the face has one and nothing transforms
// the glyph, the hinted outline otherwise; synthetic bold and any rotation or
// slant applied on the way. On success the slot's bitmap, bitmap_left and
// bitmap_top describe it; false when the face gives no image for the glyph.
bool rasteriseGlyph(FT_Face face, FT_UInt index, const GlyphLook& look);

// Sets the canvas pixel under every inked bitmap pixel to `colour`; the
// bitmap's top-left pixel lies at (left, top), and what falls outside the
// canvas is dropped. Monochrome bitmaps ink their set bits; grey ones
// (embedded grey strikes) the pixels at least half covered.
void paintBitmap(PixelCanvas& canvas, const FT_Bitmap& bitmap, std::int64_t left, std::int64_t top, Colour colour);

// Clears every pixel of a top-row-first bitmap outside `kept` (from its top-left pixel).
void clearOutside(FT_Bitmap& bitmap, const PixelBounds& kept);

// The pixels paintBitmap would set for the bitmap at (0, 0); empty when it sets none.
PixelBounds bitmapInk(const FT_Bitmap& bitmap);

// A straight band along a text line: from `origin`, `length` pixels along the
// unit direction (dirX, dirY), and across it from `top` to `top + thickness`
// pixels toward the direction's right-hand side (downward for an upright line).
struct Band {
    double originX = 0, originY = 0;
    double dirX = 1, dirY = 0;
    double length = 0;
    double top = 0, thickness = 1;
};

// Holds every pixel whose centre lies inside the band.
PixelBounds bandBounds(const Band& band);

// Sets every canvas pixel whose centre lies inside the band to `colour`.
void paintBand(PixelCanvas& canvas, const Band& band, Colour colour);

// Layout (text_renderer_layout.cpp).

// What every drawing font of one font library shares.
struct FontServices {
    FontMatcher matcher;
    FaceCache faces;
};

// The drawing font on `primary` opened at `primaryFace`'s size: fallback
// faces found per character in the fallback order of `request` (what
// `primary` was matched for), HarfBuzz shaping per run of characters that
// share a face, and monochrome glyphs placed along the baseline that the
// font's escapement turns.
std::shared_ptr<const DrawingFont> faceDrawingFont(FontServices& services, StyleRequest request,
                                                   const FaceChoice& primary,
                                                   std::shared_ptr<const SizedFace> primaryFace,
                                                   const PanelFont& font);

}  // namespace punctavo
