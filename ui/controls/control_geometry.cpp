/*
 * Reads window and control geometry and resizes controls, clamping the changed dimension and
 * passing the other one through unchanged.
 */
#include "ui/controls/control_geometry.h"

#include <algorithm>

#include <QWidget>

namespace punctavo {

namespace {

// A negative size becomes 0 and one above the limit becomes the limit: 40000 gives 32627.
int clampSize(std::int32_t value) { return std::clamp(value, 0, kMaxControlSize); }

}  // namespace

std::int32_t clientWidth(const QWidget& window) { return window.width(); }
std::int32_t clientHeight(const QWidget& window) { return window.height(); }

std::int32_t controlTop(const QWidget& control) { return control.y(); }

void setControlWidth(QWidget& control, std::int32_t width) {
    control.resize(clampSize(width), control.height());
}

void setControlHeight(QWidget& control, std::int32_t height) {
    control.resize(control.width(), clampSize(height));
}

}  // namespace punctavo
