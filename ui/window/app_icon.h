#pragma once
// The application icon DEFAULT_ICON, in every size drawn in ui/window/icons.
#include <QIcon>

namespace punctavo {

QIcon applicationIcon();

}  // namespace punctavo
