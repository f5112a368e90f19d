/*
 * Compares the pixels a panel's DrawSurface holds with what the screen shows of the panel. Drawing
 * on the surface shows without the event loop, while a repaint request waits for an event or the
 * next surface change and then refills the requested area with the button face, erasing the ink
 * there. Surface coordinates start at the client origin, so surface pixel (3, 1) is panel pixel
 * (4, 2). The fake font draws solid boxes, which makes the inked pixels predictable.
 */
#include "ui/controls/draw_panel_widget.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPalette>
#include <QScreen>
#include <QTest>
#include <QWidget>

#include "tests/engine/fake_font.h"
#include "ui/controls/colours.h"

namespace punctavo {
namespace {

// Where the panel's client area starts inside the panel.
constexpr QPoint kClientOrigin{1, 1};

Colour pixelOf(const QImage& image, int x, int y) { return toColour(QColor(image.pixel(x, y))); }

class DrawPanelWidgetTest : public ::testing::Test {
protected:
    void SetUp() override {
        window.resize(320, 120);
        panel.move(20, 20);
        window.show();
        // A screen grab means something only once the window is exposed. The events still queued
        // are then run, so that no first paint is left to wipe the ink of a test.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        QCoreApplication::processEvents();
    }

    DrawSurface& surface() { return panel.panel().surface(); }

    // What the X server shows of the panel right now.
    QImage onScreen() {
        const QPoint topLeft = panel.mapTo(&window, QPoint(0, 0));
        return window.screen()
            ->grabWindow(window.winId(), topLeft.x(), topLeft.y(), panel.width(), panel.height())
            .toImage();
    }

    // Writes a row of solid boxes over surface pixels x 3..62, y 1..10.
    void writeBoxes() { surface().writeText(3, 1, "WWWWWWWWWW"); }

    // Declared before the panel that is built on it, and so destroyed after it. The panel also
    // goes before its parent window, which therefore does not delete it a second time.
    testing::FakeFontLibrary fonts;
    QWidget window;
    DrawPanelWidget panel{&window, DrawPanelSettings{}, fonts};
};

TEST_F(DrawPanelWidgetTest, ShowsTheButtonFaceInsideAOnePixelBorder) {
    EXPECT_EQ(panel.size(), QSize(272, 80));
    EXPECT_EQ(panel.contentsRect(), QRect(kClientOrigin, QSize(270, 78)));

    const Colour face = buttonFaceColour();
    const QImage shown = onScreen();
    const Colour border = pixelOf(shown, 0, 0);
    EXPECT_NE(border, face);
    for (int y = 0; y < 80; ++y) {
        for (int x = 0; x < 272; ++x) {
            const bool onBorder = x == 0 || y == 0 || x == 271 || y == 79;
            ASSERT_EQ(pixelOf(shown, x, y), onBorder ? border : face) << x << "," << y;
            if (!onBorder) {
                ASSERT_EQ(surface().readPixel(x - 1, y - 1), face);
            }
        }
    }
}

TEST_F(DrawPanelWidgetTest, SurfaceChangesShowAtOnce) {
    writeBoxes();  // no event is handled from here on
    const QPoint ink = kClientOrigin + QPoint(3, 1);
    EXPECT_EQ(pixelOf(onScreen(), ink.x(), ink.y()), kBlack);
    // Panel x 64 is surface x 63, the first pixel to the right of the boxes.
    EXPECT_EQ(pixelOf(onScreen(), ink.x() + 60, ink.y()), buttonFaceColour());

    // A grab renders what the surface holds without refilling it.
    EXPECT_EQ(pixelOf(panel.grab().toImage(), ink.x(), ink.y()), kBlack);
    EXPECT_EQ(surface().readPixel(3, 1), kBlack);

    surface().clear();
    EXPECT_EQ(pixelOf(onScreen(), ink.x(), ink.y()), buttonFaceColour());
}

TEST_F(DrawPanelWidgetTest, ARepaintRequestRefillsOnlyTheRequestedArea) {
    writeBoxes();
    const QRect requested(3, 1, 20, 5);  // in surface pixels
    panel.update(requested.translated(kClientOrigin));
    QCoreApplication::processEvents();

    const Colour face = buttonFaceColour();
    const QImage shown = onScreen();
    // The area spans x 3..22 and y 1..5. Its two corners are refilled, while (3, 6) just below it
    // and (30, 1) to its right keep their ink.
    for (const QPoint refilled : {requested.topLeft(), requested.bottomRight()}) {
        EXPECT_EQ(surface().readPixel(refilled.x(), refilled.y()), face);
        EXPECT_EQ(pixelOf(shown, refilled.x() + 1, refilled.y() + 1), face);
    }
    for (const QPoint kept : {QPoint(3, 6), QPoint(30, 1)}) {
        EXPECT_EQ(surface().readPixel(kept.x(), kept.y()), kBlack);
        EXPECT_EQ(pixelOf(shown, kept.x() + 1, kept.y() + 1), kBlack);
    }
}

TEST_F(DrawPanelWidgetTest, ARequestPendingWhenTheSurfaceChangesIsStillHonoured) {
    writeBoxes();
    QCoreApplication::processEvents();
    panel.update(QRect(3, 1, 5, 5).translated(kClientOrigin));
    surface().fillBackground({40, 60, 5, 5});  // shown at once, together with the pending request
    // No event has run since the request: the pending area was refilled along with the surface
    // change.
    EXPECT_EQ(surface().readPixel(3, 1), buttonFaceColour());
    QCoreApplication::processEvents();
    // x 9 lies outside the pending columns 3..7, so its ink must survive.
    EXPECT_EQ(surface().readPixel(9, 1), kBlack);
}

TEST_F(DrawPanelWidgetTest, APaletteChangeShowsAtTheNextFill) {
    const QPalette original = QApplication::palette();
    QPalette changed = original;
    changed.setColor(QPalette::Button, QColor(0x12, 0x34, 0x56));
    QApplication::setPalette(changed);
    surface().clear();
    const Colour read = surface().readPixel(0, 0);
    const Colour shown = pixelOf(onScreen(), 1, 1);
    // The palette belongs to the whole application, so it is put back before the checks, and later
    // tests see the original.
    QApplication::setPalette(original);

    // Colour keeps red in its lowest byte, so red 0x12, green 0x34, blue 0x56 becomes 0x00563412.
    const Colour newFace = 0x00563412;
    EXPECT_EQ(read, newFace);
    EXPECT_EQ(shown, newFace);
}

TEST_F(DrawPanelWidgetTest, NeverTakesTheFocusAndIgnoresClicks) {
    QLineEdit box(&window);
    box.move(20, 100);
    box.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    box.setFocus();
    writeBoxes();

    QTest::mouseClick(&panel, Qt::LeftButton, {}, QPoint(10, 5));
    QCoreApplication::processEvents();
    EXPECT_EQ(panel.focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(QApplication::focusWidget(), &box);
    EXPECT_EQ(panel.cursor().shape(), Qt::ArrowCursor);
    // The click at panel (10, 5) fell on surface (9, 4). The ink is still there, so the click
    // caused no refill.
    EXPECT_EQ(surface().readPixel(9, 4), kBlack);
}

}  // namespace
}  // namespace punctavo
