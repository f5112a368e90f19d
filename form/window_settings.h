#pragma once
// The main window's own settings, as far as they shape the window.
// The rest of the window's behaviour is fixed: no background picture or
// sound, Enter does not move the focus, F1 does nothing, the window has its
// own taskbar button and is never kept on top.
#include "engine/text.h"

namespace punctavo {

struct WindowSettings {
    Cp936Text caption;                  // title bar and taskbar text
    bool fixedFrame = true;        // no sizing border: the outer size never changes
    bool controlBox = true;        // system menu and close button
    bool minimiseButton = true;
    bool maximiseButton = false;
    bool startCentred = true;      // the header's screen position is overridden
    Colour background = kButtonFaceColour;
    bool escClosesWindow = true;
};

}  // namespace punctavo
