#pragma once
// The stored face name of a PanelFont as UTF-8, for font matching.
#include <string>

#include "conversion/panel_font.h"

namespace punctavo {

// The face-name bytes up to the first NUL (at most 31), decoded from code
// page 936; a byte that starts no valid character becomes U+FFFD.
std::string faceNameUtf8(const PanelFont& font);

}  // namespace punctavo
