#pragma once
// The window program from loading its window to the end of its message loop.
#include "form/form.h"

namespace punctavo {

// Exit status after a main window that could not be loaded.
inline constexpr int kLoadFailureStatus = -1;

// Loads the main window from `form`, shows it and runs the message loop until
// the window has closed: status 0. When loading fails, shows the error box
// and gives kLoadFailureStatus once the user has dismissed it.
int runProgram(const Form& form);

}  // namespace punctavo
