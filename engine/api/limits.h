#pragma once
// The largest values the library draws with; punctavo-cli checks its options
// against the same.
#include <cstdint>

#include "engine/panel_font.h"

namespace punctavo::api {

inline constexpr std::int32_t kMostPixels = 2048;  // the largest em the renderer draws
inline constexpr std::int32_t kMostPoints = kMostPixels * kPointsPerInch / kStandardDpi;
inline constexpr std::int32_t kMostAngle = PanelFont::kFullTurn;  // tenths of a degree either way
inline constexpr std::int32_t kMostWidth = 1000000;
inline constexpr std::int32_t kMostSpacing = kMostPixels;  // pixels either way

}  // namespace punctavo::api
