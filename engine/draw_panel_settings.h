#pragma once
// The drawing panel's settings, as its record in the form holds them.
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/panel_font.h"

namespace punctavo {

struct DrawPanelSettings {
    static constexpr std::int32_t kNewestVersion = 1;

    std::int32_t version = 1;
    std::int32_t borderStyle = 5;
    Colour background = kButtonFaceColour;
    std::int32_t picturePlacement = 1;
    std::int32_t keepDrawings = 0;
    std::int32_t drawingUnit = 0;
    std::int32_t penStyle = 1;
    std::int32_t drawMode = 12;
    std::int32_t penWidth = 0;
    Colour penColour = 0;
    std::int32_t brushStyle = 1;
    Colour brushColour = 0x00FFFFFF;
    Colour textColour = 0;
    Colour textBackground = kButtonFaceColour;
    // Absent when the record's font length is not 60: the default GUI font then applies.
    std::optional<PanelFont> font = PanelFont{};
    std::vector<std::uint8_t> picture;  // empty: no background picture
};

}  // namespace punctavo
