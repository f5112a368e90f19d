/*
 * Copies a confirmed font choice into panelFont one property at a time; when open() returns false,
 * panelFont is left unchanged.
 */
#include "ui/choose_drawing_font.h"

namespace punctavo {

void ChooseDrawingFont(CommonDlg& chooser, FontSpec& panelFont) {
    if (!chooser.open()) return;
    panelFont.writeBold(chooser.bold());
    panelFont.writeItalic(chooser.italic());
    panelFont.writeStrikeout(chooser.strikeout());
    panelFont.writeUnderline(chooser.underline());
    panelFont.writeName(chooser.faceName());
    panelFont.writeSize(chooser.size());
}

}  // namespace punctavo
