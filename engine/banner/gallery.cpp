/*
 * Prints a heading and a sample banner for each face through one shared writer.
 */
#include "engine/banner/gallery.h"

namespace punctavo::banners {

GalleryFace outlineFace(Text family, std::function<LineRenderer(const Text& family)> rendererFor,
                        const Packing& packing, const BannerLayout& layout) {
    // Packing and layout are captured by reference, so both must outlive the face; the family is
    // copied.
    return {family, [family, rendererFor = std::move(rendererFor), &packing, &layout](std::u32string_view sample,
                                                                                     ArtWriter& writer) {
                BannerPrinter(rendererFor(family), packing, layout, writer).print(sample);
            }};
}

void writeGallery(const std::vector<GalleryFace>& faces, std::u32string_view sample, ArtWriter& writer) {
    bool first = true;
    for (const auto& face : faces) {
        // Ending a row before every face but the first leaves no blank row at the end.
        if (!first) writer.endRow();
        first = false;
        writeCanvas(textRow(face.name), 0, writer);
        face.print(sample, writer);
    }
    writer.finish();
}

}  // namespace punctavo::banners
