#include "ui/window/app_icon.h"

#include <QDir>
#include <QImageReader>
#include <algorithm>

// The resources sit in a static library: register them before the first use.
static void registerIconResources() { Q_INIT_RESOURCE(app_icon); }

namespace punctavo {

QIcon applicationIcon() {
    registerIconResources();
    const QDir folder(QStringLiteral(":/DEFAULT_ICON"));
    QStringList files = folder.entryList(QDir::Files);
    // Smallest first; each file gives the size it is drawn at.
    const auto width = [&folder](const QString& file) { return QImageReader(folder.filePath(file)).size().width(); };
    std::sort(files.begin(), files.end(), [&width](const QString& a, const QString& b) { return width(a) < width(b); });
    QIcon icon;
    for (const QString& file : files) icon.addFile(folder.filePath(file));
    return icon;
}

}  // namespace punctavo
