#include "ui/font_chooser/common_dlg_control.h"

namespace punctavo {

CommonDlgFontValues fontValuesOf(const CommonDlgSettings& settings) {
    return {.colour = settings.colour,
            .bold = settings.bold,
            .italic = settings.italic,
            .strikeout = settings.strikeout,
            .underline = settings.underline,
            .size = settings.size,
            .faceName = settings.faceName};
}

CommonDlgControl::CommonDlgControl(const CommonDlgSettings& settings, const QRect& outer, QWidget* parent)
    : QWidget(parent), chooser_(fontValuesOf(settings), parent) {
    // Even with its visible bit set it paints nothing and covers nothing.
    setGeometry(outer);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

}  // namespace punctavo
