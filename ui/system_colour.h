#pragma once
// Colours between the program's 0x00BBGGRR values and Qt, and the button-face
// colour that the value kButtonFaceColour stands for in control settings.
#include <QColor>

#include "conversion/text.h"

namespace punctavo {

// The running palette's button-face colour, read at every call.
Colour systemButtonFace();

// A settings colour as it shows now: kButtonFaceColour gives systemButtonFace().
Colour resolveSettingColour(Colour setting);

QColor toQColor(Colour colour);
Colour fromQColor(const QColor& colour);

}  // namespace punctavo
