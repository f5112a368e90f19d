#pragma once
// The font options as the panel's font record holds them.
#include "cli/options.h"
#include "engine/panel_font.h"
#include "engine/text_renderer.h"

namespace punctavo::cli {

// The installed fonts, opened once for the run.
FontLibrary& cliFonts();

// The panel's font with the options applied, by the same field writes as the window's chooser.
PanelFont panelFont(const Options& o);

}  // namespace punctavo::cli
