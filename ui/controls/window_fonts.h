#pragma once
// The window's font library: the installed fonts, opened once for the window's life.
#include "engine/text_renderer.h"

namespace punctavo {

FontLibrary& windowFonts();

}  // namespace punctavo
