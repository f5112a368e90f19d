// Focus rules and the window's keys, driven with real key presses.
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

#include "test_support.h"

namespace punctavo {
namespace {

using test::editorOf;
using test::focusedControl;
using test::record;
using test::showWindow;

// The receiver is looked up anew at each press, so repeated calls follow the focus as it moves.
// There must be a focus widget already, which showWindow() arranges by waiting for the window to
// be active.
void pressTab() { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab); }
void pressShiftTab() { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier); }

TEST(Focus, StartsInTheTextBox) {
    const auto window = showWindow();
    // showWindow() returns null when the form cannot be loaded; the assertion ends the test before
    // the pointer is dereferenced.
    ASSERT_TRUE(window);
    EXPECT_EQ(focusedControl(*window), names::textBox);
}

TEST(Focus, EightTabsVisitEveryTabStopInTabOrderAndReturn) {
    const auto window = showWindow();
    ASSERT_TRUE(window);
    // The text box comes last because the focus starts there: the first seven presses walk the
    // other stops and the eighth wraps round.
    const std::vector<std::string_view> expected = {
        names::inkBox,     names::backgroundBox, names::columnsBox, names::rowsBox,
        names::fontButton, names::drawButton,    names::outputBox,  names::textBox};
    for (std::string_view name : expected) {
        pressTab();
        EXPECT_EQ(focusedControl(*window), name);
    }
}

TEST(Focus, ShiftTabRunsTheOtherWayFromTheTextBoxToTheOutputBox) {
    const auto window = showWindow();
    ASSERT_TRUE(window);
    const std::vector<std::string_view> expected = {
        names::outputBox, names::drawButton,    names::fontButton, names::rowsBox,
        names::columnsBox, names::backgroundBox, names::inkBox,    names::textBox};
    for (std::string_view name : expected) {
        pressShiftTab();
        EXPECT_EQ(focusedControl(*window), name);
    }
    // Shift+Tab also arrives as Tab with Shift on some platforms.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(focusedControl(*window), names::outputBox);
}

TEST(Focus, ClicksOnLabelsAndThePanelLeaveTheFocusWhereItIs) {
    const auto window = showWindow();
    ASSERT_TRUE(window);
    for (std::string_view name : {"标签文字", "标签y", "画板"}) {
        QTest::mouseClick(window->control(name), Qt::LeftButton);
        // A click that cleared the focus would fail here too, since focusedControl() then gives an
        // empty name.
        EXPECT_EQ(focusedControl(*window), names::textBox) << name;
    }
}

TEST(Focus, TabWithOtherModifiersDoesNotMoveTheFocus) {
    const auto window = showWindow();
    ASSERT_TRUE(window);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(focusedControl(*window), names::textBox);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab,
                    Qt::ShiftModifier | Qt::AltModifier);
    EXPECT_EQ(focusedControl(*window), names::textBox);
}

TEST(Focus, TabInTheMultiLineTextBoxInsertsNothing) {
    const auto window = showWindow();
    ASSERT_TRUE(window);
    // Going out and back sends one key to the text box and one to the ink box, so the text box has
    // handled a Tab before its content is read.
    pressTab();
    pressShiftTab();
    ASSERT_EQ(focusedControl(*window), names::textBox);
    EXPECT_EQ(window->controlAs<EditBox>(names::textBox)->read(), "");
}

TEST(Focus, TabFromAControlOutsideTheListAnchorsOnItsFormNumber) {
    // Without its tab stop the columns box (form number 2) can still be
    // clicked into; Tab then goes to the first list entry not later in the
    // form (the rows box, 1) and Shift+Tab to the entry before that one.
    Form form = punctavoForm();
    // Only this test's copy of the form changes, and it has to change before showWindow() builds
    // the window from it.
    record(form, names::columnsBox).header.flags &= ~ControlFlag::tabStop;
    const auto window = showWindow(form);
    ASSERT_TRUE(window);

    QTest::mouseClick(editorOf(*window, names::columnsBox), Qt::LeftButton);
    ASSERT_EQ(focusedControl(*window, form), names::columnsBox);
    pressTab();
    // In form numbers the tab list is now 15, 13, 14, 1, 5, 9, 7. Seen from 2, the entries 15, 13
    // and 14 are later in the form, so 1, the rows box, is the first match; the entry before it is
    // 14, the background box.
    EXPECT_EQ(focusedControl(*window, form), names::rowsBox);

    // The second click is essential: Shift+Tab from the rows box would also reach the background
    // box, its plain neighbour in the list, and the check would pass without using the anchor
    // rule.
    QTest::mouseClick(editorOf(*window, names::columnsBox), Qt::LeftButton);
    pressShiftTab();
    EXPECT_EQ(focusedControl(*window, form), names::backgroundBox);
}

TEST(Focus, IsRestoredWhenTheWindowIsActiveAgain) {
    const auto window = showWindow();
    ASSERT_TRUE(window);
    // Two steps away from the text box, a restored focus can be told from the starting focus.
    pressTab();
    pressTab();
    ASSERT_EQ(focusedControl(*window), names::backgroundBox);

    // Without a parent the line edit is a top-level window of its own, so activating it takes the
    // focus out of the main window.
    QLineEdit other;
    other.setWindowTitle("other");
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    EXPECT_EQ(focusedControl(*window), "");

    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    EXPECT_EQ(focusedControl(*window), names::backgroundBox);
}

// Under a window manager the click that activates the window may come before
// the activation: the activation does not take the focus back from the box.
TEST(Focus, AClickIntoABoxOfTheInactiveWindowKeepsTheFocusThere) {
    const auto window = showWindow();
    ASSERT_TRUE(window);
    pressTab();
    ASSERT_EQ(focusedControl(*window), names::inkBox);

    QLineEdit other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    const QWidget* rows = editorOf(*window, names::rowsBox);
    // The click goes to the native window at the editor's centre in window coordinates, so Qt
    // finds the widget under it by position, as for a real mouse press.
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, rows->mapTo(window.get(), rows->rect().center()));

    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    // The rows box is neither the starting control nor the ink box that had the focus before, so
    // only the click can explain this result.
    EXPECT_EQ(focusedControl(*window), names::rowsBox);
}

struct EnterCase {
    std::string_view box;
    // What read() gives after typing ab, Enter, cd: a line break is stored as CR LF, and a
    // single-line box drops the Enter.
    Text expected;
};

TEST(Keyboard, EnterBreaksTheLineInMultiLineBoxesAndNothingElse) {
    const std::vector<EnterCase> cases = {
        {names::textBox, "ab\r\ncd"},   {names::outputBox, "ab\r\ncd"},
        {names::inkBox, "abcd"},        {names::backgroundBox, "abcd"},
        {names::columnsBox, "abcd"},    {names::rowsBox, "abcd"},
    };
    const auto window = showWindow();
    ASSERT_TRUE(window);
    for (const EnterCase& c : cases) {
        EditBox* box = window->controlAs<EditBox>(c.box);
        // All cases share one window, so each starts by emptying its box and taking the focus.
        box->set("");
        box->setFocus();
        QTest::keyClicks(QApplication::focusWidget(), "ab");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTest::keyClicks(QApplication::focusWidget(), "cd");
        EXPECT_EQ(box->read(), c.expected) << c.box;
        EXPECT_TRUE(window->isVisible());
        EXPECT_EQ(focusedControl(*window), c.box);
    }
}

TEST(Keyboard, EnterOnAButtonClicksNothingAndKeepsTheFocus) {
    const auto window = showWindow();
    ASSERT_TRUE(window);
    window->control(names::drawButton)->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(focusedControl(*window), names::drawButton);
    EXPECT_EQ(window->controlAs<EditBox>(names::outputBox)->read(), "");
}

TEST(Keyboard, F1DoesNothing) {
    const auto window = showWindow();
    ASSERT_TRUE(window);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(focusedControl(*window), names::textBox);
    // Hidden top-level widgets count too, so this holds only if earlier tests have destroyed their
    // windows.
    EXPECT_EQ(QApplication::topLevelWidgets().size(), 1);
}

TEST(Keyboard, EscClosesTheWindowFromEveryControl) {
    for (std::string_view name :
         {names::textBox, names::outputBox, names::inkBox, names::rowsBox, names::fontButton}) {
        // Esc closes the window, so each control needs a fresh one.
        const auto window = showWindow();
        ASSERT_TRUE(window);
        window->control(name)->setFocus();
        ASSERT_EQ(focusedControl(*window), name);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        // Closing hides the window but does not delete it; the unique_ptr still owns it, so it can
        // be queried.
        EXPECT_FALSE(window->isVisible()) << name;
    }
}

TEST(Keyboard, EscWithAModifierReachesTheControl) {
    const auto window = showWindow();
    ASSERT_TRUE(window);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape, Qt::ShiftModifier);
    EXPECT_TRUE(window->isVisible());
}

TEST(Keyboard, AltF4ClosesTheWindow) {
    const auto window = showWindow();
    ASSERT_TRUE(window);
    // QTest delivers the key inside Qt, past any window manager, so the application itself has to
    // act on Alt+F4.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F4, Qt::AltModifier);
    EXPECT_FALSE(window->isVisible());
}

}  // namespace
}  // namespace punctavo
