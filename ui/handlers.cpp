#include "ui/handlers.h"

#include "ui/layout_output_box.h"
#include "ui/main_window.h"

namespace punctavo {

HandlerTable punctavoHandlers(MainWindow& window) {
    return {
        {HandlerId::layoutOutputBox, [&window] { layoutOutputBox(window); }},
        // The font chooser and the drawing are not wired up yet.
        {HandlerId::chooseDrawingFont, [] {}},
        {HandlerId::draw, [] {}},
    };
}

Handler boundHandler(const ControlHeader& header, std::int32_t event, const HandlerTable& handlers) {
    for (const EventBinding& binding : header.events) {
        if (binding.event != event) continue;
        const auto found = handlers.find(binding.handler);
        if (found != handlers.end()) return found->second;
    }
    return {};
}

void raiseEvent(const ControlHeader& header, std::int32_t event, const HandlerTable& handlers) {
    if (const Handler handler = boundHandler(header, event, handlers)) handler();
}

}  // namespace punctavo
