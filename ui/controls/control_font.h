#pragma once
// The control font rule: a control's font from its font record.
#include <optional>

#include <QFont>

#include "engine/panel_font.h"

namespace punctavo {

// A 60-byte record gives a font of its height, weight, italic, underline,
// strike-out and face name (the application's default family when the name is
// empty); its character set, precisions, quality and pitch are not used.
// No record (another length) gives the application's default font.
QFont controlFont(const std::optional<PanelFont>& record);

}  // namespace punctavo
