#pragma once
// Every face's name, then a sample drawn in it as a banner.
#include <functional>
#include <string_view>
#include <vector>

#include "engine/banner/art_writer.h"
#include "engine/banner/banner.h"
#include "engine/banner/line_renderer.h"
#include "engine/banner/packing.h"
#include "engine/text.h"

namespace punctavo::banners {

struct GalleryFaces {
    std::vector<Text> families;
    std::function<LineRenderer(const Text& family)> rendererFor;
};

// Each family on a row of its own, then `sample` in it, one blank row between
// faces; a writer that throws ends it there.
void writeGallery(const GalleryFaces& faces, const Packing& packing, const BannerLayout& layout,
                  std::u32string_view sample, ArtWriter& writer);

}  // namespace punctavo::banners
