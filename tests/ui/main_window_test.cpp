// The loaded main window: frame, caption, icon, background, layout.
#include <QApplication>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>

#include "test_support.h"
#include "ui/controls/control_geometry.h"
#include "ui/controls/draw_panel_widget.h"
#include "ui/font_chooser/common_dlg_control.h"

namespace punctavo {
namespace {

using test::record;
using test::showWindow;

// 135 spaces, 8 letters and 61 spaces make the 204 characters checked below; the padding is part
// of the caption and must survive loading.
const QString kCaption = QString(135, ' ') + "Punctavo" + QString(61, ' ');

TEST(MainWindow, IsAFixed1199By750FrameCentredOnThePrimaryScreen) {
    const auto window = showWindow();
    ASSERT_TRUE(window);
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const QPoint centred((screen.width() - 1199) / 2, (screen.height() - 750) / 2);
    // The test display has no window manager: the frame adds nothing.
    EXPECT_EQ(window->frameGeometry(), QRect(centred, QSize(1199, 750)));
    // Equal minimum and maximum sizes are what keep the user from resizing the window.
    EXPECT_EQ(window->minimumSize(), QSize(1199, 750));
    EXPECT_EQ(window->maximumSize(), QSize(1199, 750));
    // Checks the formula against worked numbers where the screen allows it: (1920 - 1199) / 2 =
    // 360 after truncation and (1080 - 750) / 2 = 165.
    if (screen.size() == QSize(1920, 1080)) {
        EXPECT_EQ(centred, QPoint(360, 165));
    }
}

TEST(MainWindow, CentringTruncatesAndIsNotClamped) {
    Form form = punctavoForm();
    // Record 0 is the window itself. The odd sizes leave a remainder when halved: on a 1920 x 1080
    // screen (1920 - 2001) / 2 gives -40, where rounding down would give -41.
    form.records[0].header.width = 2001;
    form.records[0].header.height = 3001;
    const auto window = loadMainWindow(form);
    ASSERT_TRUE(window);
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    EXPECT_EQ(window->geometry().topLeft(),
              QPoint((screen.width() - 2001) / 2, (screen.height() - 3001) / 2));
    // Confirms that the position really is negative, so a clamp to 0 would be noticed; this needs
    // a screen less than 3000 pixels high.
    EXPECT_LT(window->geometry().top(), 0);
}

TEST(MainWindow, HasTheCaptionIconAndFrameButtonsOfItsSettings) {
    const auto window = loadMainWindow(punctavoForm());
    ASSERT_TRUE(window);
    EXPECT_EQ(window->windowTitle(), kCaption);
    EXPECT_EQ(window->windowTitle().size(), 204);

    const Qt::WindowFlags flags = window->windowFlags();
    EXPECT_TRUE(flags & Qt::WindowTitleHint);
    EXPECT_TRUE(flags & Qt::WindowSystemMenuHint);
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_TRUE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowStaysOnTopHint);

    const QList<QSize> sizes = window->windowIcon().availableSizes();
    for (int size : {16, 32, 48, 64, 128}) EXPECT_TRUE(sizes.contains(QSize(size, size))) << size;
}

TEST(MainWindow, PaintsTheButtonFaceColourOfTheMomentBehindItsControls) {
    const auto window = showWindow();
    ASSERT_TRUE(window);
    const QPoint free(300, 5);  // above the labels
    EXPECT_EQ(window->grab().toImage().pixelColor(free),
              QApplication::palette().color(QPalette::Button));

    QPalette palette = QApplication::palette();
    palette.setColor(QPalette::Button, QColor(12, 34, 56));
    QApplication::setPalette(palette);
    // The same window is grabbed again without reloading, so a colour stored at load time would
    // fail here.
    EXPECT_EQ(window->grab().toImage().pixelColor(free), QColor(12, 34, 56));
}

TEST(MainWindow, ControlsAreReachableByFormName) {
    const auto window = loadMainWindow(punctavoForm());
    ASSERT_TRUE(window);
    for (const FormRecord& r : punctavoForm().records) {
        // A record without a name cannot be looked up, so it is left out.
        if (r.header.name.empty()) continue;
        QWidget* control = window->control(r.header.name);
        ASSERT_TRUE(control) << r.header.name;
        EXPECT_EQ(control->parentWidget(), window.get());
        // Checks both directions: an edit box record must give an EditBox, and a record of another
        // kind must give null from the typed lookup.
        EXPECT_EQ(window->controlAs<EditBox>(r.header.name) != nullptr,
                  r.header.kind == ComponentKind::EditBox);
    }
    EXPECT_EQ(window->control("nothing"), nullptr);
}

TEST(MainWindow, BindsTheControlsTheHandlersWorkOn) {
    const auto window = loadMainWindow(punctavoForm());
    ASSERT_TRUE(window);
    const FormControls& bound = window->controls();
    const std::pair<QWidget*, std::string_view> expected[] = {
        {bound.textBox, names::textBox},       {bound.inkBox, names::inkBox},
        {bound.backgroundBox, names::backgroundBox}, {bound.columnsBox, names::columnsBox},
        {bound.rowsBox, names::rowsBox},       {bound.outputBox, names::outputBox},
        {bound.drawPanel, names::drawPanel},   {bound.fontChooser, names::fontChooser},
    };
    for (const auto& [control, name] : expected) {
        // Checked first because two null pointers would compare equal below and hide a control
        // that was neither bound nor found.
        EXPECT_NE(control, nullptr) << name;
        EXPECT_EQ(control, window->control(name)) << name;
    }
}

TEST(MainWindow, ShowsVisibleControlsStackedInFormOrder) {
    const auto window = showWindow();
    ASSERT_TRUE(window);
    const Form& form = punctavoForm();
    // Children are listed bottom to top.
    std::vector<QWidget*> stacked;
    // Keeps only children that are controls themselves. A child that is not a widget casts to
    // null, and other helper objects do not map to themselves.
    for (QObject* child : window->children())
        if (window->controlOf(qobject_cast<QWidget*>(child)) == child)
            stacked.push_back(static_cast<QWidget*>(child));
    ASSERT_EQ(stacked.size(), 15u);
    // Numbering starts at 1 because record 0 is the window.
    for (std::size_t number = 1; number <= 15; ++number) {
        const ControlHeader& h = form.records[number].header;
        // The order is reversed: record 1 is the last child, stacked[14], and so on top, while
        // record 15 is stacked[0] at the bottom.
        EXPECT_EQ(stacked[15 - number], window->control(h.name)) << h.name;
        EXPECT_EQ(window->control(h.name)->isVisible(), h.has(ControlFlag::visible)) << h.name;
    }
}

TEST(MainWindow, TheEditBoxesStartWithTheirContents) {
    const auto window = loadMainWindow(punctavoForm());
    ASSERT_TRUE(window);
    EXPECT_EQ(window->controlAs<EditBox>(names::textBox)->read(), "");
    EXPECT_EQ(window->controlAs<EditBox>(names::inkBox)->read(), "**");
    EXPECT_EQ(window->controlAs<EditBox>(names::backgroundBox)->read(), "  ");
    EXPECT_EQ(window->controlAs<EditBox>(names::columnsBox)->read(), "50");
    EXPECT_EQ(window->controlAs<EditBox>(names::rowsBox)->read(), "30");
    EXPECT_EQ(window->controlAs<EditBox>(names::outputBox)->read(), "");
}

TEST(LayoutOutputBox, StretchesTheOutputBoxBeforeTheWindowIsShown) {
    const auto window = loadMainWindow(punctavoForm());
    ASSERT_TRUE(window);
    ASSERT_FALSE(window->isVisible());
    const QWidget* box = window->control(names::outputBox);
    const std::int32_t w = clientWidth(*window);
    const std::int32_t h = clientHeight(*window);
    // The box keeps 8 pixels free at the left, right and bottom and starts at row 96, hence 8 + 8
    // = 16 off the width and 96 + 8 = 104 off the height.
    EXPECT_EQ(box->geometry(), QRect(8, 96, w - 16, h - 104));
    EXPECT_EQ(box->geometry(), QRect(8, 96, 1183, 646));  // no window manager: client 1199 x 750

    window->showActivated();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    // QRect::right() is left + width - 1, so 1 is added to get the true edge: 8 + 1183 = 1191,
    // which is 1199 - 8. The bottom edge works the same way.
    EXPECT_EQ(box->geometry().right() + 1, clientWidth(*window) - 8);
    EXPECT_EQ(box->geometry().bottom() + 1, clientHeight(*window) - 8);
}

TEST(LayoutOutputBox, ClampsSizesThatWouldBeNegative) {
    Form form = punctavoForm();
    // With a client area of 10 x 50 the formula gives 10 - 16 = -6 and 50 - 104 = -54; both must
    // become 0 while the position stays at 8, 96.
    form.records[0].header.width = 10;
    form.records[0].header.height = 50;
    const auto window = loadMainWindow(form);
    ASSERT_TRUE(window);
    EXPECT_EQ(window->control(names::outputBox)->geometry(), QRect(8, 96, 0, 0));
}

TEST(MainWindow, LoadsAndDrawsWithoutAnOutputBox) {
    Form form = punctavoForm();
    // The box still exists but no longer under the name the window binds, so the bound pointer is
    // null and a click on the draw button must cope with that.
    record(form, names::outputBox).header.name = "renamed";
    const auto window = showWindow(form);
    ASSERT_TRUE(window);
    EXPECT_EQ(window->controls().outputBox, nullptr);
    QTest::mouseClick(window->control(names::drawButton), Qt::LeftButton);
    EXPECT_EQ(window->controlAs<EditBox>("renamed")->read(), "");
}

}  // namespace
}  // namespace punctavo
