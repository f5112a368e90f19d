#include "ui/draw/draw_progress.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QProgressDialog>
#include <QWidget>

namespace punctavo {
namespace {

// The indicator's title, and the message's that takes its place.
const QString kTitle = QStringLiteral("绘画");

// A message centred on its parent's window, frame and all. A dialog left to
// place itself guesses a frame where no window manager draws one, and lands
// off-centre.
class CentredMessage : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    // After the message's own handling, which gives it its final size, and
    // before it is on the screen.
    void showEvent(QShowEvent* event) override {
        QMessageBox::showEvent(event);
        const QWidget* parent = parentWidget();
        if (!parent) return;
        // The message's frame is not known yet; the same frame as the window's is assumed.
        const QRect window = parent->window()->frameGeometry();
        const QSize frame = size() + (window.size() - parent->window()->size());
        move(window.center() - QPoint(frame.width() / 2, frame.height() / 2));
    }
};

}  // namespace

DrawProgressIndicator::DrawProgressIndicator(QWidget* owner) : owner_(owner) {}

DrawProgressIndicator::~DrawProgressIndicator() {
    if (!dialog_) return;
    dialog_.reset();
    giveKeyboardBack();
}

// Also where no window manager hands the activation back when a dialog closes.
void DrawProgressIndicator::giveKeyboardBack() const {
    if (owner_) owner_->activateWindow();
}

void DrawProgressIndicator::create() {
    dialog_ = std::make_unique<QProgressDialog>(owner_);
    dialog_->setWindowTitle(kTitle);
    dialog_->setCancelButtonText(QStringLiteral("取消"));
    // Not modal: the run holds the window's input itself (keys for later,
    // Esc and a close request to stop), which a modal dialog would drop. It
    // takes no focus, so the keys stay with the window.
    dialog_->setAttribute(Qt::WA_ShowWithoutActivating);
    dialog_->setWindowFlag(Qt::WindowDoesNotAcceptFocus);
    // The run decides when the indicator shows and goes.
    dialog_->setAutoReset(false);
    dialog_->setAutoClose(false);
    dialog_->setRange(0, 0);
    dialog_->setLabelText(QStringLiteral("正在绘画…"));
    dialog_->show();
}

bool DrawProgressIndicator::update(std::int32_t rowsDone, std::int32_t rowCount) {
    if (!dialog_) create();
    if (rowCount > 0) {
        dialog_->setLabelText(QStringLiteral("正在绘画… 已完成 %1 / %2 行").arg(rowsDone).arg(rowCount));
        dialog_->setRange(0, rowCount);
        dialog_->setValue(rowsDone);
    }
    QCoreApplication::processEvents();
    return dialog_->wasCanceled();
}

void DrawProgressIndicator::reportLimitReached(std::int32_t rowsKept, std::uint64_t memoryShare) {
    // A message of its own in place of the indicator, laid out for its text,
    // with no progress left showing.
    dialog_.reset();
    CentredMessage message(QMessageBox::NoIcon, kTitle,
                        QStringLiteral("点阵图超过了本程序的上限（本机内存的 1/%1）：已停止，保留了完整的 %2 行。")
                            .arg(memoryShare)
                            .arg(rowsKept),
                        QMessageBox::NoButton, owner_);
    // Its only button answers Return, Space and Esc.
    message.addButton(QStringLiteral("确定"), QMessageBox::AcceptRole);
    message.exec();
    giveKeyboardBack();
}

}  // namespace punctavo
