// The program from loading to its exit status, and the load failure.
#include <QAbstractButton>
#include <QMessageBox>
#include <QTimer>
#include <gtest/gtest.h>

#include "engine/cp936.h"
#include "test_support.h"
#include "ui/window/load_error_box.h"
#include "ui/window/program.h"

namespace punctavo {
namespace {

using test::record;

// What the timer read from the box. The last two flags start as true, the value the tests reject,
// so they pass only if the box was really examined.
struct ErrorBoxSeen {
    bool shown = false;
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    int buttonCount = 0;
    bool okButton = false;
    bool owned = true;
    bool mainWindowVisible = true;
};

// Once the event loop runs, reads the modal error box and presses its OK button.
void dismissErrorBoxWhenShown(ErrorBoxSeen& seen) {
    // Must be queued before the call that opens the box, since that call blocks until the box
    // closes. The caller's record is held by reference and has to outlive the timer.
    QTimer::singleShot(0, [&seen] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // With no message box open, shown stays false and the test reports it.
        if (!box) return;
        seen.shown = true;
        seen.title = box->windowTitle();
        seen.text = box->text();
        seen.icon = box->icon();
        seen.buttonCount = static_cast<int>(box->buttons().size());
        seen.okButton = box->button(QMessageBox::Ok) != nullptr;
        seen.owned = box->parentWidget() != nullptr;
        seen.mainWindowVisible = false;
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (qobject_cast<MainWindow*>(widget) && widget->isVisible())
                seen.mainWindowVisible = true;
        // Ends the box's event loop so that the blocked call returns to the test.
        box->button(QMessageBox::Ok)->click();
    });
}

TEST(LoadErrorBox, IsTitledErrorWithTheErrorIconOneOkButtonAndNoOwner) {
    ErrorBoxSeen seen;
    dismissErrorBoxWhenShown(seen);
    showLoadErrorBox();
    ASSERT_TRUE(seen.shown);
    // The strings are turned back into code page 936 so they can be compared byte for byte, line
    // breaks included.
    EXPECT_EQ(utf8ToCp936(seen.title.toStdString()), "\xB4\xED\xCE\xF3");  // 错误
    // 运行时出错! CR LF CR LF 错误信息：载入启动窗口失败 CR LF
    EXPECT_EQ(utf8ToCp936(seen.text.toStdString()),
              "\xD4\xCB\xD0\xD0\xCA\xB1\xB3\xF6\xB4\xED!\r\n\r\n"
              "\xB4\xED\xCE\xF3\xD0\xC5\xCF\xA2\xA3\xBA"
              "\xD4\xD8\xC8\xEB\xC6\xF4\xB6\xAF\xB4\xB0\xBF\xDA\xCA\xA7\xB0\xDC\r\n");
    EXPECT_EQ(seen.icon, QMessageBox::Critical);
    EXPECT_EQ(seen.buttonCount, 1);
    EXPECT_TRUE(seen.okButton);
    EXPECT_FALSE(seen.owned);
}

struct NewerRecord {
    std::string_view control;
    std::int32_t version;
};

// A record of a newer version than the program reads fails the loading.
TEST(LoadMainWindow, FailsOnARecordOfANewerVersion) {
    const std::vector<NewerRecord> cases = {
        {"标签y", 3}, {"标签文字", 3}, {names::fontButton, 2},
        {names::drawPanel, 2}, {names::fontChooser, 2}};
    for (const NewerRecord& c : cases) {
        Form form = punctavoForm();
        // The settings are a variant, so the lambda is compiled for each alternative; the requires
        // test skips those without a version field.
        std::visit([&c](auto& settings) {
            if constexpr (requires { settings.version; }) settings.version = c.version;
        }, record(form, c.control).settings);
        EXPECT_FALSE(loadMainWindow(form)) << c.control;
        // A failed load must also destroy whatever it had built, leaving no stray top-level
        // window.
        EXPECT_TRUE(QApplication::topLevelWidgets().isEmpty()) << c.control;
    }
    // The unchanged form still loads, so the failures above come from the version alone.
    EXPECT_TRUE(loadMainWindow(punctavoForm()));
}

TEST(LoadMainWindow, FailsOnMisplacedKinds) {
    Form wrongSettings = punctavoForm();
    // The kind still says drawing panel but the settings belong to an edit box; loading must fail
    // on the mismatch.
    record(wrongSettings, names::drawPanel).settings = EditBoxSettings{};
    EXPECT_FALSE(loadMainWindow(wrongSettings));

    Form windowAsControl = punctavoForm();
    record(windowAsControl, names::drawPanel).header.kind = ComponentKind::window;
    EXPECT_FALSE(loadMainWindow(windowAsControl));

    Form noWindow = punctavoForm();
    // The first record has to be the window; the empty form below fails for lack of any record.
    noWindow.records.front().header.kind = ComponentKind::Label;
    EXPECT_FALSE(loadMainWindow(noWindow));

    EXPECT_FALSE(loadMainWindow(Form{}));
}

TEST(RunProgram, ShowsTheErrorBoxAndGivesMinusOneWhenLoadingFails) {
    Form form = punctavoForm();
    // One bad label is enough to fail the whole load.
    std::get<LabelSettings>(record(form, "标签x").settings).version = 3;
    ErrorBoxSeen seen;
    dismissErrorBoxWhenShown(seen);
    EXPECT_EQ(runProgram(form), -1);
    EXPECT_TRUE(seen.shown);
    EXPECT_FALSE(seen.mainWindowVisible);
    EXPECT_TRUE(QApplication::topLevelWidgets().isEmpty());
}

TEST(RunProgram, EscInTheTextBoxEndsTheProgramWithStatusZero) {
    bool escPressed = false;
    QTimer::singleShot(0, [&escPressed] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* window = qobject_cast<MainWindow*>(widget);
            // Keys reach a widget only in an active window, so this waits for activation before
            // asking for the focus.
            if (!window || !QTest::qWaitForWindowActive(window)) continue;
            QWidget* focused = QApplication::focusWidget();
            // The focus may sit on a widget inside the text box, so it is mapped to its control
            // before comparing.
            if (window->controlOf(focused) != window->control(names::textBox)) continue;
            escPressed = true;
            QTest::keyClick(focused, Qt::Key_Escape);
        }
    });
    EXPECT_EQ(runProgram(punctavoForm()), 0);
    // Without this, a program that ended by itself with status 0 would pass too.
    EXPECT_TRUE(escPressed);
}

}  // namespace
}  // namespace punctavo
