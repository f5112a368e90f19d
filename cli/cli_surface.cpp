/*
 * Stands between the composer and a drawing surface, moving writes by an origin and, with fit,
 * reads by the place of the ink. Each write then measures the ink again, so the text has to be
 * written before pixels are read.
 */
#include "cli/cli_surface.h"

#include <algorithm>
#include <limits>

namespace punctavo::cli {

CliSurface::CliSurface(DrawSurface& surface, PixelRect origin, bool fit)
    : surface_(surface), origin_(origin), fit_(fit) {}

void CliSurface::clear() { surface_.clear(); }

void CliSurface::writeText(std::int32_t x, std::int32_t y, const Text& text) {
    surface_.writeText(x + origin_.x, y + origin_.y, text);
    if (fit_) ink_ = inkBounds(surface_);
}

Colour CliSurface::readPixel(std::int32_t x, std::int32_t y) const {
    if (!fit_) return surface_.readPixel(x, y);
    // With ink at x = 5 and 10 wide, x = 1 reads column 5 and x = 10 column 14, while x = 11 falls
    // outside. The sums are 64-bit so that no x can overflow them.
    const std::int64_t sx = std::int64_t{ink_.x} + x - 1;
    const std::int64_t sy = std::int64_t{ink_.y} + y - 1;
    // Without ink the width is 0, so every position ends here.
    if (sx < ink_.x || sy < ink_.y || sx >= std::int64_t{ink_.x} + ink_.width ||
        sy >= std::int64_t{ink_.y} + ink_.height)
        return kOutsideColour;
    return surface_.readPixel(static_cast<std::int32_t>(sx), static_cast<std::int32_t>(sy));
}

PixelRect inkBounds(const DrawSurface& surface) {
    std::int32_t left = std::numeric_limits<std::int32_t>::max(), top = left;
    std::int32_t right = -1, bottom = -1;
    const Colour* pixels = surface.pixels();
    for (std::int32_t y = 0; y < surface.height(); ++y) {
        const Colour* row = pixels + static_cast<std::size_t>(y) * surface.width();
        for (std::int32_t x = 0; x < surface.width(); ++x) {
            if (row[x] != kBlack) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = y;
        }
    }
    if (right < 0) return {};
    // Both edges are inclusive, hence the + 1: columns 5 to 14 are 10 wide.
    return {left, top, right - left + 1, bottom - top + 1};
}

}  // namespace punctavo::cli
