// Qt's own texts in simplified Chinese, as the program loads them at start-up.
#include "ui/window/qt_texts.h"

#include <QColorDialog>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

#include "test_support.h"
#include "ui/font_chooser/font_chooser_dialog.h"

namespace punctavo {
namespace {

// Keeps the translator installed for the length of one test. texts_ owns it, because
// installTranslator does not take ownership; it must therefore outlive its installation, and
// TearDown removes it before the fixture is destroyed.
class QtChineseTexts : public ::testing::Test {
protected:
    void SetUp() override {
        texts_ = loadQtChineseTexts();
        ASSERT_TRUE(texts_) << "Qt's translations are not installed (Debian: qt6-translations-l10n)";
        QCoreApplication::installTranslator(texts_.get());
    }
    void TearDown() override {
        // A failed assertion in SetUp skips the test body but still runs TearDown, so texts_ may
        // be null here.
        if (texts_) QCoreApplication::removeTranslator(texts_.get());
    }

private:
    std::unique_ptr<QTranslator> texts_;
};

// Gives the entries' texts in menu order. Separators are skipped, so an expected list names only
// real entries.
QStringList actionTexts(const QMenu& menu) {
    QStringList texts;
    for (const QAction* action : menu.actions())
        if (!action->isSeparator()) texts.append(action->text());
    return texts;
}

// createStandardContextMenu leaves the menu to its caller, hence the unique_ptr. A widget of
// another type gives null, which the test asserts against.
std::unique_ptr<QMenu> contextMenuOf(QWidget* editor) {
    if (auto* lines = qobject_cast<QPlainTextEdit*>(editor)) return std::unique_ptr<QMenu>(lines->createStandardContextMenu());
    if (auto* line = qobject_cast<QLineEdit*>(editor)) return std::unique_ptr<QMenu>(line->createStandardContextMenu());
    return nullptr;
}

// The right-click menus of the multi-line and the single-line boxes.
TEST_F(QtChineseTexts, TheEditBoxMenusAreChinese) {
    const QStringList expected = {"撤消(&U)\tCtrl+Z", "重做(&R)\tCtrl+Shift+Z", "剪切(&T)\tCtrl+X",
                                  "复制(&C)\tCtrl+C",  "粘贴(&P)\tCtrl+V",       "删除",
                                  "全选\tCtrl+A"};
    const auto window = test::showWindow();
    ASSERT_TRUE(window);
    for (const std::string_view name : {names::outputBox, names::textBox, names::inkBox}) {
        const std::unique_ptr<QMenu> menu = contextMenuOf(test::editorOf(*window, name));
        ASSERT_TRUE(menu) << name;
        EXPECT_EQ(actionTexts(*menu), expected) << name;
    }
}

TEST_F(QtChineseTexts, TheColourDialogIsChinese) {
    QColorDialog dialog;
    EXPECT_EQ(dialog.windowTitle(), "选择颜色");
    QStringList buttons;
    for (const QPushButton* button : dialog.findChildren<QPushButton*>()) buttons.append(button->text());
    // Sorting both lists makes the comparison independent of the order in which findChildren meets
    // the buttons, while a missing or extra button still fails.
    buttons.sort();
    QStringList expected = {"拾取屏幕颜色(&P)", "添加到自定义颜色(&A)", "确定", "取消"};
    expected.sort();
    EXPECT_EQ(buttons, expected);
}

// The font chooser's last colour entry opens Qt's own colour dialog, not the
// desktop's, so that it comes in Chinese too.
TEST_F(QtChineseTexts, TheChoosersCustomColourDialogIsQtsOwnInChinese) {
    FontChooserDialog dialog(FontChoice{blankFontRequest()}, 96);
    dialog.show();
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    bool seen = false;
    // Must be queued before the key press: the modal dialog runs its own event loop, in which this
    // timer fires. Rejecting the dialog ends that loop and lets keyClick return. If no colour
    // dialog is active, seen stays false and the test fails below.
    QTimer::singleShot(0, [&seen] {
        auto* colours = qobject_cast<QColorDialog*>(QApplication::activeModalWidget());
        if (colours == nullptr) return;
        seen = true;
        EXPECT_TRUE(colours->testOption(QColorDialog::DontUseNativeDialog));
        EXPECT_EQ(colours->windowTitle(), "选择颜色");
        colours->reject();
    });
    auto* combo = dialog.findChild<QComboBox*>(FontChooserDialog::kColourCombo);
    ASSERT_TRUE(combo);
    combo->setFocus();
    QTest::keyClick(combo, Qt::Key_End);
    EXPECT_TRUE(seen);
    // The dialog was rejected, so the choice must still hold black.
    EXPECT_EQ(dialog.choice().colour, kBlack);
}

}  // namespace
}  // namespace punctavo
