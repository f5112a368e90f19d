#include "engine/banner/gallery.h"

namespace punctavo::banners {

void writeGallery(const GalleryFaces& faces, const Packing& packing, const BannerLayout& layout,
                  std::u32string_view sample, ArtWriter& writer) {
    bool first = true;
    for (const auto& family : faces.families) {
        const LineRenderer renderer = faces.rendererFor(family);
        if (!first) writer.endRow();
        first = false;
        writeCanvas(textRow(family), 0, writer);
        BannerPrinter(renderer, packing, layout, writer).print(sample);
    }
    writer.finish();
}

}  // namespace punctavo::banners
