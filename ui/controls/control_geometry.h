#pragma once
// Geometry of the main window and its controls, in pixels.
#include <cstdint>

class QWidget;

namespace punctavo {

inline constexpr std::int32_t kMaxControlSize = 32627;

// The size of a window's client area; valid before the window is shown.
std::int32_t clientWidth(const QWidget& window);
std::int32_t clientHeight(const QWidget& window);

// A control's top, relative to its window's client area.
std::int32_t controlTop(const QWidget& control);

// Width and height clamp to 0..kMaxControlSize and keep the top-left corner.
void setControlWidth(QWidget& control, std::int32_t width);
void setControlHeight(QWidget& control, std::int32_t height);

}  // namespace punctavo
