#pragma once
// The composer's inputs and output bound to the form's edit boxes.
#include <QPointer>

#include "conversion/composer.h"
#include "ui/draw_run.h"
#include "ui/edit_box.h"

namespace punctavo {

class MainWindow;

// Reads the text, rows, columns, ink and background boxes of `window` at every
// call, so each read gives the content of that moment. A box the window does
// not have reads as the empty text.
class EditBoxInputs : public ComposerInputs {
public:
    explicit EditBoxInputs(const MainWindow& window);

    Text text() override;
    Text rows() override;
    Text columns() override;
    Text ink() override;
    Text background() override;

private:
    QPointer<EditBox> text_;
    QPointer<EditBox> rows_;
    QPointer<EditBox> columns_;
    QPointer<EditBox> ink_;
    QPointer<EditBox> background_;
};

// Sets and appends the content of an edit box; without a box nothing happens.
class EditBoxArt : public ArtBox {
public:
    explicit EditBoxArt(EditBox* box) : box_(box) {}

    void setContent(const Text& text) override;
    void appendContent(const Text& text) override;

private:
    QPointer<EditBox> box_;
};

}  // namespace punctavo
