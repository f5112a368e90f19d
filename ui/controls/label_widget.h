#pragma once
// A static caption on a plain fill, painted whole at every repaint.
#include <QFont>
#include <QString>
#include <QWidget>

#include "engine/text.h"

namespace punctavo {

class LabelWidget : public QWidget {
    Q_OBJECT
public:
    // `caption` in code page 936; colours as settings hold them (kButtonFaceColour
    // for the background is the running palette's button face at every paint).
    LabelWidget(QWidget* parent, const Text& caption, const QFont& font, Colour textColour, Colour background);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString caption_;
    Colour textColour_;
    Colour background_;
};

}  // namespace punctavo
