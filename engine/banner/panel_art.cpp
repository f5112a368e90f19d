/*
 * Runs the panel job with one object as its inputs, its sink and its monitor, so that sampled
 * cells go straight on to the art writer. The writer's block is started before the job and the
 * writer finished once the job returns, also when `stop` has ended it early.
 */
#include "engine/banner/panel_art.h"

#include "engine/panel_job.h"

namespace punctavo::banners {
namespace {

// The composer's inputs and its sink in one: the grid's texts in, every cell
// out to the writer.
class PanelCells : public ComposerInputs, public OutputSink, public ComposerMonitor {
public:
    PanelCells(const PanelGrid& grid, Text text, ArtWriter& writer, const std::function<bool()>& stop)
        : grid_(grid), text_(std::move(text)), writer_(writer), stop_(stop) {}

    Text text() override { return text_; }
    // The composer parses its counts from text, so the grid's numbers go in as digits: 12 rows as
    // "12".
    Text rows() override { return std::to_string(grid_.rows); }
    Text columns() override { return std::to_string(grid_.columns); }
    Text ink() override { return grid_.ink; }
    Text background() override { return grid_.background; }

    void clear() override {}
    void appendCells(std::span<const bool> ink, const CellSymbols& symbols) override {
        writer_.cells(ink, symbols);
    }
    void endRow() override { writer_.endRow(); }

    void rowFinished(std::int32_t, std::int32_t) override {}
    bool shouldStop() override { return stop_(); }

private:
    const PanelGrid& grid_;
    Text text_;
    ArtWriter& writer_;
    // Held by reference, like the grid and the writer: all three must outlive this object, which
    // lasts for one call of writePanelArt.
    const std::function<bool()>& stop_;
};

}  // namespace

void writePanelArt(std::shared_ptr<const DrawingFont> font, const PanelGrid& grid, Text text, ArtWriter& writer,
                   const std::function<bool()>& stop) {
    PanelCells cells(grid, std::move(text), writer, stop);
    writer.startBlock(grid.rows, grid.columns);
    runPanelJob(std::move(font), cells, cells, &cells);
    writer.finish();
}

}  // namespace punctavo::banners
