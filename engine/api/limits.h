#pragma once
// The largest values the library draws with; the table of options gives them
// as the options' ranges.
#include <cstdint>

#include "engine/panel_font.h"

namespace punctavo::api {

inline constexpr std::int32_t kMostPixels = 2048;  // the largest em the renderer draws
// Any size the window's font chooser takes; above 1536 points the characters
// stay at the renderer's largest em.
inline constexpr std::int32_t kMostPoints = static_cast<std::int32_t>(kMaxPoints);
inline constexpr std::int32_t kMostAngle = PanelFont::kFullTurn;  // tenths of a degree either way
inline constexpr std::int32_t kMostWidth = 1000000;
inline constexpr std::int32_t kMostSpacing = kMostPixels;  // pixels either way
// What one result may hold by default: far beyond any banner a terminal, a
// page or a poster shows, and drawn in a few seconds at the most.
inline constexpr std::int64_t kDefaultMostPixels = 25'000'000;
inline constexpr std::int64_t kDefaultMostBytes = std::int64_t{64} << 20;
// The highest either limit can be raised to.
inline constexpr std::int64_t kMostLimit = 1'000'000'000'000'000;

}  // namespace punctavo::api
