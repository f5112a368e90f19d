/*
 * Turns one form record into a live child widget. The header's kind picks the case, the record's
 * settings must hold the type that belongs to that kind, and the widget is then built at the
 * header's rectangle. Where they disagree the result is null, on which the form loader gives up
 * the whole window. Buttons are the one kind whose event is connected here, through the handler
 * table.
 */
#include "ui/window/control_factory.h"

#include <QWidget>

#include "form/record_fields.h"
#include "ui/controls/control_font.h"
#include "ui/controls/draw_panel_widget.h"
#include "ui/controls/edit_box.h"
#include "ui/controls/label_widget.h"
#include "ui/controls/push_button.h"
#include "ui/font_chooser/common_dlg_control.h"

namespace punctavo {

namespace {

// The record's settings when they are of the kind's type, in a version this program reads.
template <typename Settings>
const Settings* readableSettings(const FormRecord& record) {
    // std::get_if gives null instead of throwing when the variant holds another type. The pointer
    // leads into the record itself, so it is good only while the record lives.
    const auto* settings = std::get_if<Settings>(&record.settings);
    return settings && readableVersion(*settings) ? settings : nullptr;
}

QWidget* createLabel(const LabelSettings& settings, const QRect& outer, QWidget* parent) {
    auto* label = new LabelWidget(parent, settings.caption, controlFont(settings.font),
                                  settings.textColour, settings.background);
    label->setGeometry(outer);
    return label;
}

// A click raises the button's event 0, which runs the handler the form binds to it.
QWidget* createButton(const ButtonSettings& settings, const ControlHeader& header,
                      const QRect& outer, QWidget* parent, const HandlerTable& handlers) {
    auto* button = new PushButton(settings, outer, parent);
    // The lambda keeps its own copy of the handler, so clicks still work after the loader's local
    // table is gone. Without a bound handler nothing is connected, since calling an empty
    // std::function would throw.
    if (Handler onClick = boundHandler(header, kClickEvent, handlers))
        QObject::connect(button, &PushButton::clicked, button, [onClick] { onClick(); });
    return button;
}

QWidget* createDrawPanel(const DrawPanelSettings& settings, const QRect& outer, QWidget* parent) {
    auto* panel = new DrawPanelWidget(parent, settings);
    // The size comes from the surface and the border; the place from the form.
    panel->move(outer.topLeft());
    return panel;
}

}  // namespace

QWidget* createControl(const FormRecord& record, QWidget* parent, const HandlerTable& handlers) {
    const ControlHeader& h = record.header;
    const QRect outer(h.left, h.top, h.width, h.height);
    switch (h.kind) {
        case ComponentKind::EditBox: {
            const auto* settings = std::get_if<EditBoxSettings>(&record.settings);
            if (!settings) return nullptr;
            return new EditBox(*settings, outer, parent);
        }
        case ComponentKind::Label: {
            const auto settings = readableSettings<LabelSettings>(record);
            return settings ? createLabel(*settings, outer, parent) : nullptr;
        }
        case ComponentKind::Button: {
            const auto settings = readableSettings<ButtonSettings>(record);
            return settings ? createButton(*settings, h, outer, parent, handlers) : nullptr;
        }
        case ComponentKind::DrawPanel: {
            const auto settings = readableSettings<DrawPanelSettings>(record);
            return settings ? createDrawPanel(*settings, outer, parent) : nullptr;
        }
        case ComponentKind::CommonDlg: {
            const auto settings = readableSettings<CommonDlgSettings>(record);
            return settings ? new CommonDlgControl(*settings, outer, parent) : nullptr;
        }
        case ComponentKind::window:
            return nullptr;  // a window is never a control
    }
    // Reached when the kind holds a number that matches none of the enumerators above; the record
    // then counts as unreadable.
    return nullptr;
}

}  // namespace punctavo
