/*
 * Builds a bare widget that keeps a control's rectangle and focus behaviour.
 */
#include "ui/placeholder_control.h"

namespace punctavo {

PlaceholderControl::PlaceholderControl(const QRect& outer, bool takesFocus, QWidget* parent)
    : QWidget(parent) {
    setGeometry(outer);
    setFocusPolicy(takesFocus ? Qt::StrongFocus : Qt::NoFocus);
}

}  // namespace punctavo
