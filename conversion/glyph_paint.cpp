/*
 * Writes one colour straight into the canvas's row-major pixels, without blending. paintBitmap
 * clips first, in the bitmap's own coordinates, and then sets the inked pixels that remain.
 * paintBand puts a box around the possibly rotated band and tests each pixel centre in that box
 * against the band's own two axes.
 */
#include "conversion/glyph_paint.h"

#include <algorithm>
#include <cmath>

namespace punctavo {

namespace {

bool inked(const FT_Bitmap& bitmap, const unsigned char* row, unsigned column) {
    switch (bitmap.pixel_mode) {
    case FT_PIXEL_MODE_MONO:
        // Eight pixels share a byte, leftmost in the high bit: column 10 is byte 1, mask 0x20.
        return (row[column >> 3] & (0x80u >> (column & 7))) != 0;
    case FT_PIXEL_MODE_GRAY:
        // With 256 grey levels 128 is inked and 127 is not. The floor of 2 keeps a zero value
        // blank when num_grays is 0 or 1.
        return 2u * row[column] >= std::max<unsigned>(bitmap.num_grays, 2u);
    default:
        return false;
    }
}

}  // namespace

void paintBitmap(PixelCanvas& canvas, const FT_Bitmap& bitmap, std::int64_t left, std::int64_t top, Colour colour) {
    // At left = -3 drawing starts from bitmap column 3. A bitmap wholly off the canvas gets an end
    // at or below its start, so the loops do nothing.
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

void paintBand(PixelCanvas& canvas, const Band& band, Colour colour) {
    // Across the line: the direction turned a quarter clockwise on screen.
    const double acrossX = -band.dirY, acrossY = band.dirX;
    double minX = band.originX, maxX = band.originX, minY = band.originY, maxY = band.originY;
    for (double along : {0.0, band.length}) {
        for (double across : {band.top, band.top + band.thickness}) {
            const double x = band.originX + along * band.dirX + across * acrossX;
            const double y = band.originY + along * band.dirY + across * acrossY;
            minX = std::min(minX, x), maxX = std::max(maxX, x);
            minY = std::min(minY, y), maxY = std::max(maxY, y);
        }
    }
    // Clamped while still a double, so the cast stays in range however far out the band reaches.
    const auto firstColumn = static_cast<std::int32_t>(std::clamp(std::floor(minX), 0.0, double(canvas.width)));
    const auto endColumn = static_cast<std::int32_t>(std::clamp(std::ceil(maxX), 0.0, double(canvas.width)));
    const auto firstRow = static_cast<std::int32_t>(std::clamp(std::floor(minY), 0.0, double(canvas.height)));
    const auto endRow = static_cast<std::int32_t>(std::clamp(std::ceil(maxY), 0.0, double(canvas.height)));

    for (std::int32_t y = firstRow; y < endRow; ++y) {
        for (std::int32_t x = firstColumn; x < endColumn; ++x) {
            const double dx = x + 0.5 - band.originX, dy = y + 0.5 - band.originY;
            const double along = dx * band.dirX + dy * band.dirY;
            const double across = dx * acrossX + dy * acrossY;
            // Half-open on both axes, so of two bands sharing an edge one takes a centre lying on
            // it. An upright band with originY 10, top 2 and thickness 1 takes row 12, whose
            // centre is 2.5 across.
            if (along >= 0 && along < band.length && across >= band.top && across < band.top + band.thickness) {
                canvas.pixels[static_cast<std::int64_t>(y) * canvas.width + x] = colour;
            }
        }
    }
}

}  // namespace punctavo
