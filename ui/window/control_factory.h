#pragma once
// Creates one control of the form from its record.
#include "form/form.h"
#include "ui/window/handlers.h"

class QWidget;

namespace punctavo {

// The control, placed at its header's rectangle in `parent`, set up from the
// settings of its kind, with its events bound to `handlers`; nullptr when the
// record cannot be read (a short record, a newer version than this program
// knows, settings of the wrong kind).
QWidget* createControl(const FormRecord& record, QWidget* parent, const HandlerTable& handlers);

}  // namespace punctavo
