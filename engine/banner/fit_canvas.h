#pragma once
// How large a canvas --fit needs so that the whole text lands on it.
#include <optional>

#include "engine/draw_surface.h"

namespace punctavo::banners {

struct FitCanvas {
    std::int32_t width = 0;
    std::int32_t height = 0;
    PixelRect origin;  // x, y: where the text's reference point goes
};

// For one line `advance` pixels long. Nothing when the canvas would exceed
// what the tool is willing to allocate.
std::optional<FitCanvas> fitCanvas(const DrawingFont& font, std::int32_t advance, std::int32_t escapement);

}  // namespace punctavo::banners
