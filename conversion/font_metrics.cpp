#include "conversion/font_metrics.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <vector>

#include FT_TRUETYPE_TABLES_H
#include FT_TRUETYPE_TAGS_H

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

}  // namespace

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

}  // namespace punctavo
