/*
 * Packs and unpacks colours with red in the lowest byte, and swaps the button-face marker for the
 * palette's current colour.
 */
#include "ui/system_colour.h"

#include <QApplication>
#include <QPalette>

namespace punctavo {

Colour systemButtonFace() { return fromQColor(QApplication::palette().color(QPalette::Button)); }

Colour resolveSettingColour(Colour setting) { return setting == kButtonFaceColour ? systemButtonFace() : setting; }

// Bits above the low 24 are ignored: 0x00FF8000 gives red 0, green 128, blue 255.
QColor toQColor(Colour colour) {
    return QColor(static_cast<int>(colour & 0xFF), static_cast<int>((colour >> 8) & 0xFF),
                  static_cast<int>((colour >> 16) & 0xFF));
}

Colour fromQColor(const QColor& colour) {
    // A colour held in another model, such as HSV, becomes RGB first; alpha is dropped.
    const QColor rgb = colour.toRgb();
    return static_cast<Colour>(rgb.red()) | static_cast<Colour>(rgb.green()) << 8 |
           static_cast<Colour>(rgb.blue()) << 16;
}

}  // namespace punctavo
