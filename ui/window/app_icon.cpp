#include "ui/window/app_icon.h"

// The resources sit in a static library: register them before the first use.
static void registerIconResources() { Q_INIT_RESOURCE(punctavo); }

namespace punctavo {

QIcon applicationIcon() {
    registerIconResources();
    QIcon icon;
    for (int size : {16, 32, 48, 64, 128})
        icon.addFile(QStringLiteral(":/DEFAULT_ICON/%1.png").arg(size), QSize(size, size));
    return icon;
}

}  // namespace punctavo
