#pragma once
// The installed fonts for a whole test program, opened at first use.
#include "engine/text_renderer.h"

namespace punctavo {

inline FontLibrary& testFonts() {
    // Never destroyed: drawing fonts held by static objects may outlive any exit order.
    static FontLibrary* const fonts = openFontLibrary().release();
    return *fonts;
}

}  // namespace punctavo
