#include "ui/draw/draw_input_hold.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <functional>
#include <optional>
#include <ostream>

namespace punctavo {
namespace {

// A shown, active window with two one-line boxes and a button; the focus in the first box.
class DrawInputHoldTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto* layout = new QVBoxLayout(&window);
        for (QWidget* w : {static_cast<QWidget*>(first), static_cast<QWidget*>(second), static_cast<QWidget*>(button)})
            layout->addWidget(w);
        QObject::connect(button, &QPushButton::clicked, [this] { ++clicks; });
        window.show();
        window.activateWindow();
        // Keyboard focus needs an active window, so the focus is set only after the activation has
        // arrived.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        first->setFocus();
    }

    // Lets the event loop run what the hold left for after it.
    static void afterwards() {
        // Handling one event can post another, so a single pass might leave part of the input
        // unhandled.
        for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
    }

    QWidget window;
    // Created without a parent: the layout in SetUp puts the three widgets under the window, which
    // then owns and deletes them.
    QLineEdit* first = new QLineEdit;
    QLineEdit* second = new QLineEdit;
    QPushButton* button = new QPushButton(QStringLiteral("button"));
    int clicks = 0;
};

TEST_F(DrawInputHoldTest, KeysWaitForTheEndAndArriveInOrder) {
    std::optional<DrawInputHold> hold(std::in_place, &window);
    QTest::keyClicks(first, QStringLiteral("ab"));
    // Tab is held like the letters. Handed back, it moves the focus, so the c sent to the first
    // box ends up in the second.
    QTest::keyClick(first, Qt::Key_Tab);
    QTest::keyClicks(first, QStringLiteral("c"));
    EXPECT_EQ(first->text(), QString());
    EXPECT_FALSE(hold->cancelled());
    hold.reset();
    afterwards();
    EXPECT_EQ(first->text(), QStringLiteral("ab"));
    EXPECT_EQ(second->text(), QStringLiteral("c"));
}

TEST_F(DrawInputHoldTest, EscCancelsAndIsNotHandedBack) {
    std::optional<DrawInputHold> hold(std::in_place, &window);
    QTest::keyClicks(first, QStringLiteral("a"));
    QTest::keyClick(first, Qt::Key_Escape);
    EXPECT_TRUE(hold->cancelled());
    EXPECT_FALSE(hold->closing());
    hold.reset();
    afterwards();
    // Only the Esc is swallowed; the key typed before it still arrives.
    EXPECT_EQ(first->text(), QStringLiteral("a"));
    EXPECT_TRUE(window.isVisible());
}

struct CloseRequest {
    const char* name;
    std::function<void(QWidget& window, QWidget& focused)> ask;
};

void PrintTo(const CloseRequest& c, std::ostream* os) { *os << c.name; }

class DrawInputHoldCloseTest : public DrawInputHoldTest, public ::testing::WithParamInterface<CloseRequest> {};

TEST_P(DrawInputHoldCloseTest, CancelsTheDrawAndClosesTheWindowAfterIt) {
    std::optional<DrawInputHold> hold(std::in_place, &window);
    QTest::keyClicks(first, QStringLiteral("a"));
    GetParam().ask(window, *first);
    EXPECT_TRUE(hold->cancelled());
    EXPECT_TRUE(hold->closing());
    // The window stays up while the hold lasts; the close is carried out afterwards.
    EXPECT_TRUE(window.isVisible());
    hold.reset();
    afterwards();
    EXPECT_FALSE(window.isVisible());
    // Unlike after Esc, the keys typed before a close request are dropped.
    EXPECT_EQ(first->text(), QString());
}

INSTANTIATE_TEST_SUITE_P(
    Requests, DrawInputHoldCloseTest,
    ::testing::Values(CloseRequest{"AltF4", [](QWidget&, QWidget& focused) {
                                       QTest::keyClick(&focused, Qt::Key_F4, Qt::AltModifier);
                                   }},
                      CloseRequest{"CloseButton", [](QWidget& window, QWidget&) { window.close(); }}),
    [](const ::testing::TestParamInfo<CloseRequest>& info) { return std::string(info.param.name); });

// The message a run may end with, shown while the hold lasts.
TEST_F(DrawInputHoldTest, AModalMessageTakesItsOwnKeys) {
    const DrawInputHold hold(&window);
    QDialog message(&window);
    auto* answer = new QLineEdit(&message);
    // exec() blocks, so the typing is queued first and runs inside the dialog's own event loop,
    // which accept() then ends.
    QTimer::singleShot(0, [&] {
        QTest::keyClicks(answer, QStringLiteral("ok"));
        message.accept();
    });
    message.exec();
    EXPECT_EQ(answer->text(), QStringLiteral("ok"));
}

// As the window system sends them: to the toolkit window, which would give the focus on the press.
TEST_F(DrawInputHoldTest, AClickWaitsAndComesAfterTheKeysTypedBeforeIt) {
    std::optional<DrawInputHold> hold(std::in_place, &window);
    QTest::keyClicks(first, QStringLiteral("ab"));
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, second->mapTo(&window, second->rect().center()));
    QTest::keyClicks(first, QStringLiteral("c"));
    EXPECT_TRUE(first->hasFocus());
    hold.reset();
    afterwards();
    EXPECT_EQ(first->text(), QStringLiteral("ab"));
    // The replay runs ab, click, c, so c follows the focus that the click has moved.
    EXPECT_EQ(second->text(), QStringLiteral("c"));
    EXPECT_TRUE(second->hasFocus());
}

// After a message the window may get the keyboard back only later (under a
// window manager, at times only at the next click), while the window system
// already sends it keys: those go to the window's focus, after the held input.
TEST_F(DrawInputHoldTest, HeldInputIsHandedBackBeforeTheWindowIsActiveAgainAndComesFirst) {
    std::optional<DrawInputHold> hold(std::in_place, &window);
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, second->mapTo(&window, second->rect().center()));
    QTest::keyClicks(first, QStringLiteral("a"));
    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    hold.reset();
    afterwards();
    QTest::keyClicks(window.focusWidget(), QStringLiteral("b"));
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    EXPECT_EQ(first->text(), QString());
    EXPECT_EQ(second->text(), QStringLiteral("ab"));
    EXPECT_TRUE(second->hasFocus());
}

// Sent straight to a widget, past the toolkit window, there is nothing to hand back to.
TEST_F(DrawInputHoldTest, PointerInputSentStraightToAWidgetIsDropped) {
    std::optional<DrawInputHold> hold(std::in_place, &window);
    QTest::mouseClick(button, Qt::LeftButton);
    hold.reset();
    afterwards();
    EXPECT_EQ(clicks, 0);
    // The same click counts once the hold is gone, which shows that the hold dropped the first one
    // and the button did not simply miss it.
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace punctavo
