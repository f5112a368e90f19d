#pragma once
// A control of a kind that is not built yet: an empty area of the control's
// place and size, focusable when its kind takes the focus.
#include <QWidget>

namespace punctavo {

class PlaceholderControl : public QWidget {
    Q_OBJECT

public:
    PlaceholderControl(const QRect& outer, bool takesFocus, QWidget* parent);
};

}  // namespace punctavo
