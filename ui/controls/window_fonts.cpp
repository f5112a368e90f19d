#include "ui/controls/window_fonts.h"

namespace punctavo {

FontLibrary& windowFonts() {
    // Never destroyed: the window's drawing fonts may outlive any exit order.
    static FontLibrary* const fonts = openFontLibrary().release();
    return *fonts;
}

}  // namespace punctavo
