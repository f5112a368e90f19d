#include "ui/controls/plain_text_editor.h"

#include <algorithm>

#include <QMimeData>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace punctavo {
namespace {

// The document's own characters for breaks and frames read as line feeds,
// its no-break space as a space, as the document's plain text has them.
void toPlainCharacters(QString& text) {
    constexpr char16_t kFrameStart = 0xfdd0, kFrameEnd = 0xfdd1;
    for (QChar& c : text) {
        switch (c.unicode()) {
            case QChar::ParagraphSeparator:
            case QChar::LineSeparator:
            case kFrameStart:
            case kFrameEnd:
                c = u'\n';
                break;
            case QChar::Nbsp:
                c = u' ';
                break;
            default:
                break;
        }
    }
}

// The selection's text line by line, so that only one line at a time is
// ever held in the document's UTF-16.
QByteArray plainUtf8(const QTextCursor& selection) {
    const int start = selection.selectionStart();
    const int end = selection.selectionEnd();
    QByteArray text;
    text.reserve(end - start);
    for (QTextBlock block = selection.document()->findBlock(start); block.isValid() && block.position() <= end;
         block = block.next()) {
        if (block.position() > start) text += '\n';  // the break before this line
        const int from = std::max(start - block.position(), 0);
        const int to = std::min(end - block.position(), block.length() - 1);
        QString part = block.text().mid(from, to - from);
        toPlainCharacters(part);
        text += part.toUtf8();
    }
    return text;
}

}  // namespace

PlainTextEditor::PlainTextEditor(QWidget* parent) : QPlainTextEdit(parent) {
    const auto forget = [this] { selectionText_.reset(); };
    connect(this, &QPlainTextEdit::selectionChanged, this, forget);
    connect(document(), &QTextDocument::contentsChanged, this, forget);
}

QMimeData* PlainTextEditor::createMimeDataFromSelection() const {
    auto* data = new QMimeData;
    data->setData(QStringLiteral("text/plain"), selectionText());
    return data;
}

QByteArray PlainTextEditor::selectionText() const {
    if (!selectionText_) selectionText_ = plainUtf8(textCursor());
    return *selectionText_;
}

}  // namespace punctavo
