#pragma once
// The texts Qt itself supplies (context menus, standard buttons, the colour
// dialog) in simplified Chinese, like the rest of the window.
#include <memory>

#include <QTranslator>

namespace punctavo {

// Qt's own zh_CN translations as Debian installs them (qt6-translations-l10n),
// whatever the user's locale; nothing when they are not installed, and Qt's
// texts stay English. Install it on the application before any widget exists.
std::unique_ptr<QTranslator> loadQtChineseTexts();

}  // namespace punctavo
