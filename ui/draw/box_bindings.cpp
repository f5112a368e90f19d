/*
 * Passes the composer's reads and its art straight through to the edit boxes, keeping no copy of
 * the content here.
 */
#include "ui/draw/box_bindings.h"

#include "ui/controls/edit_box.h"

namespace punctavo {
namespace {

// The one null check for all five reads below.
Text contentOf(const EditBox* box) { return box ? box->read() : Text(); }

}  // namespace

Text EditBoxInputs::text() { return contentOf(controls_.textBox); }
Text EditBoxInputs::rows() { return contentOf(controls_.rowsBox); }
Text EditBoxInputs::columns() { return contentOf(controls_.columnsBox); }
Text EditBoxInputs::ink() { return contentOf(controls_.inkBox); }
Text EditBoxInputs::background() { return contentOf(controls_.backgroundBox); }

void EditBoxArt::setContent(const Text& text) {
    if (box_) box_->set(text);
}

// Adds no line break between calls: each slice a run delivers already ends in one.
void EditBoxArt::appendContent(const Text& text) {
    if (box_) box_->append(text);
}

}  // namespace punctavo
