/*
 * Reports a failed load in a modal box and waits for dismissal.
 */
#include "ui/window/load_error_box.h"

#include <QMessageBox>

namespace punctavo {

void showLoadErrorBox() {
    QMessageBox box(QMessageBox::Critical, kLoadErrorTitle, kLoadErrorText, QMessageBox::Ok);
    box.exec();
}

}  // namespace punctavo
