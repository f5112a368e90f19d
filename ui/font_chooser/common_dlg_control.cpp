#include "ui/font_chooser/common_dlg_control.h"

namespace punctavo {

CommonDlgControl::CommonDlgControl(const CommonDlgSettings& settings, const QRect& outer, QWidget* parent)
    : QWidget(parent), chooser_(settings.font, parent) {
    // Even with its visible bit set it paints nothing and covers nothing.
    setGeometry(outer);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

}  // namespace punctavo
