/*
 * Each job builds a fresh panel-sized surface around the given font, passes it to
 * DotMatrixComposer and drops it on return, so no drawing carries over between jobs.
 */
#include "engine/panel_job.h"

#include "engine/draw_surface.h"

namespace punctavo {
namespace {

DrawSurface panelSurface(std::shared_ptr<const DrawingFont> font) {
    // The callback captures nothing, so it stays valid however long the surface keeps it.
    return DrawSurface(DrawSurface::kPanelWidth, DrawSurface::kPanelHeight, kButtonFaceColour, kBlack,
                       [] { return kStandaloneButtonFace; }, std::move(font));
}

}  // namespace

void runPanelJob(std::shared_ptr<const DrawingFont> font, ComposerInputs& inputs, OutputSink& sink,
                 ComposerMonitor* monitor) {
    DrawSurface surface = panelSurface(std::move(font));
    DotMatrixComposer(surface, inputs, sink, monitor);
}

void runPanelJob(std::shared_ptr<const DrawingFont> font, const Text& text, GridCounts counts,
                 const CellSymbols& symbols, OutputSink& sink, ComposerMonitor* monitor) {
    // The move leaves the font parameter null, so nothing below may use it.
    DrawSurface surface = panelSurface(std::move(font));
    DotMatrixComposer(surface, text, counts, symbols, sink, monitor);
}

}  // namespace punctavo
