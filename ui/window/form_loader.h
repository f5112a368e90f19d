#pragma once
// Loads the main window from a form.
#include <memory>

#include "form/form.h"

namespace punctavo {

class MainWindow;

// The main window with its controls, created and set up from `form`, after
// its created, moved and resized events; still hidden. Nothing when the
// window or any control cannot be created; nothing of it is left then.
std::unique_ptr<MainWindow> loadMainWindow(const Form& form);

}  // namespace punctavo
