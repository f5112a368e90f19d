#include "ui/draw/draw_progress.h"

#include <QCoreApplication>
#include <QProgressDialog>
#include <QWidget>

namespace punctavo {

DrawProgressIndicator::DrawProgressIndicator(QWidget* owner) : owner_(owner) {}

DrawProgressIndicator::~DrawProgressIndicator() {
    if (!dialog_) return;
    dialog_.reset();
    // The owner takes the keyboard again, also where no window manager hands
    // the activation back when a dialog closes.
    if (owner_) owner_->activateWindow();
}

void DrawProgressIndicator::create() {
    dialog_ = std::make_unique<QProgressDialog>(owner_);
    dialog_->setWindowTitle(QStringLiteral("绘画"));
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
    if (!dialog_) create();
    dialog_->setLabelText(QStringLiteral("点阵图超过了本程序的上限（本机内存的 1/%1）：已停止，保留了完整的 %2 行。")
                              .arg(memoryShare)
                              .arg(rowsKept));
    dialog_->setCancelButtonText(QStringLiteral("确定"));
    // A message to answer: it takes the keyboard, and the window waits for it.
    dialog_->setAttribute(Qt::WA_ShowWithoutActivating, false);
    dialog_->setWindowFlag(Qt::WindowDoesNotAcceptFocus, false);
    dialog_->setWindowModality(Qt::ApplicationModal);
    // The button, Esc and the close box all hide the dialog, which ends exec.
    dialog_->exec();
}

}  // namespace punctavo
