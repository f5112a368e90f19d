#include "ui/controls/single_line_editor.h"

#include <QDropEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QValidator>
#include <algorithm>
#include <limits>

namespace punctavo {
namespace {

bool isLineBreak(QChar c) { return c == u'\r' || c == u'\n'; }

// Keeps the text one line. Of a text that arrives with a line break (a paste,
// a drop, a middle-click, a set by code) only the part before its first CR or
// LF is taken.
class OneLineValidator : public QValidator {
public:
    using QValidator::QValidator;

    State validate(QString& text, int& caret) const override {
        const auto found = std::find_if(text.begin(), text.end(), isLineBreak);
        if (found == text.end()) return Acceptable;
        // The text held no break before, so the break lies in what has just
        // arrived, which ends at the caret (at the end after a set by code).
        const int breakAt = static_cast<int>(found - text.begin());
        const int arrivedEnd = std::max(caret, breakAt);
        text.remove(breakAt, arrivedEnd - breakAt);
        caret = breakAt;
        return Acceptable;
    }
};

}  // namespace

SingleLineEditor::SingleLineEditor(QWidget* parent) : QLineEdit(parent) {
    setMaxLength(std::numeric_limits<int>::max());
    setValidator(new OneLineValidator(this));
}

QRect SingleLineEditor::insideBorder() const {
    QStyleOptionFrame option;
    initStyleOption(&option);
    return style()->subElementRect(QStyle::SE_LineEditContents, &option, this);
}

QRect SingleLineEditor::textLine() const {
    const QRect inside = insideBorder();
    const int lineHeight = fontMetrics().height();
    const int top = inside.top() + std::max(0, inside.height() - lineHeight) / 2;
    return QRect(inside.left(), top, inside.width(), std::min(lineHeight, inside.height()));
}

// The toolkit centres the line with the odd pixel of spare height above it;
// a bottom margin of that pixel puts it below.
void SingleLineEditor::placeLine() {
    const int spare = insideBorder().height() - textLine().height();
    setTextMargins(0, 0, 0, spare % 2);
}

void SingleLineEditor::resizeEvent(QResizeEvent* event) {
    placeLine();
    QLineEdit::resizeEvent(event);
}

void SingleLineEditor::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) placeLine();
    QLineEdit::changeEvent(event);
}

// Of several lines dropped here the box keeps the first, so a move would
// take more out of the source than arrived: such a drop is a copy.
void SingleLineEditor::dropEvent(QDropEvent* event) {
    const QString dropped = event->mimeData()->text();
    if (std::none_of(dropped.begin(), dropped.end(), isLineBreak)) return QLineEdit::dropEvent(event);
    QDropEvent copy(event->position(), Qt::CopyAction, event->mimeData(), event->buttons(), event->modifiers());
    QLineEdit::dropEvent(&copy);
    event->setDropAction(Qt::CopyAction);
    event->setAccepted(copy.isAccepted());
}

bool SingleLineEditor::pressInBand(QMouseEvent* event) {
    const int y = event->position().toPoint().y();
    const QRect line = textLine();
    pressedInBand_ = y < line.top() || y > line.bottom();
    if (pressedInBand_) event->accept();
    return pressedInBand_;
}

bool SingleLineEditor::keepsFromBand(QMouseEvent* event) const {
    if (pressedInBand_) event->accept();
    return pressedInBand_;
}

void SingleLineEditor::mousePressEvent(QMouseEvent* event) {
    if (!pressInBand(event)) QLineEdit::mousePressEvent(event);
}

void SingleLineEditor::mouseDoubleClickEvent(QMouseEvent* event) {
    if (!pressInBand(event)) QLineEdit::mouseDoubleClickEvent(event);
}

void SingleLineEditor::mouseMoveEvent(QMouseEvent* event) {
    if (!keepsFromBand(event)) QLineEdit::mouseMoveEvent(event);
}

void SingleLineEditor::mouseReleaseEvent(QMouseEvent* event) {
    const bool fromBand = keepsFromBand(event);
    pressedInBand_ = false;
    if (!fromBand) QLineEdit::mouseReleaseEvent(event);
}

}  // namespace punctavo
