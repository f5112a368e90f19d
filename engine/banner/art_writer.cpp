/*
 * Feeds a canvas to a writer from the top row down, leaving finish() to the caller.
 */
#include "engine/banner/art_writer.h"

namespace punctavo::banners {

void writeCanvas(const Canvas& canvas, std::int32_t indent, ArtWriter& writer) {
    for (std::int32_t y = 0; y < canvas.height; ++y) {
        // A zero or negative indent makes no space() call.
        if (indent > 0) writer.space(indent);
        writer.cells(canvas, y);
        writer.endRow();
    }
}

}  // namespace punctavo::banners
