#pragma once
// The window's input while a draw runs: it takes none then. Keys, clicks and
// wheel turns wait and are handled right after the draw, in the order they
// came, ahead of any input after the draw; Esc cancels the draw; a close
// request (the close button, Alt+F4) cancels it and closes the window once it
// has ended; drops aimed at the window are dropped. A message the draw ends
// with takes its own input.
#include <QObject>
#include <QPointer>
#include <QWidget>

namespace punctavo {

class DrawInputHold : public QObject {
public:
    // Holds the input of `window` (may be null) from now on.
    explicit DrawInputHold(QWidget* window);
    // Hands the held input to the window, or closes it if that was asked for.
    ~DrawInputHold() override;

    // True once Esc or a close request came.
    bool cancelled() const { return cancelled_; }
    // True once a close request came.
    bool closing() const { return closeAsked_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QWidget> window_;
    bool cancelled_ = false;
    bool closeAsked_ = false;
};

}  // namespace punctavo
