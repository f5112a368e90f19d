#pragma once
// Notices the window destroyed by another client (a crashed window manager, the
// end of a session, xdotool windowclose), which the toolkit takes no notice
// of, and closes it as a close request does: a draw going on is cancelled and
// the program ends.
#include <QAbstractNativeEventFilter>
#include <QPointer>
#include <QWidget>

namespace punctavo {

class WindowGoneWatch : public QAbstractNativeEventFilter {
public:
    // Watches `window` from now on, for as long as the watch lives.
    explicit WindowGoneWatch(QWidget& window);
    ~WindowGoneWatch() override;

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    QPointer<QWidget> window_;
};

}  // namespace punctavo
