#pragma once
// The window's job on a panel of its own: the text written on the panel and
// sampled by DotMatrixComposer exactly as the window's draw button does.
#include <memory>

#include "engine/composer.h"
#include "engine/text_renderer.h"
#include "engine/window_job.h"

namespace punctavo {

void runPanelJob(std::shared_ptr<const DrawingFont> font, ComposerInputs& inputs, OutputSink& sink,
                 ComposerMonitor* monitor = nullptr);
// The same with the grid's counts and symbols already read.
void runPanelJob(std::shared_ptr<const DrawingFont> font, const Text& text, GridCounts counts,
                 const CellSymbols& symbols, OutputSink& sink, ComposerMonitor* monitor = nullptr);

}  // namespace punctavo
