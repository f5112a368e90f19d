#include "ui/controls/edit_box.h"

#include <cmath>

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>

#include "engine/cp936.h"
#include "ui/controls/colours.h"
#include "ui/controls/control_font.h"
#include "ui/controls/plain_text_editor.h"
#include "ui/controls/single_line_editor.h"

namespace punctavo {

namespace {

// The three-dimensional edge of a sunken border, in pixels.
constexpr int kEdgeThickness = 2;

QString toQString(const Text& text) { return QString::fromStdString(text); }

// The window keeps to code page 936: a character it cannot hold reads as '?'.
Text toText(const QString& text) { return cp936ToUtf8(utf8ToCp936(text.toStdString())); }

// The box's colours in every state. Without the focus the selection takes
// the ordinary text colours, so that it shows only while the box has the focus.
QPalette boxPalette(const EditBoxSettings& settings, QPalette palette) {
    const QColor text = resolveColour(settings.textColour);
    const QColor base = resolveColour(settings.background);
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::Text, text);
        palette.setColor(group, QPalette::Base, base);
    }
    palette.setColor(QPalette::Inactive, QPalette::Highlight, base);
    palette.setColor(QPalette::Inactive, QPalette::HighlightedText, text);
    return palette;
}

QPlainTextEdit* makeMultiLineEditor(const EditBoxSettings& settings, QWidget* parent) {
    auto* editor = new PlainTextEditor(parent);
    switch (settings.border) {
        case EditBoxBorder::none:
            editor->setFrameStyle(QFrame::NoFrame);
            break;
        case EditBoxBorder::sunkenEdge:
            editor->setFrameStyle(QFrame::Panel | QFrame::Sunken);
            editor->setLineWidth(kEdgeThickness);
            break;
        case EditBoxBorder::thinLine:
            editor->setFrameStyle(QFrame::Box | QFrame::Plain);
            editor->setLineWidth(1);
            break;
    }
    // Lines wrap at the right edge, so the box never scrolls sideways.
    editor->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    editor->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    editor->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    const bool vertical = settings.scrollBars == EditBoxScrollBars::vertical ||
                          settings.scrollBars == EditBoxScrollBars::both;
    editor->setVerticalScrollBarPolicy(vertical ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    // Lines start at the top of the box: a one-line text box has no room
    // for a margin above its line.
    editor->document()->setDocumentMargin(0);
    // Tab belongs to the window, which moves the focus.
    editor->setTabChangesFocus(true);
    return editor;
}

QLineEdit* makeSingleLineEditor(const EditBoxSettings& settings, QWidget* parent) {
    auto* editor = new SingleLineEditor(parent);
    editor->setFrame(settings.border != EditBoxBorder::none);
    return editor;
}

}  // namespace

int singleLineBoxHeight(const QFont& font) {
    // A text layout measures the face that actually draws "吴", which may be
    // a fallback of the requested family.
    QTextLayout layout(QStringLiteral("吴"), font);
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    return static_cast<int>(std::ceil(line.height())) + 2 * kEdgeThickness;
}

EditBox::EditBox(const EditBoxSettings& settings, const QRect& outer, QWidget* parent)
    : QWidget(parent) {
    QWidget* editor = nullptr;
    if (settings.multiLine) {
        lines_ = makeMultiLineEditor(settings, this);
        editor = lines_;
    } else {
        line_ = makeSingleLineEditor(settings, this);
        editor = line_;
    }
    // Every change of the text, by the user or by code, drops the kept content.
    if (line_)
        connect(line_, &QLineEdit::textChanged, this, &EditBox::forgetContent);
    else
        connect(lines_->document(), &QTextDocument::contentsChanged, this, &EditBox::forgetContent);
    setFocusProxy(editor);
    editor->setPalette(boxPalette(settings, editor->palette()));
    QFont font = controlFont(settings.font);
    // Scripts that need no shaping (the art's symbols among them) skip it:
    // laying out a few wide rows of art then costs a fraction of the time.
    font.setStyleStrategy(QFont::StyleStrategy(font.styleStrategy() | QFont::PreferNoShaping));
    editor->setFont(font);

    QRect geometry = outer;
    if (line_) geometry.setHeight(std::max(outer.height(), singleLineBoxHeight(editor->font())));
    setGeometry(geometry);

    set(cp936ToUtf8(settings.content));
}

QWidget* EditBox::editor() const {
    if (lines_) return lines_;
    return line_;
}

void EditBox::resizeEvent(QResizeEvent*) { editor()->setGeometry(rect()); }

Text EditBox::read() const {
    if (!content_) content_ = convertedContent();
    return *content_;
}

Text EditBox::convertedContent() const {
    if (line_) return toText(line_->text());
    // Raw text keeps every character as typed; paragraph and line
    // separators (Enter and Shift+Enter) both read as line breaks.
    QString content = lines_->document()->toRawText();
    content.replace(QChar::ParagraphSeparator, QLatin1String(kCrLf));
    content.replace(QChar::LineSeparator, QLatin1String(kCrLf));
    return toText(content);
}

void EditBox::set(const Text& text) {
    // The caret starts at the beginning, in view.
    if (line_) {
        line_->setText(toQString(text));
        line_->setCursorPosition(0);
        return;
    }
    // The editor takes CR LF as one line break.
    lines_->setPlainText(toQString(text));
}

void EditBox::append(const Text& text) {
    if (line_) {
        // Setting the text also clears the line's undo history.
        line_->setText(line_->text() + toQString(text));
        line_->end(false);
        return;
    }
    // Setting the caret drops the selection and scrolls the caret into view.
    QTextCursor cursor = lines_->textCursor();
    cursor.movePosition(QTextCursor::End);
    lines_->setTextCursor(cursor);
    // With undo off the document forgets its undo history, so the undo of
    // the box cannot take the appended text out again. The box's caret
    // moves on with the insertion, which takes CR LF as one line break.
    QTextDocument* document = lines_->document();
    document->setUndoRedoEnabled(false);
    cursor.insertText(toQString(text));
    document->setUndoRedoEnabled(true);
    // The insertion keeps the caret in view, as the view was kept before it.
    lines_->ensureCursorVisible();
}

}  // namespace punctavo
