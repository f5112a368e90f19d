#include "engine/banner/panel_art.h"

#include "engine/panel_job.h"

namespace punctavo::banners {
namespace {

// The composer's sink: each piece of a row as a canvas of one row, through
// the filters, to the writer.
class PanelCells : public OutputSink {
public:
    PanelCells(const PanelGrid& grid, const FilterSettings& filters, ArtWriter& writer)
        : filters_(filters), writer_(writer) {
        piece_.flagged = true;
        piece_.flagSymbols = {grid.ink, grid.background};
        piece_.height = 1;
        piece_.blockWidth = grid.columns, piece_.blockHeight = grid.rows;
    }

    void clear() override {}
    void appendCells(std::span<const bool> ink, const CellSymbols&) override {
        piece_.width = static_cast<std::int32_t>(ink.size());
        piece_.flags = ink;
        applyFilters(piece_, filters_);
        writer_.cells(piece_, 0);
        piece_.left += piece_.width;
    }
    void endRow() override {
        writer_.endRow();
        piece_.left = 0;
        ++piece_.top;
    }

private:
    const FilterSettings& filters_;
    ArtWriter& writer_;
    Canvas piece_;  // kept from piece to piece
};

}  // namespace

void writePanelArt(std::shared_ptr<const DrawingFont> font, const PanelGrid& grid, const Text& text,
                   const FilterSettings& filters, ArtWriter& writer) {
    PanelCells cells(grid, filters, writer);
    runPanelJob(std::move(font), text, {grid.rows, grid.columns}, {grid.ink, grid.background}, cells);
    writer.finish();
}

}  // namespace punctavo::banners
