/*
 * Connects the composer to the edit boxes. The boxes are looked up once, at construction, but
 * their content is read anew at each call.
 */
#include "ui/box_bindings.h"

#include "ui/main_window.h"

namespace punctavo {
namespace {

// The QPointer members turn null when their box is destroyed, so a box that has gone also reads as
// empty.
Text contentOf(const EditBox* box) { return box ? box->read() : Text(); }

}  // namespace

EditBoxInputs::EditBoxInputs(const MainWindow& window)
    : text_(window.editBox(names::textBox)),
      rows_(window.editBox(names::rowsBox)),
      columns_(window.editBox(names::columnsBox)),
      ink_(window.editBox(names::inkBox)),
      background_(window.editBox(names::backgroundBox)) {}

Text EditBoxInputs::text() { return contentOf(text_); }
Text EditBoxInputs::rows() { return contentOf(rows_); }
Text EditBoxInputs::columns() { return contentOf(columns_); }
Text EditBoxInputs::ink() { return contentOf(ink_); }
Text EditBoxInputs::background() { return contentOf(background_); }

void EditBoxArt::setContent(const Text& text) {
    if (box_) box_->set(text);
}

void EditBoxArt::appendContent(const Text& text) {
    if (box_) box_->append(text);
}

}  // namespace punctavo
