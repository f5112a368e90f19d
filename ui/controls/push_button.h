#pragma once
// The push button component: a standard raised button whose caption, in its
// control font, wraps onto further lines when it does not fit the width.
// Mouse and Space activate it; Enter does not, as it is never a default button.
#include <QPushButton>

#include "form/button_settings.h"

namespace punctavo {

class PushButton : public QPushButton {
    Q_OBJECT

public:
    PushButton(const ButtonSettings& settings, const QRect& outer, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Qt::Alignment alignment_;
};

}  // namespace punctavo
