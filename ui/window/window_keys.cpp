#include "ui/window/window_keys.h"

namespace punctavo {

WindowKeyAction windowKeyAction(int key, Qt::KeyboardModifiers modifiers, bool escClosesWindow) {
    const Qt::KeyboardModifiers held =
        modifiers & (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier);
    if (key == Qt::Key_Tab && held == Qt::NoModifier) return WindowKeyAction::focusForward;
    // Shift+Tab arrives as Backtab on most platforms, as Tab with Shift on some.
    if ((key == Qt::Key_Backtab || key == Qt::Key_Tab) && held == Qt::ShiftModifier)
        return WindowKeyAction::focusBackward;
    if (key == Qt::Key_Escape && held == Qt::NoModifier && escClosesWindow)
        return WindowKeyAction::closeWindow;
    // The close request of the system menu, for when no window manager takes it first.
    if (key == Qt::Key_F4 && held == Qt::AltModifier) return WindowKeyAction::closeWindow;
    return WindowKeyAction::passToControl;
}

}  // namespace punctavo
