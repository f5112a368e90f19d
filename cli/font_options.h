#pragma once
// The font options as the panel's font record holds them.
#include "cli/options.h"
#include "conversion/panel_font.h"

namespace punctavo::cli {

// The tool draws for a standard 96 dpi screen.
inline constexpr std::int32_t kDpi = 96;

// The panel's font with the options applied, by the same field writes as the window's chooser.
PanelFont panelFont(const Options& o);

// True when a face name survives the panel font's field: at most 31 bytes of
// code page 936 that read back as the same name.
bool fitsPanelFont(const Text& face);

}  // namespace punctavo::cli
