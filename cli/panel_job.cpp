/*
 * Runs the engine's panel job with one object serving as both its inputs and its sink, passing
 * cells straight to the art writer, while a second object tells the job when output has failed.
 */
#include "cli/panel_job.h"

#include "engine/panel_job.h"

namespace punctavo::cli {
namespace {

// The composer's inputs and its sink in one: the options' texts in, every
// cell out to the writer with its symbol and whether it is ink.
class PanelCells : public ComposerInputs, public OutputSink {
public:
    PanelCells(const Options& o, Text text, ArtWriter& writer) : o_(o), text_(std::move(text)), writer_(writer) {}

    Text text() override { return text_; }
    Text rows() override { return std::to_string(o_.rows); }
    Text columns() override { return std::to_string(o_.columns); }
    Text ink() override { return o_.ink; }
    Text background() override { return o_.background; }

    // Cells already passed to the writer can't be taken back, so there is nothing to empty.
    void clear() override {}
    void appendCells(std::span<const bool> ink, const CellSymbols& symbols) override {
        for (const bool cell : ink) writer_.cell(cell ? symbols.ink : symbols.background, cell);
    }
    void endRow() override { writer_.endRow(); }

private:
    const Options& o_;
    Text text_;
    ArtWriter& writer_;
};

// The stream turns bad only when a gathered block is written, so the stop can come some cells
// after the output broke.
class OutputWatch : public ComposerMonitor {
public:
    explicit OutputWatch(const OutputStream& out) : out_(out) {}
    void rowFinished(std::int32_t, std::int32_t) override {}
    bool shouldStop() override { return !out_.good(); }

private:
    const OutputStream& out_;
};

}  // namespace

void drawPanel(const Options& o, std::shared_ptr<const DrawingFont> font, const Text& text, ArtWriter& writer,
               const OutputStream& out) {
    PanelCells cells(o, text, writer);
    writer.startBlock(o.columns);
    OutputWatch watch(out);
    // Both helpers are locals, so the job has to be done with them when it returns.
    runPanelJob(std::move(font), cells, cells, &watch);
}

}  // namespace punctavo::cli
