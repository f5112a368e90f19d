#pragma once
// A push button's settings record: 84 bytes of fixed fields, then the caption.
#include <cstdint>
#include <optional>

#include "engine/panel_font.h"
#include "form/record_reader.h"

namespace punctavo {

struct ButtonSettings {
    static constexpr std::int32_t kNewestVersion = 1;

    std::int32_t version = kNewestVersion;
    std::int32_t defaultButton = 0;        // 1: the window's default button
    std::int32_t horizontalAlignment = 1;  // 0 left, 1 centred, 2 right
    std::int32_t verticalAlignment = 1;    // 0 top, 1 centred, 2 bottom
    Bytes picture;                         // empty: a text button
    // Absent when the record's font is not 60 bytes: the default GUI font then applies.
    std::optional<PanelFont> font = PanelFont{};
    Cp936Text caption;
};

// Nothing for a short record or a version outside 0 and 1.
std::optional<ButtonSettings> readButtonSettings(ByteView bytes);
Bytes writeButtonSettings(const ButtonSettings& settings);

}  // namespace punctavo
