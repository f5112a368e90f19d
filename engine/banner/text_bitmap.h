#pragma once
// A text's banner as pixels: one pixel per cell, as --pixels full prints it.
#include <functional>
#include <string_view>

#include "engine/banner/banner.h"
#include "engine/banner/line_renderer.h"

namespace punctavo::banners {

// Every line wrapped and aligned as a banner, the blocks one under the other
// with one blank pixel row between them, padded to the widest; no ink at all
// gives an empty grid.
PixelGrid textBitmap(const LineRenderer& renderer, const BannerLayout& layout, std::u32string_view text);
// What `print` writes, one pixel a cell, ink where the cell is, laid out as textBitmap lays it out.
PixelGrid printedBitmap(const std::function<void(ArtWriter& writer)>& print);

}  // namespace punctavo::banners
