#include "ui/draw/draw_input_hold.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTimer>
#include <deque>
#include <memory>

#include "ui/window/window_keys.h"

namespace punctavo {
namespace {

// Keys held by draws, oldest first. One queue for the program: a draw that a
// handed-back key starts holds its keys behind those still waiting.
std::deque<std::unique_ptr<QEvent>>& heldKeys() {
    static std::deque<std::unique_ptr<QEvent>> keys;
    return keys;
}

int holdsActive = 0;

// Hands the held keys one by one to whatever has the focus in `window` at
// that moment, so a handed-back Tab moves the focus for the keys after it.
void handBackKeys(const QPointer<QWidget>& window) {
    while (holdsActive == 0 && !heldKeys().empty() && window) {
        const std::unique_ptr<QEvent> key = std::move(heldKeys().front());
        heldKeys().pop_front();
        QWidget* target = QApplication::focusWidget();
        if (!target || target->window() != window) target = window->focusWidget();
        if (!target) target = window;
        QCoreApplication::sendEvent(target, key.get());
    }
}

bool isKey(QEvent::Type type) {
    return type == QEvent::KeyPress || type == QEvent::KeyRelease || type == QEvent::InputMethod;
}

bool isPointerOrDrop(QEvent::Type type) {
    switch (type) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::Wheel:
        case QEvent::ContextMenu:
        case QEvent::DragEnter:
        case QEvent::DragMove:
        case QEvent::Drop:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
            return true;
        default:
            return false;
    }
}

}  // namespace

DrawInputHold::DrawInputHold(QWidget* window) : window_(window) {
    ++holdsActive;
    qApp->installEventFilter(this);
}

DrawInputHold::~DrawInputHold() {
    qApp->removeEventFilter(this);
    --holdsActive;
    if (!window_) return;
    if (closeAsked_) {
        heldKeys().clear();
        // Once the draw's handler has returned.
        QTimer::singleShot(0, window_, &QWidget::close);
        return;
    }
    // Handed back once the draw's handler has returned, so that a key that
    // starts another draw does not start it inside this one.
    QTimer::singleShot(0, window_, [window = window_] { handBackKeys(window); });
}

bool DrawInputHold::aimsAtWindow(QObject* watched) const {
    const auto* widget = qobject_cast<const QWidget*>(watched);
    return window_ && widget && widget->window() == window_;
}

bool DrawInputHold::eventFilter(QObject* watched, QEvent* event) {
    if (!window_) return false;
    const QEvent::Type type = event->type();
    // Keys are the program's wherever the focus is, the progress indicator's included.
    if (type == QEvent::KeyPress) {
        const auto* key = static_cast<const QKeyEvent*>(event);
        // With Esc not closing, closeWindow is the close request of Alt+F4.
        if (windowKeyAction(key->key(), key->modifiers(), false) == WindowKeyAction::closeWindow) {
            closeAsked_ = cancelled_ = true;
            return true;
        }
        if (windowKeyAction(key->key(), key->modifiers(), true) == WindowKeyAction::closeWindow) {
            cancelled_ = true;
            return true;
        }
    }
    if (type == QEvent::ShortcutOverride) {
        // Taken, so that no shortcut acts now and the key arrives here as a press.
        event->accept();
        return true;
    }
    if (isKey(type)) {
        heldKeys().emplace_back(event->clone());
        return true;
    }
    if (type == QEvent::Close && watched == window_) {
        closeAsked_ = cancelled_ = true;
        event->ignore();
        return true;
    }
    return isPointerOrDrop(type) && aimsAtWindow(watched);
}

}  // namespace punctavo
