// Rasterising glyphs: faces opened with FreeType at a pixel size, their
// whole-pixel line metrics, monochrome glyph bitmaps, and putting glyph and
// band pixels on a canvas in one exact colour.
#include "engine/text_renderer_parts.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include FT_BITMAP_H
#include FT_OUTLINE_H
#include FT_TRUETYPE_TABLES_H
#include FT_TRUETYPE_TAGS_H
#include <hb-ft.h>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace punctavo {

namespace {

struct Extent {
    int ascent;
    int descent;
};

// The horizontal line metrics of the EBLC strike drawn at `size`, if the
// face has one. Layout: an 8-byte header, then 48-byte BitmapSize records
// with the ascender and descender at offsets 16 and 17 and ppemX, ppemY at
// offsets 44 and 45.
std::optional<Extent> strikeExtent(FT_Face face) {
    const int x = face->size->metrics.x_ppem, y = face->size->metrics.y_ppem;
    const bool drawsStrike = std::any_of(face->available_sizes, face->available_sizes + face->num_fixed_sizes,
                                         [&](const FT_Bitmap_Size& strike) {
                                             return (strike.x_ppem + 32) >> 6 == x && (strike.y_ppem + 32) >> 6 == y;
                                         });
    if (!drawsStrike) return {};

    FT_ULong length = 0;
    if (FT_Load_Sfnt_Table(face, TTAG_EBLC, 0, nullptr, &length) != 0 || length < 8) return {};
    std::vector<unsigned char> table(length);
    if (FT_Load_Sfnt_Table(face, TTAG_EBLC, 0, table.data(), &length) != 0) return {};

    constexpr std::size_t kHeader = 8, kRecord = 48;
    const std::size_t count = std::size_t{table[4]} << 24 | std::size_t{table[5]} << 16 |
                              std::size_t{table[6]} << 8 | table[7];
    for (std::size_t i = 0; i < count && kHeader + (i + 1) * kRecord <= length; ++i) {
        const unsigned char* record = table.data() + kHeader + i * kRecord;
        if (record[44] != x || record[45] != y) continue;
        const int ascender = static_cast<signed char>(record[16]);
        const int descender = std::abs(static_cast<signed char>(record[17]));
        if (ascender + descender <= 0) return {};
        return Extent{ascender, descender};
    }
    return {};
}

Extent scaledExtent(FT_Face face) {
    const FT_Size_Metrics& metrics = face->size->metrics;
    return {static_cast<int>((metrics.ascender + 63) >> 6), static_cast<int>((-metrics.descender + 63) >> 6)};
}

int roundedPixels(double value) { return static_cast<int>(std::lround(value)); }

LineBand underlineOf(FT_Face face, double scale, const Extent& extent) {
    const bool known = scale > 0 && face->underline_thickness > 0;
    const int thickness = known ? std::max(1, roundedPixels(face->underline_thickness * scale)) : 1;
    // FreeType gives the centre of the underline stem, negative below the baseline.
    const double centre = known ? -face->underline_position * scale : extent.descent / 2.0;
    const int top = roundedPixels(centre - thickness / 2.0);
    // Keep it below the baseline and, where the descent allows, inside the cell.
    return {std::clamp(top, 0, std::max(0, extent.descent - thickness)), thickness};
}

LineBand strikeoutOf(FT_Face face, double scale, const Extent& extent, const LineBand& underline) {
    const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
    if (scale > 0 && os2 != nullptr && os2->version != 0xFFFF && os2->yStrikeoutSize > 0) {
        // The OS/2 position is the top of the stroke above the baseline.
        return {-roundedPixels(os2->yStrikeoutPosition * scale),
                std::max(1, roundedPixels(os2->yStrikeoutSize * scale))};
    }
    return {-(extent.ascent / 3 + underline.thickness), underline.thickness};
}

// For a face with its pixel size set. Ascent and descent come from the
// bitmap strike's line metrics when the size selects a strike, else from the
// scaled face. Underline and strikeout come from the post and OS/2 tables,
// with fallbacks when those are absent.
LineMetrics lineMetricsOf(FT_Face face) {
    const Extent extent = strikeExtent(face).value_or(scaledExtent(face));
    const double pixelsPerEm = face->size->metrics.y_ppem;
    const double scale = face->units_per_EM > 0 ? pixelsPerEm / face->units_per_EM : 0.0;
    LineMetrics metrics;
    metrics.ascent = extent.ascent;
    metrics.descent = extent.descent;
    metrics.underline = underlineOf(face, scale, extent);
    metrics.strikeout = strikeoutOf(face, scale, extent, metrics.underline);
    return metrics;
}

// Opened sizes nobody uses any more are closed once the cache grows past this.
constexpr std::size_t kIdleFaceLimit = 32;

// Hinting for monochrome output. Glyphs are drawn and HarfBuzz takes its
// advances with these same flags, so advances match the glyphs drawn.
constexpr FT_Int32 kGlyphLoadFlags = FT_LOAD_DEFAULT | FT_LOAD_TARGET_MONO;

double reachOf(FT_Face face, PixelSize size) {
    const int largest = std::max(size.x, size.y);
    if (face->units_per_EM == 0) return 2.0 * largest;
    const FT_BBox& box = face->bbox;
    const long extent = std::max({std::labs(box.xMin), std::labs(box.xMax), std::labs(box.yMin), std::labs(box.yMax)});
    // A rotated glyph stays within the circle around its origin that holds the box.
    return static_cast<double>(extent) * largest / face->units_per_EM * std::sqrt(2.0) + 2.0;
}

// FreeType looks a character's glyph up anew every time HarfBuzz asks, and a
// face shapes the same few characters again and again: the latest answers are kept.
struct NominalGlyphs {
    struct Answer {
        hb_codepoint_t character = 0xFFFFFFFF;  // beyond Unicode: none yet
        hb_codepoint_t glyph = 0;
        hb_bool_t found = false;
    };
    std::array<Answer, 256> answers;
};

hb_bool_t keptNominalGlyph(hb_font_t* font, void* data, hb_codepoint_t character, hb_codepoint_t* glyph, void*) {
    NominalGlyphs::Answer& answer = static_cast<NominalGlyphs*>(data)->answers[character % 256];
    if (answer.character != character) {
        hb_codepoint_t found = 0;
        answer.found = hb_font_get_nominal_glyph(hb_font_get_parent(font), character, &found);
        answer.glyph = found, answer.character = character;
    }
    *glyph = answer.glyph;
    return answer.found;
}

// HarfBuzz's FreeType font with its load flags, under a font that keeps its character lookups.
hb_font_t* shaperOf(FT_Face face) {
    static hb_font_funcs_t* const funcs = [] {
        hb_font_funcs_t* made = hb_font_funcs_create();
        hb_font_funcs_set_nominal_glyph_func(made, keptNominalGlyph, nullptr, nullptr);
        hb_font_funcs_make_immutable(made);
        return made;
    }();
    hb_font_t* freeType = hb_ft_font_create_referenced(face);
    hb_ft_font_set_load_flags(freeType, kGlyphLoadFlags);
    hb_font_t* shaper = hb_font_create_sub_font(freeType);
    hb_font_destroy(freeType);  // the sub-font holds it
    hb_font_set_funcs(shaper, funcs, new NominalGlyphs, [](void* data) { delete static_cast<NominalGlyphs*>(data); });
    return shaper;
}

}  // namespace

SizedFace::SizedFace(FT_Face face, PixelSize size)
    : face_(face), shaper_(shaperOf(face)), size_(size), metrics_(lineMetricsOf(face)), reach_(reachOf(face, size)) {}

SizedFace::~SizedFace() {
    hb_font_destroy(shaper_);
    FT_Done_Face(face_);
}

FaceCache::FaceCache() {
    if (FT_Init_FreeType(&library_) != 0) library_ = nullptr;
}

FaceCache::~FaceCache() {
    faces_.clear();
    if (library_ != nullptr) FT_Done_FreeType(library_);
}

namespace {

void unmapFontFile(FT_Stream stream) {
    munmap(stream->base, stream->size);
    delete stream;
}

// The font file at `path` mapped into memory as a FreeType stream; null unless
// it is a regular file, as FreeType would wait forever reading a FIFO. The
// check is made on the file opened, without blocking, so the path cannot
// change in between.
FT_Stream mappedFontFile(const std::string& path) {
    auto stream = std::make_unique<FT_StreamRec>();
    const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return nullptr;
    struct stat status {};
    void* base = MAP_FAILED;
    if (fstat(fd, &status) == 0 && S_ISREG(status.st_mode) && status.st_size > 0)
        base = mmap(nullptr, static_cast<std::size_t>(status.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
    close(fd);
    if (base == MAP_FAILED) return nullptr;
    stream->base = static_cast<unsigned char*>(base);
    stream->size = static_cast<unsigned long>(status.st_size);
    stream->close = unmapFontFile;
    return stream.release();
}

}  // namespace

FacePtr FaceCache::load(const FaceFile& file) {
    if (library_ == nullptr) return nullptr;
    FT_Stream stream = mappedFontFile(file.path);
    if (stream == nullptr) return nullptr;
    FT_Open_Args args{};
    args.flags = FT_OPEN_STREAM;
    args.stream = stream;
    // The face closes the stream when it is done, or at once when it cannot be opened.
    FT_Face face = nullptr;
    if (FT_Open_Face(library_, &args, file.index, &face) != 0) return nullptr;
    return FacePtr(face);
}

std::optional<FaceDesign> FaceCache::design(const FaceFile& file) {
    if (auto known = designs_.find(file); known != designs_.end()) return known->second;
    std::optional<FaceDesign> design;
    if (FacePtr face = load(file)) {
        const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face.get(), FT_SFNT_OS2));
        design = FaceDesign{face->units_per_EM, face->ascender, face->descender,
                            os2 != nullptr ? os2->xAvgCharWidth : 0};
    }
    designs_.emplace(file, design);
    return design;
}

std::shared_ptr<const SizedFace> FaceCache::open(const FaceFile& file, PixelSize size) {
    const auto key = std::make_tuple(file, size);
    if (auto known = faces_.find(key); known != faces_.end()) return known->second;

    if (faces_.size() >= kIdleFaceLimit) {
        std::erase_if(faces_, [](const auto& entry) { return entry.second.use_count() == 1; });
    }

    std::shared_ptr<const SizedFace> sized;
    if (FacePtr face = load(file); face && FT_Set_Pixel_Sizes(face.get(), size.x, size.y) == 0) {
        sized = std::make_shared<const SizedFace>(face.release(), size);
    }
    faces_.emplace(key, sized);
    return sized;
}

namespace {

// FreeType emboldens a monochrome bitmap by at most this many pixels.
constexpr int kMaxBitmapBoldPixels = 8;

bool loadGlyph(FT_Face face, FT_UInt index, const GlyphLook& look) {
    // A transformed glyph needs its outline; a face of bitmaps only still
    // gives its upright bitmap.
    if (look.transformed() && FT_Load_Glyph(face, index, kGlyphLoadFlags | FT_LOAD_NO_BITMAP) == 0) return true;
    return FT_Load_Glyph(face, index, kGlyphLoadFlags) == 0;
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

namespace {

bool inked(const FT_Bitmap& bitmap, const unsigned char* row, unsigned column) {
    switch (bitmap.pixel_mode) {
    case FT_PIXEL_MODE_MONO:
        return (row[column >> 3] & (0x80u >> (column & 7))) != 0;
    case FT_PIXEL_MODE_GRAY:
        return 2u * row[column] >= std::max<unsigned>(bitmap.num_grays, 2u);
    default:
        return false;
    }
}

}  // namespace

void paintBitmap(PixelCanvas& canvas, const FT_Bitmap& bitmap, std::int64_t left, std::int64_t top, Colour colour) {
    const std::int64_t firstColumn = std::max<std::int64_t>(0, -left);
    const std::int64_t endColumn = std::min<std::int64_t>(bitmap.width, canvas.width - left);
    const std::int64_t firstRow = std::max<std::int64_t>(0, -top);
    const std::int64_t endRow = std::min<std::int64_t>(bitmap.rows, canvas.height - top);
    // With a negative pitch the rows are stored bottom-up from `buffer`.
    const unsigned char* topRow =
        bitmap.pitch < 0 ? bitmap.buffer - std::int64_t{bitmap.pitch} * (std::int64_t{bitmap.rows} - 1) : bitmap.buffer;
    for (std::int64_t r = firstRow; r < endRow; ++r) {
        const unsigned char* row = topRow + r * bitmap.pitch;
        Colour* out = canvas.pixels + (top + r) * canvas.width + left;
        for (std::int64_t c = firstColumn; c < endColumn; ++c) {
            if (inked(bitmap, row, static_cast<unsigned>(c))) out[c] = colour;
        }
    }
}

namespace {

// Clears columns [first, end) of one row of a monochrome or grey bitmap.
void clearColumns(const FT_Bitmap& bitmap, unsigned char* row, std::int64_t first, std::int64_t end) {
    if (first >= end) return;
    if (bitmap.pixel_mode == FT_PIXEL_MODE_GRAY) {
        std::fill(row + first, row + end, 0);
        return;
    }
    // Set bits run from the most significant bit of each byte.
    const std::int64_t firstByte = first >> 3, lastByte = (end - 1) >> 3;
    const unsigned fromFirst = 0xFFu >> (first & 7);
    const unsigned toLast = (0xFFu << (7 - ((end - 1) & 7))) & 0xFFu;
    if (firstByte == lastByte) {
        row[firstByte] &= static_cast<unsigned char>(~(fromFirst & toLast));
        return;
    }
    row[firstByte] &= static_cast<unsigned char>(~fromFirst);
    std::fill(row + firstByte + 1, row + lastByte, 0);
    row[lastByte] &= static_cast<unsigned char>(~toLast);
}

// The first and one past the last inked column of a row; first == end when none is inked.
std::pair<std::int64_t, std::int64_t> rowInk(const FT_Bitmap& bitmap, const unsigned char* row) {
    const std::int64_t width = bitmap.width;
    if (bitmap.pixel_mode != FT_PIXEL_MODE_MONO) {
        std::int64_t first = 0, end = width;
        while (first < end && !inked(bitmap, row, static_cast<unsigned>(first))) ++first;
        while (end > first && !inked(bitmap, row, static_cast<unsigned>(end - 1))) --end;
        return {first, end};
    }
    // A byte at a time; the bits past the last column are padding and ink nothing.
    const std::int64_t bytes = (width + 7) >> 3;
    const auto byteAt = [&](std::int64_t i) -> std::uint8_t {
        const unsigned padding = i == bytes - 1 ? unsigned(bytes * 8 - width) : 0;
        return static_cast<std::uint8_t>(row[i] & (0xFFu << padding));
    };
    std::int64_t first = 0, last = bytes - 1;
    while (first < bytes && byteAt(first) == 0) ++first;
    if (first == bytes) return {0, 0};
    while (byteAt(last) == 0) --last;
    return {first * 8 + std::countl_zero(byteAt(first)), last * 8 + 8 - std::countr_zero(byteAt(last))};
}

}  // namespace

void clearOutside(FT_Bitmap& bitmap, const PixelBounds& kept) {
    if (bitmap.pixel_mode != FT_PIXEL_MODE_MONO && bitmap.pixel_mode != FT_PIXEL_MODE_GRAY) return;
    const std::int64_t width = bitmap.width, rows = bitmap.rows;
    // Nearly every glyph lies wholly inside: nothing to visit.
    if (kept.left <= 0 && kept.top <= 0 && kept.right >= width && kept.bottom >= rows) return;
    const std::int64_t top = std::clamp<std::int64_t>(kept.top, 0, rows);
    const std::int64_t bottom = std::clamp<std::int64_t>(kept.bottom, top, rows);
    const std::int64_t left = std::clamp<std::int64_t>(kept.left, 0, width);
    const std::int64_t right = std::clamp<std::int64_t>(kept.right, left, width);
    for (std::int64_t r = 0; r < rows; ++r) {
        unsigned char* row = bitmap.buffer + r * bitmap.pitch;
        if (r < top || r >= bottom) {
            clearColumns(bitmap, row, 0, width);
        } else {
            clearColumns(bitmap, row, 0, left);
            clearColumns(bitmap, row, right, width);
        }
    }
}

PixelBounds bitmapInk(const FT_Bitmap& bitmap) {
    if (bitmap.pixel_mode != FT_PIXEL_MODE_MONO && bitmap.pixel_mode != FT_PIXEL_MODE_GRAY) return {};
    const unsigned char* topRow =
        bitmap.pitch < 0 ? bitmap.buffer - std::int64_t{bitmap.pitch} * (std::int64_t{bitmap.rows} - 1) : bitmap.buffer;
    PixelBounds ink;
    for (std::int64_t r = 0; r < bitmap.rows; ++r) {
        const auto [first, end] = rowInk(bitmap, topRow + r * bitmap.pitch);
        ink = ink | PixelBounds{first, r, end, r + 1};
    }
    return ink;
}

namespace {

// Across the line: the direction turned a quarter clockwise on screen.
std::pair<double, double> acrossOf(const Band& band) { return {-band.dirY, band.dirX}; }

}  // namespace

PixelBounds bandBounds(const Band& band) {
    const auto [acrossX, acrossY] = acrossOf(band);
    double minX = band.originX, maxX = band.originX, minY = band.originY, maxY = band.originY;
    for (double along : {0.0, band.length}) {
        for (double across : {band.top, band.top + band.thickness}) {
            const double x = band.originX + along * band.dirX + across * acrossX;
            const double y = band.originY + along * band.dirY + across * acrossY;
            minX = std::min(minX, x), maxX = std::max(maxX, x);
            minY = std::min(minY, y), maxY = std::max(maxY, y);
        }
    }
    return {static_cast<std::int64_t>(std::floor(minX)), static_cast<std::int64_t>(std::floor(minY)),
            static_cast<std::int64_t>(std::ceil(maxX)), static_cast<std::int64_t>(std::ceil(maxY))};
}

void paintBand(PixelCanvas& canvas, const Band& band, Colour colour) {
    const auto [acrossX, acrossY] = acrossOf(band);
    const PixelBounds bounds = bandBounds(band);
    const std::int64_t firstColumn = std::clamp<std::int64_t>(bounds.left, 0, canvas.width);
    const std::int64_t endColumn = std::clamp<std::int64_t>(bounds.right, 0, canvas.width);
    const std::int64_t firstRow = std::clamp<std::int64_t>(bounds.top, 0, canvas.height);
    const std::int64_t endRow = std::clamp<std::int64_t>(bounds.bottom, 0, canvas.height);

    for (std::int64_t y = firstRow; y < endRow; ++y) {
        for (std::int64_t x = firstColumn; x < endColumn; ++x) {
            const double dx = x + 0.5 - band.originX, dy = y + 0.5 - band.originY;
            const double along = dx * band.dirX + dy * band.dirY;
            const double across = dx * acrossX + dy * acrossY;
            if (along >= 0 && along < band.length && across >= band.top && across < band.top + band.thickness) {
                canvas.pixels[y * canvas.width + x] = colour;
            }
        }
    }
}

}  // namespace punctavo
