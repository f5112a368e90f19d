/*
 * Builds a fresh fixed-size DrawSurface that takes over the font, then runs DotMatrixComposer on
 * it; the surface lives only for that call.
 */
#include "engine/panel_job.h"

#include "engine/draw_surface.h"

namespace punctavo {

void runPanelJob(std::shared_ptr<const DrawingFont> font, ComposerInputs& inputs, OutputSink& sink,
                 ComposerMonitor* monitor) {
    DrawSurface surface(DrawSurface::kPanelWidth, DrawSurface::kPanelHeight, kButtonFaceColour, kBlack,
                        [] { return kStandaloneButtonFace; }, std::move(font));
    DotMatrixComposer(surface, inputs, sink, monitor);
}

}  // namespace punctavo
