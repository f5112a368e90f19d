#pragma once
// The main window: a fixed frame centred on the screen, its controls by form
// name, the focus rules and the window's own handling of Tab, Shift+Tab and Esc.
#include <functional>
#include <string_view>
#include <vector>

#include <QPointer>
#include <QWidget>

#include "form/form.h"
#include "ui/window/focus_order.h"
#include "ui/window/form_controls.h"

namespace punctavo {

class MainWindow : public QWidget {
    Q_OBJECT

public:
    // Created hidden, at its outer size and start position.
    MainWindow(const ControlHeader& header, const WindowSettings& settings);

    // Takes a created control, which lives as long as the window.
    void addControl(int formNumber, const ControlHeader& header, QWidget* control);

    // The control of that form name, or nullptr.
    QWidget* control(std::string_view name) const;
    // The control of that form name when it is a T, or nullptr.
    template <typename T>
    T* controlAs(std::string_view name) const {
        return qobject_cast<T*>(control(name));
    }
    // Looks up the controls the handlers work on; done once, when all controls exist.
    void bindControls();
    const FormControls& controls() const { return bound_; }
    // The control that is or holds `widget`, or nullptr.
    QWidget* controlOf(const QWidget* widget) const;

    // An ordinary show that activates the window; the activation puts the
    // focus by the focus rules.
    void showActivated();

    // Runs when the client area has been shrunk to make room for a frame
    // that a window manager draws (see holdOuterSize).
    void setClientResizedHandler(std::function<void()> handler);

    // Tab and Shift+Tab.
    void moveFocus(FocusMove move);

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    struct Control {
        int formNumber = 0;
        ControlHeader header;
        QPointer<QWidget> widget;
    };

    const Control* findControl(const QWidget* widget) const;
    std::vector<int> focusList() const;
    void focusOnActivation();
    void holdOuterSize();

    std::vector<Control> controls_;
    FormControls bound_;
    WindowSettings settings_;
    QRect outer_;  // the frame's rectangle on the screen
    QPointer<QWidget> rememberedFocus_;
    bool outerSizeHeld_ = false;
    std::function<void()> onClientResized_;
};

}  // namespace punctavo
