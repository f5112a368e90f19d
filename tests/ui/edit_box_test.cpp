// The edit box component on its own: content, append, line breaks, looks.
#include "ui/controls/edit_box.h"

#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QFontMetrics>
#include <gtest/gtest.h>

#include "engine/cp936.h"
#include "ui/controls/control_font.h"
#include "ui/controls/single_line_editor.h"

namespace punctavo {
namespace {

// Builds the settings that most tests here start from. The content is given in UTF-8 and
// converted, because the settings carry it in code page 936, while read() gives UTF-8 back.
EditBoxSettings boxSettings(bool multiLine, Text content = "") {
    EditBoxSettings s;
    s.multiLine = multiLine;
    s.scrollBars = multiLine ? EditBoxScrollBars::vertical : EditBoxScrollBars::none;
    PanelFont font;
    // Negative height; the test of the box's looks expects it to come out as a font of 16 pixels.
    font.height = -16;
    s.font = font;
    s.content = utf8ToCp936(content);
    return s;
}

// Holds a box without a parent, so it lives and dies with the test's scope. The editor inside is
// of one kind or the other, so exactly one of line() and lines() is non-null; tests shared by both
// kinds branch on that.
struct Box {
    explicit Box(bool multiLine, Text content = "", QRect outer = {0, 0, 300, 100})
        : box(boxSettings(multiLine, std::move(content)), outer, nullptr) {}
    QLineEdit* line() { return qobject_cast<QLineEdit*>(box.editor()); }
    QPlainTextEdit* lines() { return qobject_cast<QPlainTextEdit*>(box.editor()); }
    EditBox box;
};

// Both kinds of box take part in every content test.
class EditBoxContent : public ::testing::TestWithParam<bool> {};
// Bool() runs each test twice: false makes a single-line box, true a multi-line one.
INSTANTIATE_TEST_SUITE_P(SingleAndMultiLine, EditBoxContent, ::testing::Bool());

TEST_P(EditBoxContent, StartsWithItsContentAndTheCaretAtTheBeginning) {
    Box b(GetParam(), "50");
    EXPECT_EQ(b.box.read(), "50");
    if (b.line()) {
        EXPECT_EQ(b.line()->cursorPosition(), 0);
    }
    if (b.lines()) {
        EXPECT_EQ(b.lines()->textCursor().position(), 0);
    }
    // Blanks are content too: two spaces must come back as two, not be trimmed away.
    EXPECT_EQ(Box(GetParam(), "  ").box.read(), "  ");
    EXPECT_EQ(Box(GetParam()).box.read(), "");
}

TEST_P(EditBoxContent, SetReplacesTheWholeContent) {
    Box b(GetParam(), "old");
    b.box.set("中文");
    EXPECT_EQ(b.box.read(), "中文");
    b.box.set("");
    EXPECT_EQ(b.box.read(), "");
}

TEST_P(EditBoxContent, ACharacterOutsideCodePage936ReadsAsAQuestionMark) {
    Box b(GetParam());
    // The text goes in through the editor, as user input would, so it reaches read() with
    // characters the code page lacks. The emoji takes two UTF-16 units but must give one question
    // mark, so the five characters read as five bytes.
    if (b.line()) b.line()->setText(QStringLiteral("a😀b한c"));
    if (b.lines()) b.lines()->setPlainText(QStringLiteral("a😀b한c"));
    EXPECT_EQ(b.box.read(), "a?b?c");
}

TEST_P(EditBoxContent, AppendAddsAtTheEndDropsTheSelectionAndCannotBeUndone) {
    Box b(GetParam(), "abcdef");
    // Selects "bc": here as a start and a length, below as an anchor at 1 and a caret at 3. Both
    // leave a selection that an append working on the caret would overwrite.
    if (b.line()) b.line()->setSelection(1, 2);
    if (b.lines()) {
        QTextCursor cursor = b.lines()->textCursor();
        cursor.setPosition(1);
        cursor.setPosition(3, QTextCursor::KeepAnchor);
        b.lines()->setTextCursor(cursor);
    }
    b.box.append("XY");
    EXPECT_EQ(b.box.read(), "abcdefXY");
    if (b.line()) {
        EXPECT_FALSE(b.line()->hasSelectedText());
        // Six characters plus the two appended: the caret ends behind the new text, not where the
        // selection was.
        EXPECT_EQ(b.line()->cursorPosition(), 8);
        // The undo must find nothing to take back; the read at the end checks that "XY" is still
        // there.
        b.line()->undo();
    }
    if (b.lines()) {
        EXPECT_FALSE(b.lines()->textCursor().hasSelection());
        EXPECT_EQ(b.lines()->textCursor().position(), 8);
        b.lines()->undo();
    }
    EXPECT_EQ(b.box.read(), "abcdefXY");
}

// The caret starts at 0, so its arrival at 3 shows that an empty append still does the caret's
// part of the work.
TEST_P(EditBoxContent, AppendingNothingKeepsTheContentAndMovesTheCaretToTheEnd) {
    Box b(GetParam(), "abc");
    b.box.append("");
    EXPECT_EQ(b.box.read(), "abc");
    if (b.line()) {
        EXPECT_EQ(b.line()->cursorPosition(), 3);
    }
    if (b.lines()) {
        EXPECT_EQ(b.lines()->textCursor().position(), 3);
    }
}

// QLineEdit stops at 32767 characters by default, so the single-line case passes only if the box
// lifts that limit. The append brings 200000 characters, the set 400000.
TEST_P(EditBoxContent, TakesTextsBeyondAnyLengthLimit) {
    Box b(GetParam());
    const Text big(200000, '*');
    b.box.append(big);
    EXPECT_EQ(b.box.read(), big);
    b.box.set(big + big);
    EXPECT_EQ(b.box.read().size(), 2 * big.size());
}

// A read right after any change gives the new content, whoever made the change.
TEST_P(EditBoxContent, EveryReadGivesTheContentOfThatMoment) {
    Box b(GetParam(), "30");
    QWidget* editor = b.box.editor();
    EXPECT_EQ(b.box.read(), "30");
    // Read twice with no change between, so that a result kept from the first read would be in
    // place when the changes below arrive.
    EXPECT_EQ(b.box.read(), "30");

    // The caret starts at the beginning; without this step the typed "0" would give "030" instead
    // of "300".
    if (b.line()) b.line()->end(false);
    if (b.lines()) b.lines()->moveCursor(QTextCursor::End);
    QTest::keyClicks(editor, "0");
    EXPECT_EQ(b.box.read(), "300");
    QTest::keyClick(editor, Qt::Key_Backspace);
    EXPECT_EQ(b.box.read(), "30");
    // Undo takes back only the backspace, so the content returns from "30" to "300". It changes
    // the text without going through set() or append().
    QTest::keyClick(editor, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(b.box.read(), "300");

    b.box.set("5");
    EXPECT_EQ(b.box.read(), "5");
    b.box.append("1");
    EXPECT_EQ(b.box.read(), "51");
    // Clears the editor directly, behind the box's back; the next read must notice that as well.
    if (b.line()) b.line()->clear();
    if (b.lines()) b.lines()->clear();
    EXPECT_EQ(b.box.read(), "");
}

TEST(MultiLineEditBox, LineBreaksReadAsCrLf) {
    Box b(true);
    b.box.set("ab\r\ncd\r\n");
    EXPECT_EQ(b.box.read(), "ab\r\ncd\r\n");
    // Three blocks: "ab", "cd" and the empty one after the last line break.
    EXPECT_EQ(b.lines()->document()->blockCount(), 3);

    b.box.set("");
    // Only the third piece holds a line break, so the first two must join on one line. An append
    // that began a new paragraph each time would fail here.
    for (const Text& piece : {Text("**"), Text("  "), Text("\r\n")}) b.box.append(piece);
    EXPECT_EQ(b.box.read(), "**  \r\n");

    // Shift+Enter makes a line separator, which reads as a line break too.
    b.lines()->setPlainText(QStringLiteral("x") + QChar(QChar::LineSeparator) + "y");
    EXPECT_EQ(b.box.read(), "x\r\ny");
}

// Ctrl+A, Ctrl+C: the clipboard gets the selection's plain text alone, line
// breaks as line feeds, made once for the selection and the clipboard both.
TEST(MultiLineEditBox, CopiesPlainTextOnlyMadeOnce) {
    Box b(true);
    b.box.set("ab\r\n点**\r\n");
    // appendPlainText starts a new paragraph after the empty one that the last line break left.
    // That gives the blank line in the expected text, and the line separator gives the last line
    // feed.
    b.lines()->appendPlainText(QStringLiteral("x") + QChar(QChar::LineSeparator) + "y");
    b.box.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&b.box));
    QTest::keyClick(b.lines(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(b.lines(), Qt::Key_C, Qt::ControlModifier);
    const QMimeData* copied = QGuiApplication::clipboard()->mimeData();
    ASSERT_TRUE(copied);
    // The list must match exactly, so a richer form such as text/html beside the plain text fails
    // the test.
    EXPECT_EQ(copied->formats(), QStringList{QStringLiteral("text/plain")});
    EXPECT_EQ(copied->text(), QStringLiteral("ab\n点**\n\nx\ny"));
    // Only some platforms, such as X11, have a separate selection clipboard; elsewhere the
    // comparison is skipped.
    if (QGuiApplication::clipboard()->supportsSelection()) {
        const QMimeData* selected = QGuiApplication::clipboard()->mimeData(QClipboard::Selection);
        ASSERT_TRUE(selected);
        // Compares the addresses of the bytes, not the bytes themselves. QByteArray shares its
        // buffer between copies, so equal pointers mean that both clipboards hold the same single
        // text.
        EXPECT_EQ(selected->data(QStringLiteral("text/plain")).constData(),
                  copied->data(QStringLiteral("text/plain")).constData())
            << "the text was made twice";
    }
}

TEST(MultiLineEditBox, AppendsMegabytesOfLinesInOneGo) {
    Box b(true, "start\r\n");
    Text art;
    // Each row is 100 characters and a line break, so the 20000 rows come to 2040000 bytes. Rows
    // of blanks alternate with rows of stars, so lost or trimmed blanks would show too.
    for (int row = 0; row < 20000; ++row) art += Text(100, row % 2 ? '*' : ' ') + "\r\n";
    b.box.append(art);
    EXPECT_EQ(b.box.read(), "start\r\n" + art);
    // One block for "start", 20000 for the rows and the empty one after the last line break.
    EXPECT_EQ(b.lines()->document()->blockCount(), 20002);
}

TEST(MultiLineEditBox, AppendBringsTheEndIntoView) {
    Box b(true, "", {0, 0, 200, 100});
    b.box.show();
    Text lines;
    for (int i = 0; i < 100; ++i) lines += "line\r\n";
    b.box.set(lines);
    b.lines()->verticalScrollBar()->setValue(0);
    const QRect view = b.lines()->viewport()->rect();
    // cursorRect() is in the coordinates of the viewport, so the end is in view when the
    // viewport's own rectangle contains it.
    const auto endInView = [&] {
        QTextCursor end(b.lines()->document());
        end.movePosition(QTextCursor::End);
        return view.contains(b.lines()->cursorRect(end));
    };
    // Makes sure the text really overflows the box and is scrolled to the top; otherwise the check
    // after the append would prove nothing.
    ASSERT_FALSE(endInView());
    b.box.append("end");
    EXPECT_TRUE(endInView());
}

TEST(MultiLineEditBox, WrapsLongLinesInsteadOfScrollingSideways) {
    Box b(true, "", {0, 0, 200, 100});
    b.box.show();
    b.box.append(Text(500, '*'));
    QCoreApplication::processEvents();
    const QTextBlock block = b.lines()->document()->firstBlock();
    // One block laid out over several lines: the wrapping is in the display only, and the read
    // below must show no line breaks added by it.
    EXPECT_GT(block.layout()->lineCount(), 1);
    EXPECT_EQ(b.lines()->horizontalScrollBar()->maximum(), 0);
    EXPECT_FALSE(b.lines()->horizontalScrollBar()->isVisible());
    EXPECT_EQ(b.box.read(), Text(500, '*'));
}

TEST(MultiLineEditBox, TheOutputBoxShowsItsVerticalScrollBarTheTextBoxNone) {
    Box output(true);
    output.box.show();
    // The box is empty here, so the bar has to show even when there is nothing to scroll.
    EXPECT_TRUE(output.lines()->verticalScrollBar()->isVisible());

    EditBoxSettings text = boxSettings(true);
    text.scrollBars = EditBoxScrollBars::none;
    EditBox textBox(text, {0, 0, 144, 24}, nullptr);
    textBox.show();
    // Six lines are more than a box 24 pixels high can show, so a bar that appears on demand would
    // appear now.
    textBox.append("1\r\n2\r\n3\r\n4\r\n5\r\n6");
    const auto* editor = qobject_cast<QPlainTextEdit*>(textBox.editor());
    EXPECT_FALSE(editor->verticalScrollBar()->isVisible());
    EXPECT_FALSE(editor->horizontalScrollBar()->isVisible());
}

// PrintTo below uses these values as indexes into its list of names, so both must keep the same
// order.
enum class Arrival { pasteKey, pasteCommand, middleClick, drop, setByCode, appendByCode };

struct ArrivingText {
    Arrival way;
    const char* text;  // UTF-8
    Text content;      // what the box holds afterwards, starting from "ab"
    int caret;
};

// GoogleTest finds this by its argument's type and uses it to name the case. Percent-encoding
// keeps line breaks visible, so "#\r\n" prints as %23%0D%0A.
void PrintTo(const ArrivingText& a, std::ostream* out) {
    const char* ways[] = {"Ctrl+V", "paste", "middle-click", "drop", "set", "append"};
    *out << ways[static_cast<int>(a.way)] << " of '" << QByteArray(a.text).toPercentEncoding().toStdString() << "'";
}

class SingleLineArrival : public ::testing::TestWithParam<ArrivingText> {};

// A single-line box takes of a text that arrives with line breaks only the
// part before the first CR or LF, whatever way it arrives.
TEST_P(SingleLineArrival, KeepsOneLine) {
    const ArrivingText& a = GetParam();
    Box b(false, "ab", {0, 0, 200, 24});
    b.box.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&b.box));
    QLineEdit* line = b.line();
    const QString text = QString::fromUtf8(a.text);
    // Pastes go in between "a" and "b"; mouse arrivals land at the end.
    line->setCursorPosition(1);
    // Near the right edge, well past "ab", so a click or drop there puts the caret at position 2.
    const QPoint end(line->width() - 4, line->height() / 2);
    switch (a.way) {
        case Arrival::pasteKey:
            QGuiApplication::clipboard()->setText(text);
            QTest::keyClick(line, Qt::Key_V, Qt::ControlModifier);
            break;
        case Arrival::pasteCommand:
            QGuiApplication::clipboard()->setText(text);
            line->paste();
            break;
        case Arrival::middleClick:
            // The case needs a selection clipboard: on a platform without one it fails rather than
            // passing unseen.
            ASSERT_TRUE(QGuiApplication::clipboard()->supportsSelection());
            QGuiApplication::clipboard()->setText(text, QClipboard::Selection);
            QTest::mouseClick(line, Qt::MiddleButton, {}, end);
            break;
        // A drop is delivered as enter, move and drop, in that order. The events hold only a
        // pointer to the data, which therefore has to outlive all three.
        case Arrival::drop: {
            QMimeData data;
            data.setText(text);
            QDragEnterEvent enter(end, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(line, &enter);
            QDragMoveEvent move(end, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(line, &move);
            QDropEvent drop(end, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(line, &drop);
            break;
        }
        case Arrival::setByCode:
            b.box.set(text.toStdString());
            break;
        case Arrival::appendByCode:
            b.box.append(text.toStdString());
            break;
    }
    EXPECT_EQ(b.box.read(), a.content);
    EXPECT_EQ(line->cursorPosition(), a.caret);
}

// The caret counts characters, not bytes: pasting "点\nzz\r\nyy" at 1 keeps "点" and leaves the
// caret at 2. With "\r\n#" nothing stands before the first line break, so nothing is inserted and
// the caret stays at 1. Setting puts it at 0, appending at the end.
INSTANTIATE_TEST_SUITE_P(
    Ways, SingleLineArrival,
    ::testing::Values(ArrivingText{Arrival::pasteKey, "#\r\n", "a#b", 2},
                      ArrivingText{Arrival::pasteKey, "点\nzz\r\nyy", "a点b", 2},
                      ArrivingText{Arrival::pasteKey, "\r\n#", "ab", 1},
                      ArrivingText{Arrival::pasteCommand, "#\rzz", "a#b", 2},
                      ArrivingText{Arrival::pasteCommand, "##", "a##b", 3},
                      ArrivingText{Arrival::middleClick, "#\r\n", "ab#", 3},
                      ArrivingText{Arrival::drop, "#\nzz", "ab#", 3},
                      ArrivingText{Arrival::setByCode, "#\r\nzz", "#", 0},
                      ArrivingText{Arrival::appendByCode, "#\r\nzz", "ab#", 3}));

struct MovedText {
    const char* text;
    Qt::DropAction action;  // what the drop tells the source
    Text content;           // what the box holds afterwards, starting from "ab"
};

void PrintTo(const MovedText& m, std::ostream* out) {
    *out << "move of '" << QByteArray(m.text).toPercentEncoding().toStdString() << "'";
}

class SingleLineMoveDrop : public ::testing::TestWithParam<MovedText> {};

// A move takes out of the source what the drop says: all of it for one
// line, nothing for several lines, of which the box takes only the first.
TEST_P(SingleLineMoveDrop, NeverTakesMoreThanTheBoxReceived) {
    Box b(false, "ab", {0, 0, 200, 24});
    b.box.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&b.box));
    QLineEdit* line = b.line();
    const QPoint end(line->width() - 4, line->height() / 2);
    QMimeData data;
    data.setText(QString::fromUtf8(GetParam().text));
    // Shift asks for a move, as a drag within the program does unasked.
    const Qt::DropActions actions = Qt::MoveAction | Qt::CopyAction;
    QDragEnterEvent enter(end, actions, &data, Qt::LeftButton, Qt::ShiftModifier);
    QApplication::sendEvent(line, &enter);
    QDragMoveEvent move(end, actions, &data, Qt::LeftButton, Qt::ShiftModifier);
    QApplication::sendEvent(line, &move);
    QDropEvent drop(end, actions, &data, Qt::LeftButton, Qt::ShiftModifier);
    // Confirms that Shift made the offer a move; if a copy were proposed already, the cases that
    // expect a copy would pass without testing anything.
    ASSERT_EQ(drop.proposedAction(), Qt::MoveAction);
    QApplication::sendEvent(line, &drop);
    EXPECT_TRUE(drop.isAccepted());
    // After a move the source deletes what it gave. For "#\r\nzz" the box keeps only "#", so the
    // drop must report a copy, or "zz" would be lost on both sides.
    EXPECT_EQ(drop.dropAction(), GetParam().action);
    EXPECT_EQ(b.box.read(), GetParam().content);
}

INSTANTIATE_TEST_SUITE_P(Texts, SingleLineMoveDrop,
                         ::testing::Values(MovedText{"##", Qt::MoveAction, "ab##"},
                                           MovedText{"#\r\nzz", Qt::CopyAction, "ab#"},
                                           MovedText{"点\nzz", Qt::CopyAction, "ab点"}));

// Clicks at the same x on the line and in the two-pixel bands above and below
// it, in a box of the form's height and in a taller one.
TEST(SingleLineEditBox, AClickInTheBandsAboveAndBelowTheLineLeavesTheCaret) {
    for (const int height : {24, 40}) {
        Box b(false, "12345678", {0, 0, 200, height});
        b.box.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&b.box));
        auto* editor = qobject_cast<SingleLineEditor*>(b.box.editor());
        ASSERT_TRUE(editor);
        const QRect line = editor->textLine();
        ASSERT_EQ(line.height(), editor->fontMetrics().height());
        // The x just behind the fourth digit, so a click that counts puts the caret at 4 and
        // cannot be mistaken for the reset to 0.
        const int x = line.left() + editor->fontMetrics().horizontalAdvance("1234");
        // QRect::bottom() is the last row inside the rectangle, so bottom() + 1 is the first row
        // below the line.
        for (const int y : {line.top() - 2, line.top() - 1, line.bottom() + 1, line.bottom() + 2}) {
            editor->setCursorPosition(0);
            QTest::mouseClick(editor, Qt::LeftButton, {}, {x, y});
            EXPECT_EQ(editor->cursorPosition(), 0) << "height " << height << ", click at y " << y;
            // A double-click on the line would select the digits as a word; in the bands it must
            // select nothing.
            QTest::mouseDClick(editor, Qt::LeftButton, {}, {x, y});
            EXPECT_FALSE(editor->hasSelectedText()) << "height " << height << ", double-click at y " << y;
        }
        // The first and last rows still belong to the line, which pins the border between line and
        // band to the pixel.
        for (const int y : {line.top(), line.bottom()}) {
            editor->setCursorPosition(0);
            QTest::mouseClick(editor, Qt::LeftButton, {}, {x, y});
            EXPECT_EQ(editor->cursorPosition(), 4) << "height " << height << ", click at y " << y;
        }
    }
}

// The bands are plain background: every pixel of the text lies on the line.
TEST(SingleLineEditBox, TheTextIsPaintedOnItsLineOnly) {
    for (const int height : {24, 30, 31}) {
        Box b(false, "Wg吴|", {0, 0, 100, height});
        b.box.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&b.box));
        auto* editor = qobject_cast<SingleLineEditor*>(b.box.editor());
        const QRect line = editor->textLine();
        const QImage image = editor->grab().toImage();
        const int frame = 2;
        int textPixels = 0;
        // Skips the two rows of the box's edge at the top and bottom, which are not white and
        // would count as text.
        for (int y = frame; y < height - frame; ++y)
            for (int x = line.left(); x <= line.right(); ++x) {
                if (image.pixelColor(x, y) == QColor(Qt::white)) continue;
                ++textPixels;
                EXPECT_TRUE(y >= line.top() && y <= line.bottom()) << "height " << height << ": text at y " << y;
            }
        // Without this the test would also pass for a box that painted no text at all.
        EXPECT_GT(textPixels, 0);
    }
}

TEST(SingleLineEditBox, ALowBoxGrowsToOneLineOfItsFontPlusTheEdges) {
    const EditBoxSettings settings = boxSettings(false);
    const QFont font = controlFont(settings.font);
    const int least = singleLineBoxHeight(font);
    // "吴" comes from a CJK face, whose line is at least as high as the default face's.
    EXPECT_GE(least, QFontMetrics(font).height() + 4);

    QWidget window;
    EditBox low(settings, {5, 6, 80, 10}, &window);
    // Only the height changes: the box grows downwards from the same corner and keeps its width.
    EXPECT_EQ(low.geometry(), QRect(5, 6, 80, least));
    EditBox tall(settings, {5, 6, 80, least + 7}, &window);
    EXPECT_EQ(tall.height(), least + 7);
    // Multi-line boxes keep their height.
    EditBox multi(boxSettings(true), {5, 6, 80, 10}, &window);
    EXPECT_EQ(multi.height(), 10);
}

TEST(EditBox, TextIsBlackOnWhiteInTheSixteenPixelFont) {
    Box b(true, "x");
    const QPalette palette = b.box.editor()->palette();
    EXPECT_EQ(palette.color(QPalette::Active, QPalette::Text), QColor(Qt::black));
    EXPECT_EQ(palette.color(QPalette::Active, QPalette::Base), QColor(Qt::white));
    EXPECT_EQ(b.box.editor()->font().pixelSize(), 16);
}

// Counts the pixels of the box drawn in the colour of a shown selection.
int selectionPixels(QWidget& widget) {
    const QColor highlight = widget.palette().color(QPalette::Active, QPalette::Highlight);
    const QImage image = widget.grab().toImage();
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) == highlight) ++count;
    return count;
}

TEST(EditBox, TheSelectionShowsOnlyWhileTheBoxHasTheFocus) {
    Box b(true, "selected text");
    b.box.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&b.box));
    b.lines()->selectAll();
    b.box.clearFocus();
    EXPECT_EQ(selectionPixels(*b.box.editor()), 0);

    // A widget gets the keyboard focus only in an active window, so activation has to come first
    // and be waited for.
    b.box.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&b.box));
    b.box.setFocus();
    // The focus was given to the box but has to arrive at the editor inside it.
    ASSERT_TRUE(b.box.editor()->hasFocus());
    // Nothing was selected anew, so this also shows that the selection outlasted the time without
    // focus and was merely not drawn.
    EXPECT_GT(selectionPixels(*b.box.editor()), 0);
}

}  // namespace
}  // namespace punctavo
