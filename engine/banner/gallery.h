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

struct GalleryFace {
    Text name;
    // Prints the sample in the face.
    std::function<void(std::u32string_view sample, ArtWriter& writer)> print;
};

// The face of an outline family, drawn as the banner lays it out.
GalleryFace outlineFace(Text family, std::function<LineRenderer(const Text& family)> rendererFor,
                        const Packing& packing, const BannerLayout& layout);

// Each face's name on a row of its own, then `sample` in it, one blank row
// between faces; a writer that throws ends it there.
void writeGallery(const std::vector<GalleryFace>& faces, std::u32string_view sample, ArtWriter& writer);

}  // namespace punctavo::banners
