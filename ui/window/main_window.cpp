#include "ui/window/main_window.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>

#include "engine/cp936.h"
#include "ui/controls/colours.h"
#include "ui/controls/draw_panel_widget.h"
#include "ui/controls/edit_box.h"
#include "ui/font_chooser/common_dlg_control.h"
#include "ui/window/app_icon.h"
#include "ui/window/window_keys.h"

namespace punctavo {

namespace {

Qt::WindowFlags frameFlags(const WindowSettings& settings) {
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (settings.controlBox) flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (settings.minimiseButton) flags |= Qt::WindowMinimizeButtonHint;
    if (settings.maximiseButton) flags |= Qt::WindowMaximizeButtonHint;
    return flags;
}

// Centred on the whole primary screen, not clamped: on a screen smaller than
// the window the position is negative. The division truncates toward zero.
QPoint centredOnPrimaryScreen(const QSize& outer) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return {};
    const QRect area = screen->geometry();
    return area.topLeft() + QPoint((area.width() - outer.width()) / 2,
                                   (area.height() - outer.height()) / 2);
}

}  // namespace

MainWindow::MainWindow(const ControlHeader& header, const WindowSettings& settings)
    : QWidget(nullptr, frameFlags(settings)), settings_(settings) {
    setWindowTitle(QString::fromStdString(cp936ToUtf8(settings.caption)));
    setWindowIcon(applicationIcon());

    const QSize outerSize(header.width, header.height);
    const QPoint position =
        settings.startCentred ? centredOnPrimaryScreen(outerSize) : QPoint(header.left, header.top);
    outer_ = QRect(position, outerSize);
    // Until a window manager shows its frame, the client area takes the
    // whole outer rectangle.
    setGeometry(outer_);
    if (settings.fixedFrame) setFixedSize(outerSize);

    qApp->installEventFilter(this);
}

void MainWindow::addControl(int formNumber, const ControlHeader& header, QWidget* control) {
    if (control->parentWidget() != this) control->setParent(this);
    controls_.push_back({formNumber, header, control});
}

QWidget* MainWindow::control(std::string_view name) const {
    for (const Control& c : controls_)
        if (c.header.name == name) return c.widget;
    return nullptr;
}

void MainWindow::bindControls() {
    bound_ = {.textBox = controlAs<EditBox>(names::textBox),
              .inkBox = controlAs<EditBox>(names::inkBox),
              .backgroundBox = controlAs<EditBox>(names::backgroundBox),
              .columnsBox = controlAs<EditBox>(names::columnsBox),
              .rowsBox = controlAs<EditBox>(names::rowsBox),
              .outputBox = controlAs<EditBox>(names::outputBox),
              .drawPanel = controlAs<DrawPanelWidget>(names::drawPanel),
              .fontChooser = controlAs<CommonDlgControl>(names::fontChooser)};
}

const MainWindow::Control* MainWindow::findControl(const QWidget* widget) const {
    for (; widget && widget != this; widget = widget->parentWidget())
        for (const Control& c : controls_)
            if (c.widget == widget) return &c;
    return nullptr;
}

QWidget* MainWindow::controlOf(const QWidget* widget) const {
    const Control* c = findControl(widget);
    return c ? c->widget.data() : nullptr;
}

void MainWindow::showActivated() {
    show();
    raise();
    activateWindow();
}

void MainWindow::setClientResizedHandler(std::function<void()> handler) {
    onClientResized_ = std::move(handler);
}

std::vector<int> MainWindow::focusList() const {
    std::vector<FocusCandidate> candidates;
    for (const Control& c : controls_) {
        const bool eligible = c.widget && c.widget->isVisible() && c.widget->isEnabled() &&
                              kindTakesFocus(c.header.kind) && c.header.has(ControlFlag::tabStop);
        candidates.push_back({c.formNumber, c.header.tabOrder, eligible});
    }
    return focusOrderList(std::move(candidates));
}

// The window's own focus, which also moves while the window is not active
// (keys a draw held, handed back before the window has the keyboard again).
void MainWindow::moveFocus(FocusMove move) {
    const Control* focused = findControl(focusWidget());
    if (!focused) return;
    const auto target = focusMoveTarget(focusList(), focused->formNumber, move);
    if (!target) return;
    for (const Control& c : controls_)
        if (c.formNumber == *target)
            c.widget->setFocus(move == FocusMove::forward ? Qt::TabFocusReason
                                                          : Qt::BacktabFocusReason);
}

void MainWindow::focusOnActivation() {
    QWidget* target = this;
    // A control that took the focus while the window was not active (a click
    // that comes before the activation, a handed-back key) keeps it.
    QWidget* movedTo = controlOf(focusWidget());
    if (movedTo && movedTo != rememberedFocus_) {
        target = movedTo;
    } else if (rememberedFocus_ && controlOf(rememberedFocus_) == rememberedFocus_) {
        target = rememberedFocus_;
    } else if (const std::vector<int> list = focusList(); !list.empty()) {
        for (const Control& c : controls_)
            if (c.formNumber == list.front()) target = c.widget;
    }
    rememberedFocus_ = nullptr;
    target->setFocus(Qt::ActiveWindowFocusReason);
}

// The outer size is that of the frame, title bar included. A window manager
// draws its frame around the client area once the window is on the screen,
// so the first time a frame shows up the client area is shrunk by it and the
// frame put back on the start position; the output box is then laid out
// again to keep its margins. With no window manager the frame adds nothing
// and the client area keeps the whole outer rectangle.
void MainWindow::holdOuterSize() {
    if (outerSizeHeld_ || !isVisible()) return;
    const QRect frame = frameGeometry();
    const QRect client = geometry();
    if (frame == client) return;
    outerSizeHeld_ = true;
    const QSize clientSize = outer_.size() - (frame.size() - client.size());
    if (settings_.fixedFrame)
        setFixedSize(clientSize);
    else
        resize(clientSize);
    move(outer_.topLeft());  // for a window, move() places the frame
    if (onClientResized_) onClientResized_();
}

bool MainWindow::event(QEvent* event) {
    switch (event->type()) {
        case QEvent::WindowDeactivate:
            rememberedFocus_ = controlOf(focusWidget());
            break;
        case QEvent::WindowActivate:
            focusOnActivation();
            holdOuterSize();
            break;
        case QEvent::Move:
            holdOuterSize();
            break;
        default:
            break;
    }
    return QWidget::event(event);
}

// Key presses for this window pass here before the focused control sees them.
bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return false;
    const auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || widget->window() != this) return false;
    // While a modal dialog is up the window takes no input: its keys are the dialog's.
    const QWidget* modal = QApplication::activeModalWidget();
    if (modal && modal != this) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    switch (windowKeyAction(key->key(), key->modifiers(), settings_.escClosesWindow)) {
        case WindowKeyAction::passToControl:
            return false;
        case WindowKeyAction::focusForward:
            moveFocus(FocusMove::forward);
            return true;
        case WindowKeyAction::focusBackward:
            moveFocus(FocusMove::backward);
            return true;
        case WindowKeyAction::closeWindow:
            close();
            return true;
    }
    return false;
}

void MainWindow::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.fillRect(event->rect(), resolveColour(settings_.background));
}

// The focus moves only by the window's own key handling, never by the
// toolkit's focus chain.
bool MainWindow::focusNextPrevChild(bool) { return true; }

}  // namespace punctavo
