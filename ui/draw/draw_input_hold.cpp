#include "ui/draw/draw_input_hold.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTimer>
#include <QWindow>
#include <deque>
#include <memory>

#include "ui/window/key_map_watch.h"
#include "ui/window/window_keys.h"

namespace punctavo {
namespace {

// Input held by draws, oldest first. One queue for the program: a draw that a
// handed-back key or click starts holds its input behind what is still waiting.
std::deque<std::unique_ptr<QEvent>>& heldInput() {
    static std::deque<std::unique_ptr<QEvent>> input;
    return input;
}

int holdsActive = 0;

bool isKey(QEvent::Type type) {
    return type == QEvent::KeyPress || type == QEvent::KeyRelease || type == QEvent::InputMethod;
}

// Clicks, drags and wheel turns; a move with no button down means nothing later.
bool isHeldPointer(const QEvent& event) {
    switch (event.type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
            return true;
        case QEvent::MouseMove:
            return static_cast<const QMouseEvent&>(event).buttons() != Qt::NoButton;
        default:
            return false;
    }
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

// The top-level widget an event goes to: the widget's window, or the widget
// window whose toolkit window it is. The toolkit window sees mouse input
// first and gives the focus on a press before any widget sees it.
const QWidget* topLevelOf(const QObject* watched) {
    if (const auto* widget = qobject_cast<const QWidget*>(watched)) return widget->window();
    if (const auto* window = qobject_cast<const QWindow*>(watched))
        for (const QWidget* top : QApplication::topLevelWidgets())
            if (top->windowHandle() == window) return top;
    return nullptr;
}

// A key goes to whatever has the focus in `window` at that moment, so a
// handed-back Tab or click moves the focus for the keys after it; a click or
// wheel turn goes to the window's toolkit window as it came, which gives the
// focus and picks the widget under the pointer as it would have then.
QObject* receiverOf(const QEvent& event, QWidget& window) {
    if (!isKey(event.type())) return window.windowHandle();
    QWidget* target = QApplication::focusWidget();
    if (!target || target->window() != &window) target = window.focusWidget();
    return target ? target : &window;
}

// At once, active window or not: after a message the window manager may give
// the window the keyboard back only later, or at the next click, and input
// coming meanwhile would overtake the held input. The window keeps the focus
// that this moves while it is not active.
void handBackInput(const QPointer<QWidget>& window) {
    while (holdsActive == 0 && !heldInput().empty() && window) {
        const std::unique_ptr<QEvent> event = std::move(heldInput().front());
        heldInput().pop_front();
        if (QObject* receiver = receiverOf(*event, *window)) QCoreApplication::sendEvent(receiver, event.get());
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
        heldInput().clear();
        // Once the draw's handler has returned.
        QTimer::singleShot(0, window_, &QWidget::close);
        return;
    }
    // Handed back once the draw's handler has returned, so that a key that
    // starts another draw does not start it inside this one.
    QTimer::singleShot(0, window_, [window = window_] { handBackInput(window); });
}

bool DrawInputHold::eventFilter(QObject* watched, QEvent* event) {
    if (!window_) return false;
    const QWidget* top = topLevelOf(watched);
    // A message the run ends with takes its own input.
    const QWidget* modal = QApplication::activeModalWidget();
    if (modal && top == modal) return false;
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
    if (type == QEvent::KeyPress || type == QEvent::KeyRelease) {
        heldInput().push_back(KeyMapWatch::withItsCharacter(static_cast<const QKeyEvent&>(*event)));
        return true;
    }
    if (isKey(type) || (isHeldPointer(*event) && watched == window_->windowHandle())) {
        heldInput().emplace_back(event->clone());
        return true;
    }
    if (type == QEvent::Close && watched == window_) {
        closeAsked_ = cancelled_ = true;
        event->ignore();
        return true;
    }
    return isPointerOrDrop(type) && top == window_;
}

}  // namespace punctavo
