#pragma once
// The font button's handler: lets the user choose a font and hands it to the
// drawing panel.
#include "engine/panel_font.h"
#include "ui/font_chooser/common_dlg.h"

namespace punctavo {

// Writes bold, italic, strikeout, underline, name and size of `values` to
// `panelFont` in that order. The angle and the colour are not handed over:
// the panel always draws black text.
void handOverFont(const CommonDlgFontValues& values, FontSpec& panelFont);

// Opens `chooser`, whose samples come from `preview`; when the user confirms,
// hands the chosen values over to `panelFont`.
void ChooseDrawingFont(CommonDlg& chooser, FontSpec& panelFont, const PanelPreview& preview = {});

}  // namespace punctavo
