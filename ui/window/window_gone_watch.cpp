/*
 * A filter installed on the application for the object's lifetime looks through raw XCB events for
 * a destroy notice naming the watched window.
 */
#include "ui/window/window_gone_watch.h"

#include <xcb/xcb.h>

#include <QCoreApplication>

namespace punctavo {

WindowGoneWatch::WindowGoneWatch(QWidget& window) : window_(&window) {
    QCoreApplication::instance()->installNativeEventFilter(this);
}

WindowGoneWatch::~WindowGoneWatch() { QCoreApplication::instance()->removeNativeEventFilter(this); }

bool WindowGoneWatch::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
    // The cast below holds only for this event type; the QPointer turns null once the widget is
    // deleted.
    if (eventType != "xcb_generic_event_t" || !window_) return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    // The top bit marks an event another client sent.
    if ((event->response_type & 0x7f) != XCB_DESTROY_NOTIFY) return false;
    const auto* destroyed = reinterpret_cast<const xcb_destroy_notify_event_t*>(event);
    // The attribute is tested first because winId() would create a native window where none
    // exists.
    if (!window_->testAttribute(Qt::WA_WState_Created) || destroyed->window != window_->winId()) return false;
    window_->close();
    // Even a matching event is passed on, so Qt still handles it.
    return false;
}

}  // namespace punctavo
