/*
 * Reads and changes widget geometry one value at a time. Each setter clamps its new value and
 * passes the widget's other current value along, since Qt's move and resize take both at once.
 */
#include "ui/control_geometry.h"

#include <algorithm>

#include <QWidget>

namespace punctavo {

namespace {

// Negative positions are allowed, down to the negated limit: -5 stays -5, while -40000 becomes
// -32627.
int clampPosition(std::int32_t value) {
    return std::clamp(value, -kMaxControlPosition, kMaxControlPosition);
}

// A size has no negative range: -5 becomes 0 and 40000 becomes 32627.
int clampSize(std::int32_t value) { return std::clamp(value, 0, kMaxControlSize); }

}  // namespace

std::int32_t clientWidth(const QWidget& window) { return window.width(); }
std::int32_t clientHeight(const QWidget& window) { return window.height(); }

std::int32_t controlLeft(const QWidget& control) { return control.x(); }
std::int32_t controlTop(const QWidget& control) { return control.y(); }
std::int32_t controlWidth(const QWidget& control) { return control.width(); }
std::int32_t controlHeight(const QWidget& control) { return control.height(); }

void setControlLeft(QWidget& control, std::int32_t left) {
    control.move(clampPosition(left), control.y());
}

void setControlTop(QWidget& control, std::int32_t top) {
    control.move(control.x(), clampPosition(top));
}

void setControlWidth(QWidget& control, std::int32_t width) {
    control.resize(clampSize(width), control.height());
}

void setControlHeight(QWidget& control, std::int32_t height) {
    control.resize(control.width(), clampSize(height));
}

}  // namespace punctavo
