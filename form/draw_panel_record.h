#pragma once
// The drawing panel's settings record: 124 bytes in the form.
#include <optional>

#include "engine/draw_panel_settings.h"
#include "form/record_reader.h"

namespace punctavo {

// Nothing for a short or inconsistent record or a version outside 0 and 1.
std::optional<DrawPanelSettings> readDrawPanelSettings(ByteView bytes);
Bytes writeDrawPanelSettings(const DrawPanelSettings& settings);

}  // namespace punctavo
