#pragma once
// The composer's inputs and output bound to the form's edit boxes.
#include "engine/composer.h"
#include "ui/draw/draw_run.h"
#include "ui/window/form_controls.h"

namespace punctavo {

// Reads the text, rows, columns, ink and background boxes at every call, so
// each read gives the content of that moment. A box the form does not have
// reads as the empty text.
class EditBoxInputs : public ComposerInputs {
public:
    explicit EditBoxInputs(const FormControls& controls) : controls_(controls) {}

    Text text() override;
    Text rows() override;
    Text columns() override;
    Text ink() override;
    Text background() override;

private:
    const FormControls& controls_;
};

// Sets and appends the content of an edit box; without a box nothing happens.
class EditBoxArt : public ArtBox {
public:
    explicit EditBoxArt(EditBox* box) : box_(box) {}

    void setContent(const Text& text) override;
    void appendContent(const Text& text) override;

private:
    EditBox* box_;
};

}  // namespace punctavo
