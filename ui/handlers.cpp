#include "ui/handlers.h"

#include "ui/box_bindings.h"
#include "ui/choose_drawing_font.h"
#include "ui/common_dlg_control.h"
#include "ui/draw_panel_widget.h"
#include "ui/draw_run.h"
#include "ui/layout_output_box.h"
#include "ui/main_window.h"

namespace punctavo {
namespace {

// The font button's click: the chooser's confirmed font becomes the drawing panel's.
void chooseDrawingFont(MainWindow& window) {
    auto* chooser = window.controlAs<CommonDlgControl>(names::fontChooser);
    auto* panel = window.controlAs<DrawPanelWidget>(names::drawPanel);
    if (!chooser || !panel) return;
    ChooseDrawingFont(chooser->chooser(), panel->panel());
}

// The draw button's click: one run of the composer on the drawing panel's
// surface, reading the input boxes and writing the output box.
void draw(MainWindow& window) {
    auto* panel = window.controlAs<DrawPanelWidget>(names::drawPanel);
    if (!panel) return;
    EditBoxInputs inputs(window);
    EditBoxArt output(window.editBox(names::outputBox));
    runDraw(panel->panel().surface(), inputs, output, &window);
}

}  // namespace

HandlerTable punctavoHandlers(MainWindow& window) {
    return {
        {HandlerId::layoutOutputBox, [&window] { layoutOutputBox(window); }},
        {HandlerId::chooseDrawingFont, [&window] { chooseDrawingFont(window); }},
        {HandlerId::draw, [&window] { draw(window); }},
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
