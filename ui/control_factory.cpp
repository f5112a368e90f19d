#include "ui/control_factory.h"

#include <QWidget>

#include "conversion/draw_panel_settings.h"
#include "ui/button_settings.h"
#include "ui/common_dlg_settings.h"
#include "ui/edit_box.h"
#include "ui/label_settings.h"
#include "ui/placeholder_control.h"

namespace punctavo {

namespace {

// Labels, buttons, the drawing panel and the font chooser are not built yet:
// their records are read and checked, and an empty area stands in their place.
template <typename Reader>
QWidget* placeholderFor(const FormRecord& record, const QRect& outer, Reader read,
                        QWidget* parent) {
    const auto* bytes = std::get_if<Bytes>(&record.settings);
    if (!bytes || !read(*bytes)) return nullptr;
    const bool takesFocus = record.header.kind == ComponentKind::Button;
    return new PlaceholderControl(outer, takesFocus, parent);
}

}  // namespace

QWidget* createControl(const FormRecord& record, QWidget* parent) {
    const ControlHeader& h = record.header;
    const QRect outer(h.left, h.top, h.width, h.height);
    switch (h.kind) {
        case ComponentKind::EditBox: {
            const auto* settings = std::get_if<EditBoxSettings>(&record.settings);
            if (!settings) return nullptr;
            return new EditBox(*settings, outer, parent);
        }
        case ComponentKind::Label:
            return placeholderFor(record, outer, readLabelSettings, parent);
        case ComponentKind::Button:
            return placeholderFor(record, outer, readButtonSettings, parent);
        case ComponentKind::DrawPanel:
            return placeholderFor(record, outer, readDrawPanelSettings, parent);
        case ComponentKind::CommonDlg:
            return placeholderFor(record, outer, readCommonDlgSettings, parent);
        case ComponentKind::window:
            return nullptr;  // a window is never a control
    }
    return nullptr;
}

}  // namespace punctavo
