#include "ui/controls/draw_panel_widget.h"

#include <QBackingStore>
#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <bit>

#include "ui/controls/colours.h"

namespace punctavo {
namespace {

// 0x00BBGGRR words lie in memory as the bytes R, G, B, 0: the layout of RGBX8888.
static_assert(std::endian::native == std::endian::little, "surface pixels are shown as RGBX8888 bytes");

constexpr int kBorderStyleLine = 5;

}  // namespace

QImage surfaceImage(const DrawSurface& surface) {
    return QImage(reinterpret_cast<const uchar*>(surface.pixels()), surface.width(), surface.height(),
                  surface.width() * static_cast<int>(sizeof(Colour)), QImage::Format_RGBX8888);
}

DrawPanelWidget::DrawPanelWidget(QWidget* parent, const DrawPanelSettings& settings, FontLibrary& fonts)
    : QFrame(parent), panel_(settings, buttonFaceColour, [this] { return screenDpiY(); }, fonts) {
    if (settings.borderStyle == kBorderStyleLine) {
        setFrameStyle(QFrame::Box | QFrame::Plain);
        setLineWidth(1);
    } else {
        setFrameStyle(QFrame::NoFrame);
    }
    const DrawSurface& surface = panel_.surface();
    setFixedSize(surface.width() + 2 * frameWidth(), surface.height() + 2 * frameWidth());
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::ArrowCursor);
    // Every pixel is painted here: the frame and the surface.
    setAttribute(Qt::WA_OpaquePaintEvent);
    panel_.surface().setChangeListener([this](const PixelRect& changed) { showChange(changed); });
}

std::int32_t DrawPanelWidget::screenDpiY() const { return qRound(screen()->logicalDotsPerInchY()); }

void DrawPanelWidget::showChange(const PixelRect& changed) {
    if (refilling_) return;
    const QRect area = QRect(changed.x, changed.y, changed.width, changed.height).translated(contentsRect().topLeft());
    shownAfterChange_ = area;
    repaint(area);
    shownAfterChange_ = QRegion();
}

// Only a paint into the window's backing store answers a repaint request of the
// windowing system; a render into another device (a grab) just shows the surface.
bool DrawPanelWidget::paintsIntoWindow() const {
    QBackingStore* store = backingStore();
    return store != nullptr && redirected(nullptr) == store->paintDevice();
}

void DrawPanelWidget::refill(const QRegion& area) {
    const QPoint origin = contentsRect().topLeft();
    refilling_ = true;
    for (const QRect& rect : area) {
        const QRect onSurface = rect.translated(-origin);
        panel_.surface().fillBackground({onSurface.x(), onSurface.y(), onSurface.width(), onSurface.height()});
    }
    refilling_ = false;
}

void DrawPanelWidget::paintEvent(QPaintEvent* event) {
    const QRect client = contentsRect();
    // A repaint of our own may carry requests still pending for other parts of
    // the panel: those parts are refilled like any other request.
    if (paintsIntoWindow()) refill(event->region().intersected(client).subtracted(shownAfterChange_));
    QPainter painter(this);
    drawFrame(&painter);
    painter.drawImage(client.topLeft(), surfaceImage(panel_.surface()));
}

}  // namespace punctavo
