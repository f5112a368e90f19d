/*
 * Converts between settings colours and Qt colours; the button-face marker is resolved through the
 * application's palette.
 */
#include "ui/controls/colours.h"

#include <QApplication>
#include <QPalette>

namespace punctavo {

QColor toQColor(Colour colour) { return QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF); }

QColor resolveColour(Colour colour) {
    if (colour == kButtonFaceColour) return QApplication::palette().color(QPalette::Button);
    return toQColor(colour);
}

Colour toColour(const QColor& colour) {
    // Converting first gives red, green and blue for colours held in another model, such as HSV.
    const QColor rgb = colour.toRgb();
    return static_cast<Colour>(rgb.red()) | static_cast<Colour>(rgb.green()) << 8 |
           static_cast<Colour>(rgb.blue()) << 16;
}

Colour buttonFaceColour() { return toColour(resolveColour(kButtonFaceColour)); }

}  // namespace punctavo
