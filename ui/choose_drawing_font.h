#pragma once
// The font button's handler: lets the user choose a font and hands it to the
// drawing panel.
#include "conversion/panel_font.h"
#include "ui/common_dlg.h"

namespace punctavo {

// Opens `chooser`; when the user confirms, writes bold, italic, strikeout,
// underline, name and size of `panelFont` in that order. The angle and the
// chosen colour are not handed over: the panel always draws black text.
void ChooseDrawingFont(CommonDlg& chooser, FontSpec& panelFont);

}  // namespace punctavo
