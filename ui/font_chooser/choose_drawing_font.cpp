/*
 * A confirmed choice in the font dialog is copied field by field into the panel's font; a dialog
 * that is cancelled or cannot be shown leaves that font untouched.
 */
#include "ui/font_chooser/choose_drawing_font.h"

namespace punctavo {

void handOverFont(const CommonDlgFontValues& values, FontSpec& panelFont) {
    panelFont.writeBold(values.bold == 1);
    panelFont.writeItalic(values.italic == 1);
    panelFont.writeStrikeout(values.strikeout == 1);
    panelFont.writeUnderline(values.underline == 1);
    panelFont.writeName(values.faceName);
    panelFont.writeSize(values.size);
}

void ChooseDrawingFont(CommonDlg& chooser, FontSpec& panelFont, const PanelPreview& preview) {
    if (chooser.open(preview)) handOverFont(chooser.values(), panelFont);
}

}  // namespace punctavo
