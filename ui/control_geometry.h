#pragma once
// Geometry of the main window and its controls, in pixels, with the ranges
// that the setters clamp to.
#include <cstdint>

class QWidget;

namespace punctavo {

inline constexpr std::int32_t kMaxControlPosition = 32627;
inline constexpr std::int32_t kMaxControlSize = 32627;

// The size of a window's client area; valid before the window is shown.
std::int32_t clientWidth(const QWidget& window);
std::int32_t clientHeight(const QWidget& window);

// A control's outer rectangle, relative to its window's client area.
std::int32_t controlLeft(const QWidget& control);
std::int32_t controlTop(const QWidget& control);
std::int32_t controlWidth(const QWidget& control);
std::int32_t controlHeight(const QWidget& control);

// Left and top clamp to -32627..32627 and keep the size; width and height
// clamp to 0..32627 and keep the top-left corner.
void setControlLeft(QWidget& control, std::int32_t left);
void setControlTop(QWidget& control, std::int32_t top);
void setControlWidth(QWidget& control, std::int32_t width);
void setControlHeight(QWidget& control, std::int32_t height);

}  // namespace punctavo
