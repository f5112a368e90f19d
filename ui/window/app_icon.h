#pragma once
// The application icon DEFAULT_ICON, in 16, 32, 48, 64 and 128 pixel squares.
#include <QIcon>

namespace punctavo {

QIcon applicationIcon();

}  // namespace punctavo
