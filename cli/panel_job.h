#pragma once
// The window's job (engine/panel_job.h) written as art: one cell per sampled pixel.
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
