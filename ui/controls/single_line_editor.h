#pragma once
// The editor of a single-line box: one line of text, however it arrives, in a
// line centred between bands that a click leaves alone.
#include <QLineEdit>

namespace punctavo {

class SingleLineEditor : public QLineEdit {
    Q_OBJECT

public:
    explicit SingleLineEditor(QWidget* parent);

    // Where the line of text lies: one line of the font high, centred in the
    // space inside the border with the odd pixel of spare height below it.
    QRect textLine() const;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    QRect insideBorder() const;
    void placeLine();
    // True, and the event taken, when a button goes down in a band.
    bool pressInBand(QMouseEvent* event);
    // True, and the event taken, for the moves and the release after such a press.
    bool keepsFromBand(QMouseEvent* event) const;

    bool pressedInBand_ = false;
};

}  // namespace punctavo
