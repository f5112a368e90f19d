#include "ui/controls/push_button.h"

#include <QStyleOptionButton>
#include <QStylePainter>

#include "engine/cp936.h"
#include "ui/controls/control_font.h"

namespace punctavo {
namespace {

Qt::Alignment horizontalAlignment(std::int32_t setting) {
    switch (setting) {
        case 0:
            return Qt::AlignLeft;
        case 2:
            return Qt::AlignRight;
        default:
            return Qt::AlignHCenter;
    }
}

Qt::Alignment verticalAlignment(std::int32_t setting) {
    switch (setting) {
        case 0:
            return Qt::AlignTop;
        case 2:
            return Qt::AlignBottom;
        default:
            return Qt::AlignVCenter;
    }
}

}  // namespace

PushButton::PushButton(const ButtonSettings& settings, const QRect& outer, QWidget* parent)
    : QPushButton(QString::fromStdString(cp936ToUtf8(settings.caption)), parent),
      alignment_(horizontalAlignment(settings.horizontalAlignment) |
                 verticalAlignment(settings.verticalAlignment)) {
    // Enter reaches the button and is left alone: only a default button takes it.
    setAutoDefault(false);
    setDefault(false);
    setFont(controlFont(settings.font));
    setGeometry(outer);
}

// The style draws the raised face and the focus rectangle; the caption is
// drawn here, wrapped at the contents' width.
void PushButton::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    const QString caption = option.text;
    option.text.clear();
    painter.drawControl(QStyle::CE_PushButton, option);

    QRect area = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
    if (isDown() || isChecked())
        area.translate(style()->pixelMetric(QStyle::PM_ButtonShiftHorizontal, &option, this),
                       style()->pixelMetric(QStyle::PM_ButtonShiftVertical, &option, this));
    painter.drawItemText(area, int(alignment_) | Qt::TextWordWrap, palette(), isEnabled(), caption,
                         QPalette::ButtonText);
}

}  // namespace punctavo
