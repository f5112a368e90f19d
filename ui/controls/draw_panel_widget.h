#pragma once
// The drawing panel as a child control: a one-pixel line around a client area
// that shows the panel's DrawSurface pixel for pixel.
#include <QFrame>
#include <QImage>
#include <QRegion>

#include "engine/draw_panel.h"
#include "ui/controls/window_fonts.h"

namespace punctavo {

// The surface's pixels as an image that shares them: valid while the surface is unchanged.
QImage surfaceImage(const DrawSurface& surface);

class DrawPanelWidget : public QFrame {
    Q_OBJECT
public:
    DrawPanelWidget(QWidget* parent, const DrawPanelSettings& settings, FontLibrary& fonts = windowFonts());

    DrawPanel& panel() { return panel_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void showChange(const PixelRect& changed);
    void refill(const QRegion& area);
    bool paintsIntoWindow() const;
    std::int32_t screenDpiY() const;

    DrawPanel panel_;
    // The area a repaint of our own is showing; it needs no refill.
    QRegion shownAfterChange_;
    // True while a paint refills the surface, whose change needs no extra repaint.
    bool refilling_ = false;
};

}  // namespace punctavo
