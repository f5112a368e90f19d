#include "engine/banner/fit_canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/text_renderer.h"

namespace punctavo::banners {
namespace {
// 64 million pixels: a 256 MB canvas, far beyond any banner a terminal shows.
constexpr double kMostPixels = 64.0 * 1024 * 1024;
}  // namespace

std::optional<FitCanvas> fitCanvas(const DrawingFont& font, std::int32_t advance, std::int32_t escapement) {
    const double cell = font.cellHeight();
    // Italic and bold glyphs may reach past their advance: keep a cell of slack on every side.
    const double textWidth = advance + 2 * cell;
    const double textHeight = (cell + 2) + 2 * cell;

    double width = textWidth + 2 * cell, height = textHeight + 2 * cell;
    double originX = 2 * cell, originY = 2 * cell;
    if (escapement % PanelFont::kFullTurn != 0) {
        // Turned text stays within its diagonal around the reference point.
        const double radius = std::ceil(std::hypot(textWidth, textHeight)) + cell;
        width = height = 2 * radius;
        originX = originY = radius;
    }
    if (width * height > kMostPixels) return std::nullopt;
    return FitCanvas{static_cast<std::int32_t>(width), static_cast<std::int32_t>(height),
                     {static_cast<std::int32_t>(originX), static_cast<std::int32_t>(originY), 0, 0}};
}

}  // namespace punctavo::banners
