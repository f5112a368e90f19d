#include "ui/font_chooser/panel_preview.h"

#include "engine/composer.h"
#include "ui/controls/draw_panel_widget.h"
#include "ui/font_chooser/choose_drawing_font.h"

namespace punctavo {
namespace {

// The inputs of a draw that writes `text` and reads no row.
class TextOnly : public ComposerInputs {
public:
    explicit TextOnly(Text text) : text_(std::move(text)) {}
    Text text() override { return text_; }
    Text rows() override { return "0"; }
    Text columns() override { return {}; }
    Text ink() override { return {}; }
    Text background() override { return {}; }

private:
    Text text_;
};

class NoArt : public OutputSink {
public:
    void clear() override {}
    void appendCells(std::span<const bool>, const CellSymbols&) override {}
    void endRow() override {}
};

}  // namespace

QImage panelPreview(const DrawPanel& panel, const CommonDlgFontValues& handedOver) {
    DrawPanel preview = panel;
    preview.surface().setChangeListener({});
    handOverFont(handedOver, preview);
    // The composer itself clears the surface and writes the text, at the place a draw writes it.
    TextOnly inputs(kSampleText);
    NoArt art;
    DotMatrixComposer(preview.surface(), inputs, art);
    return surfaceImage(preview.surface()).convertToFormat(QImage::Format_RGB32);
}

}  // namespace punctavo
