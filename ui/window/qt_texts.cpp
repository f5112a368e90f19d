/*
 * Loads Qt's Chinese texts into a translator the caller owns.
 */
#include "ui/window/qt_texts.h"

#include <QLibraryInfo>
#include <QLocale>

namespace punctavo {

std::unique_ptr<QTranslator> loadQtChineseTexts() {
    auto texts = std::make_unique<QTranslator>();
    const QLocale chinese(QLocale::Chinese, QLocale::China);
    // Qt builds the file name from the locale, as in qtbase_zh_CN, and also tries shorter forms.
    if (!texts->load(chinese, QStringLiteral("qtbase"), QStringLiteral("_"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return nullptr;
    return texts;
}

}  // namespace punctavo
