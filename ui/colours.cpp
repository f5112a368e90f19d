/*
 * Turns a settings colour into a QColor, taking red from the low byte: 0x0000FF is pure red.
 */
#include "ui/colours.h"

#include <QApplication>
#include <QPalette>

namespace punctavo {

QColor resolveColour(Colour colour) {
    if (colour == kButtonFaceColour) return QApplication::palette().color(QPalette::Button);
    return QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
}

}  // namespace punctavo
