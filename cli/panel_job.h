#pragma once
// The window's job: the 270 x 78 panel, the text at (3, 1), the grid from
// (1, 1), one cell per sampled pixel, run by DotMatrixComposer exactly as the
// window runs it.
#include <memory>

#include "engine/banner/art_writer.h"
#include "cli/options.h"
#include "cli/output_stream.h"
#include "engine/text_renderer.h"

namespace punctavo::cli {

// Stops early once `out` can no longer be written (a closed pipe, a full disk).
void drawPanel(const Options& o, std::shared_ptr<const DrawingFont> font, const Text& text, ArtWriter& writer,
               const OutputStream& out);

}  // namespace punctavo::cli
