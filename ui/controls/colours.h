#pragma once
// Settings colours as Qt colours.
#include <QColor>

#include "engine/text.h"

namespace punctavo {

// The red, green and blue bytes of 0x00BBGGRR as a colour.
QColor toQColor(Colour colour);

// 0x00BBGGRR as a colour; kButtonFaceColour as the system's button-face
// colour, looked up at this moment.
QColor resolveColour(Colour colour);

// A Qt colour as 0x00BBGGRR.
Colour toColour(const QColor& colour);

// The system's button-face colour as 0x00BBGGRR, looked up at this moment.
Colour buttonFaceColour();

}  // namespace punctavo
