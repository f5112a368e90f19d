/*
 * Turns a stored height and width into pixels per em: the height settles the vertical size, and a
 * zero width copies it. Sizes computed from either one are rounded and kept within 1 to
 * kMaxPixelsPerEm.
 */
#include "conversion/font_size.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "conversion/text_renderer.h"

namespace punctavo {

namespace {

int clampedPixels(double pixels) {
    return static_cast<int>(std::clamp(std::round(pixels), 1.0, double(kMaxPixelsPerEm)));
}

int emHeight(std::int32_t height, const FaceDesign& design) {
    if (height == 0) return kDefaultCharacterHeight;
    // Widened to double before negating, so the lowest 32-bit value cannot overflow.
    if (height < 0) return clampedPixels(-static_cast<double>(height));
    const int cellUnits = design.ascender - design.descender;
    if (design.unitsPerEm <= 0 || cellUnits <= 0) return clampedPixels(height);
    // With 2048 units per em, ascender 1854 and descender -434, a cell height of 16 gives 16 *
    // 2048 / 2288 = 14.3, so 14.
    return clampedPixels(static_cast<double>(height) * design.unitsPerEm / cellUnits);
}

int emWidth(std::int32_t width, const FaceDesign& design) {
    const double average = std::abs(static_cast<double>(width));
    // Without a usable average width, take it as half an em.
    if (design.unitsPerEm <= 0 || design.averageWidth <= 0) return clampedPixels(2 * average);
    return clampedPixels(average * design.unitsPerEm / design.averageWidth);
}

}  // namespace

PixelSize pixelSizeFor(std::int32_t height, std::int32_t width, const FaceDesign& design) {
    const int y = emHeight(height, design);
    return {width == 0 ? y : emWidth(width, design), y};
}

}  // namespace punctavo
