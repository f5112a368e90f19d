/*
 * Supplies the code behind the form's event bindings. punctavoHandlers builds a table from handler
 * id to closure, boundHandler finds the entry for a control's event, and raiseEvent runs it at
 * once. The closures refer to the window and its FormControls, so the window must outlive them,
 * and they find the controls only after bindControls has run.
 */
#include "ui/window/handlers.h"

#include "ui/controls/draw_panel_widget.h"
#include "ui/controls/edit_box.h"
#include "ui/draw/box_bindings.h"
#include "ui/draw/draw_run.h"
#include "ui/font_chooser/choose_drawing_font.h"
#include "ui/font_chooser/common_dlg_control.h"
#include "ui/font_chooser/panel_preview.h"
#include "ui/window/layout_output_box.h"
#include "ui/window/main_window.h"

namespace punctavo {
namespace {

// The font button's click: the chooser's confirmed font becomes the drawing panel's.
void chooseDrawingFont(const FormControls& controls) {
    // Either pointer is null when the form has no control of that name and type; the click then
    // does nothing.
    if (!controls.fontChooser || !controls.drawPanel) return;
    DrawPanel& panel = controls.drawPanel->panel();
    ChooseDrawingFont(controls.fontChooser->chooser(), panel,
                      [&panel](const CommonDlgFontValues& handedOver) { return panelPreview(panel, handedOver); });
}

// The draw button's click: one run of the composer on the drawing panel's
// surface, reading the input boxes and writing the output box.
void draw(const FormControls& controls, QWidget& window) {
    if (!controls.drawPanel) return;
    EditBoxInputs inputs(controls);
    EditBoxArt output(controls.outputBox);
    runDraw(controls.drawPanel->panel().surface(), inputs, output, &window);
}

}  // namespace

HandlerTable punctavoHandlers(MainWindow& window) {
    // Kept as a reference because the table is built before the controls exist: a copy taken here
    // would hold null pointers for good.
    const FormControls& controls = window.controls();
    return {
        {HandlerId::layoutOutputBox,
         [&window, &controls] {
             if (controls.outputBox) layoutOutputBox(window, *controls.outputBox);
         }},
        {HandlerId::chooseDrawingFont, [&controls] { chooseDrawingFont(controls); }},
        {HandlerId::draw, [&window, &controls] { draw(controls, window); }},
    };
}

Handler boundHandler(const ControlHeader& header, std::int32_t event, const HandlerTable& handlers) {
    for (const EventBinding& binding : header.events) {
        if (binding.event != event) continue;
        const auto found = handlers.find(binding.handler);
        // The first binding with a known handler wins. One whose id is not in the table is passed
        // over, and a later binding of the same event can still match.
        if (found != handlers.end()) return found->second;
    }
    return {};
}

void raiseEvent(const ControlHeader& header, std::int32_t event, const HandlerTable& handlers) {
    if (const Handler handler = boundHandler(header, event, handlers)) handler();
}

}  // namespace punctavo
