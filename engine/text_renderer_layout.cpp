// Laying out a line: the drawing font on a primary face at one pixel size,
// with fallback faces found per character, HarfBuzz shaping per run of
// characters that share a face, and monochrome glyphs placed along a possibly
// rotated baseline.
#include "engine/text_renderer_parts.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>
#include <unordered_map>
#include <utility>

#include "engine/bidi_runs.h"
#include "engine/cp936.h"

namespace punctavo {

namespace {

struct BufferDeleter {
    void operator()(hb_buffer_t* buffer) const { hb_buffer_destroy(buffer); }
};

// Cosine and sine of an escapement; quarter turns exact, so upright lines
// stay on whole pixels.
std::pair<double, double> cosSin(std::int32_t escapement) {
    const std::int32_t tenths = angleWithinTurn(escapement);
    switch (tenths) {
    case 0: return {1.0, 0.0};
    case 900: return {0.0, 1.0};
    case 1800: return {-1.0, 0.0};
    case 2700: return {0.0, -1.0};
    default: {
        const double radians = tenths / 10.0 * std::numbers::pi / 180.0;
        return {std::cos(radians), std::sin(radians)};
    }
    }
}

FT_Fixed fixed(double value) { return static_cast<FT_Fixed>(std::lround(value * 0x10000)); }

// Surrogates and values beyond Unicode cannot be shaped; they draw as U+FFFD.
char32_t drawable(char32_t c) { return isUnicodeScalar(c) ? c : kReplacementCharacter; }

std::int32_t toPixels(std::int64_t units) {
    using Limits = std::numeric_limits<std::int32_t>;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>((units + 32) / 64, Limits::min(), Limits::max()));
}

class FaceDrawingFont final : public DrawingFont {
public:
    // `request` is what `primary` was matched for; fallback faces are looked
    // up in its fallback order.
    FaceDrawingFont(FontServices& services, StyleRequest request, const FaceChoice& primary,
                    std::shared_ptr<const SizedFace> primaryFace, const PanelFont& font);

    std::int32_t cellHeight() const override { return metrics_.cellHeight(); }
    std::int32_t ascent() const override { return metrics_.ascent; }
    std::int32_t lineAdvance(std::u32string_view line) const override;
    void drawLine(PixelCanvas& canvas, std::int32_t x, std::int32_t y, std::u32string_view line,
                  Colour colour) const override;
    PixelBounds inkBounds(std::int32_t x, std::int32_t y, std::u32string_view line) const override;
    std::optional<PixelBounds> exactInkBounds(std::int32_t x, std::int32_t y, std::u32string_view line) const override;
    bool hasFace() const override { return true; }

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
        // An upright line's glyph ink bounds for its cell at (0, 0): found once,
        // as a line is bounded, measured and drawn one after the other.
        mutable std::optional<PixelBounds> uprightInk;
    };
    // A line's baseline on screen (y down).
    struct Baseline {
        double x = 0, y = 0;  // the origin
        double dirX = 1, dirY = 0;  // along the line
        double upX = 0, upY = -1;  // the font's "up"
        std::pair<double, double> origin(const PlacedGlyph& glyph) const;
    };
    // A glyph rasterised once and kept: its bitmap (pointing into `pixels`) and
    // where its top-left pixel lies from the glyph's origin.
    struct KeptGlyph {
        FT_Bitmap bitmap{};
        std::vector<unsigned char> pixels;
        std::int64_t left = 0, top = 0;
        PixelBounds ink;  // the pixels it sets, from its top-left pixel
    };
    // A kept glyph, and where its top-left pixel goes.
    struct GlyphImage {
        const FT_Bitmap& bitmap;
        std::int64_t left = 0, top = 0;
    };

    GlyphFace glyphFace(std::shared_ptr<const SizedFace> sized, const FaceChoice& choice) const;
    std::size_t faceFor(char32_t character) const;
    // Kept until the next line is shaped.
    const ShapedLine& shape(std::u32string_view line) const;
    ShapedLine shapeAnew(std::u32string_view line) const;
    // Null when the face has no image for the glyph.
    const KeptGlyph* kept(const PlacedGlyph& glyph) const;
    // The baseline of a line whose cell has its top-left corner at (x, y).
    Baseline baselineAt(std::int32_t x, std::int32_t y) const;
    // Where the kept glyph's top-left pixel goes.
    static std::pair<std::int64_t, std::int64_t> placement(const KeptGlyph& image, const PlacedGlyph& glyph,
                                                           const Baseline& line);
    // Nothing when the glyph's face has no image for it.
    std::optional<GlyphImage> rasterised(const PlacedGlyph& glyph, const Baseline& line) const;
    // The pixels the line's glyphs set (bands aside), its cell at (x, y).
    PixelBounds glyphInk(const ShapedLine& shaped, std::int32_t x, std::int32_t y) const;
    // The underline and strikeout asked for, along a line `advance` 26.6 pixels long.
    std::vector<Band> bands(const Baseline& line, std::int64_t advance) const;

    FontServices& services_;
    StyleRequest request_;
    LineMetrics metrics_;
    double cos_ = 1, sin_ = 0;  // escapement, counter-clockwise on screen
    bool underline_ = false;
    bool strikeout_ = false;
    // Filled as lines need them: [0] is the primary face, then fallbacks.
    mutable std::vector<GlyphFace> faces_;
    mutable std::map<FaceFile, std::size_t> faceOfFile_;
    mutable std::unordered_map<char32_t, std::size_t> faceOfCharacter_;
    // What drawing the same texts again would redo: shaped short lines and
    // rasterised glyphs, each kept up to a bound and then begun afresh.
    mutable std::map<std::u32string, ShapedLine, std::less<>> shapedLines_;
    // A long line is measured, bounded and drawn one after the other, and a
    // wrap measures the next longer one before drawing it: the latest two are kept.
    mutable std::array<std::u32string, 2> longLines_;
    mutable std::array<ShapedLine, 2> longShapes_;
    mutable std::size_t oldestLongLine_ = 0;
    struct GlyphKeyHash {
        std::size_t operator()(const std::pair<std::size_t, FT_UInt>& key) const {
            return std::hash<std::uint64_t>{}(std::uint64_t{key.first} << 32 | key.second);
        }
    };
    mutable std::unordered_map<std::pair<std::size_t, FT_UInt>, std::optional<KeptGlyph>, GlyphKeyHash> glyphs_;
};

constexpr std::size_t kMostKeptLines = 256;
constexpr std::size_t kLongestKeptLine = 64;
constexpr std::size_t kMostKeptGlyphs = 4096;
constexpr std::size_t kMostKnownCharacters = 4096;

FaceDrawingFont::FaceDrawingFont(FontServices& services, StyleRequest request, const FaceChoice& primary,
                                 std::shared_ptr<const SizedFace> primaryFace, const PanelFont& font)
    : services_(services),
      request_(std::move(request)),
      metrics_(primaryFace->metrics()),
      underline_(font.underline != 0),
      strikeout_(font.strikeout != 0) {
    std::tie(cos_, sin_) = cosSin(font.escapement);
    faces_.push_back(glyphFace(std::move(primaryFace), primary));
    faceOfFile_.emplace(primary.file, 0);
}

FaceDrawingFont::GlyphFace FaceDrawingFont::glyphFace(std::shared_ptr<const SizedFace> sized,
                                                       const FaceChoice& choice) const {
    const auto [xx, xy, yx, yy] = choice.matrix;
    GlyphFace face;
    // Rotation (y up) after the face's own slant.
    face.look.matrix = {fixed(cos_ * xx - sin_ * yx), fixed(cos_ * xy - sin_ * yy),
                        fixed(sin_ * xx + cos_ * yx), fixed(sin_ * xy + cos_ * yy)};
    // Synthetic bold widens stems by about a twenty-fourth of an em, at least a pixel.
    face.look.boldPixels = choice.embolden ? std::max(1, (sized->size().y + 12) / 24) : 0;
    face.reach = sized->reach() * (1 + std::abs(xy) + std::abs(yx)) + face.look.boldPixels;
    face.sized = std::move(sized);
    return face;
}

std::size_t FaceDrawingFont::faceFor(char32_t character) const {
    if (auto known = faceOfCharacter_.find(character); known != faceOfCharacter_.end()) return known->second;
    if (faceOfCharacter_.size() >= kMostKnownCharacters) faceOfCharacter_.clear();
    // Control characters are drawn with the primary face whatever it holds for them.
    if (isControl(character) || faces_[0].sized->hasGlyph(character)) return faceOfCharacter_[character] = 0;

    std::size_t index = 0;
    if (auto choice = services_.matcher.coveringFace(request_, character)) {
        if (auto found = faceOfFile_.find(choice->file); found != faceOfFile_.end()) {
            index = found->second;
        } else if (auto sized = services_.faces.open(choice->file, faces_[0].sized->size())) {
            index = faces_.size();
            faces_.push_back(glyphFace(std::move(sized), *choice));
            faceOfFile_.emplace(choice->file, index);
        }
    }
    faceOfCharacter_.emplace(character, index);
    return index;
}

const FaceDrawingFont::ShapedLine& FaceDrawingFont::shape(std::u32string_view line) const {
    if (line.size() > kLongestKeptLine) {
        for (std::size_t i = 0; i < longLines_.size(); ++i)
            if (line == longLines_[i]) return longShapes_[i];
        const std::size_t slot = std::exchange(oldestLongLine_, (oldestLongLine_ + 1) % longLines_.size());
        longShapes_[slot] = shapeAnew(line), longLines_[slot] = line;
        return longShapes_[slot];
    }
    if (const auto known = shapedLines_.find(line); known != shapedLines_.end()) return known->second;
    if (shapedLines_.size() >= kMostKeptLines) shapedLines_.clear();
    return shapedLines_.emplace(std::u32string(line), shapeAnew(line)).first->second;
}

FaceDrawingFont::ShapedLine FaceDrawingFont::shapeAnew(std::u32string_view line) const {
    std::u32string text(line);
    std::transform(text.begin(), text.end(), text.begin(), drawable);
    std::vector<std::size_t> faceOf(text.size());
    std::transform(text.begin(), text.end(), faceOf.begin(), [this](char32_t c) { return faceFor(c); });

    ShapedLine shaped;
    shaped.glyphs.reserve(text.size());
    std::unique_ptr<hb_buffer_t, BufferDeleter> buffer(hb_buffer_create());
    std::int64_t penX = 0, penY = 0;
    // Mixed directions in visual order: each run shaped in its own direction,
    // the pieces of one face within a right-to-left run from right to left.
    for (const BidiRun& run : visualRuns(text)) {
        std::vector<std::pair<std::size_t, std::size_t>> pieces;
        for (std::size_t start = run.start, end = 0; start < run.end; start = end) {
            end = start + 1;
            while (end < run.end && faceOf[end] == faceOf[start]) ++end;
            pieces.emplace_back(start, end);
        }
        if (run.rightToLeft) std::reverse(pieces.begin(), pieces.end());
        for (const auto& [start, end] : pieces) {
            const GlyphFace& face = faces_[faceOf[start]];
            hb_buffer_clear_contents(buffer.get());
            hb_buffer_add_utf32(buffer.get(), reinterpret_cast<const std::uint32_t*>(text.data()),
                                static_cast<int>(text.size()), static_cast<unsigned>(start),
                                static_cast<int>(end - start));
            hb_buffer_set_direction(buffer.get(), run.rightToLeft ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
            hb_buffer_guess_segment_properties(buffer.get());
            hb_shape(face.sized->shaper(), buffer.get(), nullptr, 0);

            unsigned count = 0;
            const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), &count);
            const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer.get(), &count);
            for (unsigned i = 0; i < count; ++i) {
                const hb_glyph_position_t& position = positions[i];
                shaped.glyphs.push_back({faceOf[start], infos[i].codepoint, penX + position.x_offset,
                                         penY + position.y_offset});
                // Synthetic bold widens every spacing glyph by its extra stem width.
                penX += position.x_advance + (position.x_advance != 0 ? face.look.boldPixels * 64 : 0);
                penY += position.y_advance;
            }
        }
    }
    shaped.advance = penX;
    return shaped;
}

std::int32_t FaceDrawingFont::lineAdvance(std::u32string_view line) const {
    return toPixels(shape(line).advance);
}

FaceDrawingFont::Baseline FaceDrawingFont::baselineAt(std::int32_t x, std::int32_t y) const {
    Baseline line;
    line.dirX = cos_, line.dirY = -sin_;
    line.upX = -sin_, line.upY = -cos_;
    // The origin lies `ascent` below the cell's top-left corner, turned with the line.
    line.x = x - metrics_.ascent * line.upX;
    line.y = y - metrics_.ascent * line.upY;
    return line;
}

std::pair<double, double> FaceDrawingFont::Baseline::origin(const PlacedGlyph& glyph) const {
    const double gx = glyph.x / 64.0, gy = glyph.y / 64.0;
    return {x + gx * dirX + gy * upX, y + gx * dirY + gy * upY};
}

const FaceDrawingFont::KeptGlyph* FaceDrawingFont::kept(const PlacedGlyph& glyph) const {
    const auto key = std::pair(glyph.face, glyph.index);
    if (const auto known = glyphs_.find(key); known != glyphs_.end()) return known->second ? &*known->second : nullptr;
    if (glyphs_.size() >= kMostKeptGlyphs) glyphs_.clear();
    auto& slot = glyphs_[key];
    const GlyphFace& face = faces_[glyph.face];
    FT_Face ftFace = face.sized->face();
    if (!rasteriseGlyph(ftFace, glyph.index, face.look)) return nullptr;
    const FT_GlyphSlot rendered = ftFace->glyph;
    KeptGlyph& copy = slot.emplace();
    // Row by row, top row first, whichever way the slot's rows run.
    copy.bitmap = rendered->bitmap;
    const std::size_t rowBytes = std::size_t(std::abs(rendered->bitmap.pitch));
    copy.pixels.resize(rowBytes * rendered->bitmap.rows);
    for (unsigned row = 0; row < rendered->bitmap.rows; ++row)
        std::copy_n(rendered->bitmap.buffer + std::ptrdiff_t(row) * rendered->bitmap.pitch, rowBytes,
                    copy.pixels.begin() + std::ptrdiff_t(row * rowBytes));
    copy.bitmap.pitch = static_cast<int>(rowBytes);
    copy.bitmap.buffer = copy.pixels.data();
    copy.left = rendered->bitmap_left;
    copy.top = rendered->bitmap_top;
    // A face's outlines may reach beyond the box it declares (a broken or hostile file). Pixels whose centre
    // lies a pixel or more beyond its reach are dropped: drawLine passes a glyph by when it cannot reach the
    // canvas, and the glyph must draw alike on every canvas.
    const auto first = static_cast<std::int64_t>(std::ceil(0.5 - face.reach));
    const auto end = static_cast<std::int64_t>(std::floor(face.reach - 0.5));
    clearOutside(copy.bitmap, {first - copy.left, first + copy.top, end - copy.left, end + copy.top});
    copy.ink = bitmapInk(copy.bitmap);
    return &copy;
}

std::pair<std::int64_t, std::int64_t> FaceDrawingFont::placement(const KeptGlyph& image, const PlacedGlyph& glyph,
                                                                  const Baseline& line) {
    const auto [ox, oy] = line.origin(glyph);
    return {static_cast<std::int64_t>(std::floor(ox + 0.5)) + image.left,
            static_cast<std::int64_t>(std::floor(oy + 0.5)) - image.top};
}

std::optional<FaceDrawingFont::GlyphImage> FaceDrawingFont::rasterised(const PlacedGlyph& glyph,
                                                                       const Baseline& line) const {
    const KeptGlyph* image = kept(glyph);
    if (image == nullptr) return {};
    const auto [left, top] = placement(*image, glyph, line);
    return GlyphImage{image->bitmap, left, top};
}

std::vector<Band> FaceDrawingFont::bands(const Baseline& line, std::int64_t advance) const {
    std::vector<Band> bands;
    for (const auto& [wanted, band] :
         {std::pair{underline_, metrics_.underline}, std::pair{strikeout_, metrics_.strikeout}}) {
        if (wanted)
            bands.push_back({line.x, line.y, line.dirX, line.dirY, advance / 64.0, double(band.top),
                             double(band.thickness)});
    }
    return bands;
}

void FaceDrawingFont::drawLine(PixelCanvas& canvas, std::int32_t x, std::int32_t y, std::u32string_view line,
                               Colour colour) const {
    if (line.empty() || canvas.pixels == nullptr || canvas.width <= 0 || canvas.height <= 0) return;
    const ShapedLine& shaped = shape(line);
    const Baseline base = baselineAt(x, y);

    double reach = 0;
    for (const GlyphFace& face : faces_) reach = std::max(reach, face.reach);
    const double width = canvas.width, height = canvas.height;
    auto misses = [&](double ox, double oy) {
        return ox + reach < 0 || ox - reach >= width || oy + reach < 0 || oy - reach >= height;
    };
    // The pen only moves forward: once past the canvas in its direction, nothing more can land on it.
    auto passed = [&](double ox, double oy) {
        const double margin = 2 * reach;
        return (base.dirX > 0.5 && ox - margin >= width) || (base.dirX < -0.5 && ox + margin < 0) ||
               (base.dirY > 0.5 && oy - margin >= height) || (base.dirY < -0.5 && oy + margin < 0);
    };

    for (const PlacedGlyph& glyph : shaped.glyphs) {
        const auto [ox, oy] = base.origin(glyph);
        if (passed(ox, oy)) break;
        if (misses(ox, oy)) continue;
        if (const auto image = rasterised(glyph, base))
            paintBitmap(canvas, image->bitmap, image->left, image->top, colour);
    }
    for (const Band& band : bands(base, shaped.advance)) paintBand(canvas, band, colour);
}

PixelBounds FaceDrawingFont::glyphInk(const ShapedLine& shaped, std::int32_t x, std::int32_t y) const {
    // Upright, a glyph's pixels move with the line by whole pixels; turned, they may round either way.
    const bool upright = cos_ == 1 && sin_ == 0;
    const auto moved = [x, y](const PixelBounds& b) {
        return b.empty() ? b : PixelBounds{b.left + x, b.top + y, b.right + x, b.bottom + y};
    };
    if (upright && shaped.uprightInk) return moved(*shaped.uprightInk);
    const Baseline base = upright ? baselineAt(0, 0) : baselineAt(x, y);
    PixelBounds ink;
    for (const PlacedGlyph& glyph : shaped.glyphs) {
        const KeptGlyph* image = kept(glyph);
        if (image == nullptr || image->ink.empty()) continue;
        const auto [left, top] = placement(*image, glyph, base);
        ink = ink | PixelBounds{left + image->ink.left, top + image->ink.top, left + image->ink.right,
                                top + image->ink.bottom};
    }
    if (!upright) return ink;
    shaped.uprightInk = ink;
    return moved(ink);
}

PixelBounds FaceDrawingFont::inkBounds(std::int32_t x, std::int32_t y, std::u32string_view line) const {
    if (line.empty()) return {};
    const ShapedLine& shaped = shape(line);
    PixelBounds bounds = glyphInk(shaped, x, y);
    for (const Band& band : bands(baselineAt(x, y), shaped.advance)) bounds = bounds | bandBounds(band);
    return bounds;
}

std::optional<PixelBounds> FaceDrawingFont::exactInkBounds(std::int32_t x, std::int32_t y,
                                                          std::u32string_view line) const {
    // Glyphs only ever add whole pixels of their own; a band's are found by drawing it.
    if (underline_ || strikeout_) return std::nullopt;
    if (line.empty()) return PixelBounds{};
    return glyphInk(shape(line), x, y);
}

}  // namespace

std::shared_ptr<const DrawingFont> faceDrawingFont(FontServices& services, StyleRequest request,
                                                   const FaceChoice& primary,
                                                   std::shared_ptr<const SizedFace> primaryFace,
                                                   const PanelFont& font) {
    return std::make_shared<FaceDrawingFont>(services, std::move(request), primary, std::move(primaryFace), font);
}

std::vector<std::u32string_view> splitLines(std::u32string_view text) {
    std::vector<std::u32string_view> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = start;
        while (end < text.size() && text[end] != U'\r' && text[end] != U'\n') ++end;
        lines.push_back(text.substr(start, end - start));
        if (end == text.size()) break;
        std::size_t next = end + 1;
        if (text[end] == U'\r' && next < text.size() && text[next] == U'\n') ++next;
        start = next;
        if (start == text.size()) break;
    }
    return lines;
}

}  // namespace punctavo
