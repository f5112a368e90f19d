// The window program: no arguments, no settings; the window comes from the
// form that is part of the program.
#include <QApplication>
#include <QDir>

#include "form/form.h"
#include "ui/window/program.h"
#include "ui/window/qt_texts.h"
#include "ui/window/toolkit_start.h"

int main(int argc, char** argv) {
    // The toolkit gets the program name only, so that nothing on the
    // command line is ever read.
    char fallbackName[] = "punctavo";
    int toolkitArgc = 1;
    char* toolkitArgv[] = {argc > 0 && argv[0] ? argv[0] : fallbackName, nullptr};
    const std::unique_ptr<QApplication> app = punctavo::startToolkit(toolkitArgc, toolkitArgv);
    QGuiApplication::setDesktopFileName(QStringLiteral("punctavo"));
    const std::unique_ptr<QTranslator> qtTexts = punctavo::loadQtChineseTexts();
    if (qtTexts) QCoreApplication::installTranslator(qtTexts.get());

    // The program's folder is the current directory for the whole run.
    const QString folder = QCoreApplication::applicationDirPath();
    if (!folder.isEmpty()) QDir::setCurrent(folder);

    return punctavo::runProgram(punctavo::punctavoForm());
}
