#pragma once
// What the main window does with a key press before the focused control gets it.
#include <Qt>

namespace punctavo {

enum class WindowKeyAction { passToControl, focusForward, focusBackward, closeWindow };

// Keys match only with exactly the modifiers named (of Ctrl, Shift and Alt).
// No control claims Tab or Esc. Enter always reaches the focused control:
// the form has no default push button. F1 opens no help.
WindowKeyAction windowKeyAction(int key, Qt::KeyboardModifiers modifiers, bool escClosesWindow);

}  // namespace punctavo
