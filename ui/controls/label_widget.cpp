#include "ui/controls/label_widget.h"

#include <QPainter>
#include <string>

#include "engine/cp936.h"
#include "ui/controls/colours.h"

namespace punctavo {
namespace {

// The caption is one line: its line-break bytes are dropped. CR and LF never
// occur inside a double-byte character of code page 936.
QString singleLineCaption(Text caption) {
    std::erase_if(caption, [](char byte) { return byte == '\r' || byte == '\n'; });
    return QString::fromStdString(cp936ToUtf8(caption));
}

}  // namespace

LabelWidget::LabelWidget(QWidget* parent, const Text& caption, const QFont& font, Colour textColour, Colour background)
    : QWidget(parent), caption_(singleLineCaption(caption)), textColour_(textColour), background_(background) {
    setFont(font);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void LabelWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), resolveColour(background_));
    if (caption_.isEmpty()) return;
    painter.setPen(resolveColour(textColour_));
    // Centred in the whole label, so a caption that overflows is cut only at the label's edges.
    painter.drawText(rect(), Qt::AlignCenter | Qt::TextSingleLine, caption_);
}

}  // namespace punctavo
