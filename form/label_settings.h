#pragma once
// A label's settings record: 136 bytes of fixed fields, then the caption and,
// from version 2 on, the names of a data binding.
#include <array>
#include <cstdint>
#include <optional>

#include "engine/panel_font.h"
#include "form/record_reader.h"

namespace punctavo {

struct LabelSettings {
    static constexpr std::int32_t kNewestVersion = 2;

    std::int32_t version = kNewestVersion;
    std::int32_t textEffect = 0;  // 0 plain
    std::int32_t gradientBorderWidth = 8;
    std::int32_t borderStyle = 0;  // 0 none ... 6 gradient border
    std::array<Colour, 3> gradientBorderColours{0x808080, 0xFFFFFF, 0x808080};
    Colour textColour = kBlack;
    Colour background = kButtonFaceColour;
    std::int32_t picturePlacement = 1;
    std::int32_t gradientBackground = 0;  // 0 none: one plain fill
    std::array<Colour, 3> gradientBackgroundColours{0x808080, 0xFFFFFF, 0x808080};
    std::int32_t horizontalAlignment = 1;  // 0 left, 1 centred, 2 right
    std::int32_t verticalAlignment = 1;    // 0 top, 1 centred, 2 bottom
    std::int32_t wordWrap = 0;
    // Absent when the record's font is not 60 bytes: the default GUI font then applies.
    std::optional<PanelFont> font = PanelFont{};
    Bytes picture;  // empty: no background picture
    Cp936Text caption;
    Cp936Text dataSource;  // version 2 only
    Cp936Text dataColumn;  // version 2 only
};

// Nothing for a short record or a version outside 0 to 2.
std::optional<LabelSettings> readLabelSettings(ByteView bytes);
Bytes writeLabelSettings(const LabelSettings& settings);

}  // namespace punctavo
