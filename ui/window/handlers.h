#pragma once
// Event handlers: code for the handler ids that the form binds to events.
#include <cstdint>
#include <functional>
#include <map>

#include "form/form.h"

namespace punctavo {

class MainWindow;

using Handler = std::function<void()>;
using HandlerTable = std::map<HandlerId, Handler>;

// The handlers of the program, working on `window` and on the controls it
// binds once they all exist (MainWindow::bindControls).
HandlerTable punctavoHandlers(MainWindow& window);

// The handler bound to `event` of a control, or an empty handler.
Handler boundHandler(const ControlHeader& header, std::int32_t event, const HandlerTable& handlers);

// Runs the handler bound to `event`, if any; an event without one has no effect.
void raiseEvent(const ControlHeader& header, std::int32_t event, const HandlerTable& handlers);

}  // namespace punctavo
