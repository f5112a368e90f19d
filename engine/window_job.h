#pragma once
// The facts of the window's job, defined here once: the panel, where the text
// goes and where sampling starts, and what the window's boxes hold at start.
// The panel's font height (kDefaultFontHeight) and the standard resolution
// (kStandardDpi) sit with the font in panel_font.h.
#include <cstdint>

namespace punctavo {

inline constexpr std::int32_t kPanelWidth = 270;
inline constexpr std::int32_t kPanelHeight = 78;

// The top-left corner of the text's character cell on the panel.
inline constexpr std::int32_t kTextX = 3;
inline constexpr std::int32_t kTextY = 1;

// The panel pixel of the first row's first symbol; each next symbol samples the next pixel.
inline constexpr std::int32_t kFirstSampleX = 1;
inline constexpr std::int32_t kFirstSampleY = 1;

inline constexpr std::int32_t kDefaultRows = 30;
inline constexpr std::int32_t kDefaultColumns = 50;
inline constexpr const char* kDefaultInk = "**";
inline constexpr const char* kDefaultBackground = "  ";

}  // namespace punctavo
