#pragma once
// The font chooser's sample: what the drawing panel shows of a sample text
// once the chooser's values have been handed over to it.
#include <QImage>

#include "engine/draw_panel.h"
#include "ui/font_chooser/common_dlg.h"

namespace punctavo {

inline const Text kSampleText = "AaBbYyZz 点阵";

// A copy of `panel` takes `handedOver` as ChooseDrawingFont writes it and
// draws kSampleText where a draw writes its text; the panel itself is left as it is.
QImage panelPreview(const DrawPanel& panel, const CommonDlgFontValues& handedOver);

}  // namespace punctavo
