#include "engine/banner/panel_art.h"

#include "engine/panel_job.h"

namespace punctavo::banners {
namespace {

// The composer's sink: every cell out to the writer.
class PanelCells : public OutputSink, public ComposerMonitor {
public:
    PanelCells(ArtWriter& writer, const std::function<bool()>& stop) : writer_(writer), stop_(stop) {}

    void clear() override {}
    void appendCells(std::span<const bool> ink, const CellSymbols& symbols) override {
        writer_.cells(ink, symbols);
    }
    void endRow() override { writer_.endRow(); }

    void rowFinished(std::int32_t, std::int32_t) override {}
    bool shouldStop() override { return stop_(); }

private:
    ArtWriter& writer_;
    const std::function<bool()>& stop_;
};

}  // namespace

void writePanelArt(std::shared_ptr<const DrawingFont> font, const PanelGrid& grid, const Text& text,
                   ArtWriter& writer, const std::function<bool()>& stop) {
    PanelCells cells(writer, stop);
    writer.startBlock(grid.rows, grid.columns);
    runPanelJob(std::move(font), text, {grid.rows, grid.columns}, {grid.ink, grid.background}, cells, &cells);
    writer.finish();
}

}  // namespace punctavo::banners
