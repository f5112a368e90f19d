/*
 * Keeps the loaded window and its two watches on the stack while the message loop runs; a failed
 * load returns before either watch exists.
 */
#include "ui/window/program.h"

#include <QApplication>

#include "ui/window/form_loader.h"
#include "ui/window/key_map_watch.h"
#include "ui/window/load_error_box.h"
#include "ui/window/main_window.h"
#include "ui/window/window_gone_watch.h"

namespace punctavo {

int runProgram(const Form& form) {
    const std::unique_ptr<MainWindow> window = loadMainWindow(form);
    if (!window) {
        showLoadErrorBox();
        return kLoadFailureStatus;
    }
    // Declared after the window, so both watches are destroyed before it.
    const WindowGoneWatch watch(*window);
    const KeyMapWatch keyMap;
    // front() needs at least one record in the form.
    if (form.records.front().header.has(ControlFlag::visible)) window->showActivated();
    // The loop ends once the last window has closed.
    return QApplication::exec();
}

}  // namespace punctavo
