// The draw button in the window loaded from the form: the art it puts into
// the output box, the font the chooser hands to the panel, and a long run
// cancelled from its progress indicator.
#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QScreen>
#include <QTextBlock>
#include <QTimer>
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <ostream>

#include <unistd.h>

#include "engine/cp936.h"
#include "test_support.h"
#include "tests/support/composer_doubles.h"
#include "ui/controls/colours.h"
#include "ui/controls/draw_panel_widget.h"
#include "ui/font_chooser/font_chooser_dialog.h"
#include "ui/font_chooser/panel_preview.h"
#include "ui/controls/window_fonts.h"

namespace punctavo {
namespace {

using test::showWindow;
using test::StringSink;
using test::Typed;
using test::TypedInputs;

// The drawing panel's font as the form stores it.
PanelFont formPanelFont() {
    // The font is read from the form itself, so the expected art follows the form when its font
    // changes. A record of another kind, or one without a font, makes std::get or value() throw
    // and fails the test.
    const FormRecord& panel = punctavoForm().records[test::formNumber(punctavoForm(), names::drawPanel)];
    return std::get<DrawPanelSettings>(panel.settings).font.value();
}

// The art of the composer alone, on an off-screen panel-sized surface in `font`.
Text composedArt(const Typed& typed, const PanelFont& font = formPanelFont()) {
    // Uses the window's own font library and face colour, so that a difference in the art can only
    // come from the way the window runs the composer or fills its box.
    DrawSurface surface(DrawSurface::kPanelWidth, DrawSurface::kPanelHeight, kButtonFaceColour, kBlack,
                        buttonFaceColour, windowFonts().build(font));
    TypedInputs inputs(typed);
    StringSink sink;
    // Constructing the temporary does the whole run; the sink holds the finished art on the next
    // line.
    DotMatrixComposer(surface, inputs, sink);
    return sink.art;
}

// Sets all five boxes, so a field left out of a Typed writes its default over whatever an earlier
// draw left in the window. The text goes in through set() and not as key presses.
void type(MainWindow& window, const Typed& typed) {
    window.controlAs<EditBox>(names::textBox)->set(typed.text);
    window.controlAs<EditBox>(names::rowsBox)->set(typed.rows);
    window.controlAs<EditBox>(names::columnsBox)->set(typed.columns);
    window.controlAs<EditBox>(names::inkBox)->set(typed.ink);
    window.controlAs<EditBox>(names::backgroundBox)->set(typed.background);
}

void click(MainWindow& window, std::string_view button) { QTest::mouseClick(window.control(button), Qt::LeftButton); }

// The click is handled before mouseClick returns, and the draw finishes within it, so the output
// box can be read straight away even after a long run.
Text drawn(MainWindow& window, const Typed& typed) {
    type(window, typed);
    click(window, names::drawButton);
    return window.controlAs<EditBox>(names::outputBox)->read();
}

Text repeated(const Text& piece, int times) {
    Text whole;
    for (int i = 0; i < times; ++i) whole += piece;
    return whole;
}

struct ExpectedArt {
    Typed typed;
    Text art;
};

// Names a case by its inputs alone; the expected art would flood the test's output.
void PrintTo(const ExpectedArt& e, std::ostream* os) { PrintTo(e.typed, os); }

class DrawWindowArtTest : public ::testing::TestWithParam<ExpectedArt> {};

TEST_P(DrawWindowArtTest, TheOutputBoxHoldsTheArt) {
    const auto window = showWindow();
    ASSERT_TRUE(window);
    EXPECT_EQ(drawn(*window, GetParam().typed), GetParam().art);
}

// The default case has 30 rows of 50 cells, each two spaces wide, which gives 100 spaces and a
// line break per row. With 0 columns, the 3 rows shrink to their line breaks.
INSTANTIATE_TEST_SUITE_P(
    FormDefaults, DrawWindowArtTest,
    ::testing::Values(ExpectedArt{{}, repeated(Text(100, ' ') + "\r\n", 30)},
                      ExpectedArt{{"Ab", "3", "0"}, "\r\n\r\n\r\n"}, ExpectedArt{{"Ab", "", "50"}, ""},
                      ExpectedArt{{"", "2", "3", "**", ""}, "\r\n\r\n"}));

// Nothing is typed here, so the form's own initial box contents are what is drawn: 30 rows of 50 *
// 2 + 2 bytes make 3060.
TEST(DrawWindow, TheDefaultArtIs3060Bytes) {
    const auto window = showWindow();
    ASSERT_TRUE(window);
    click(*window, names::drawButton);
    EXPECT_EQ(window->controlAs<EditBox>(names::outputBox)->read().size(), 3060u);
}

// The box's content read back as code page 936 is the composer's art byte for byte.
class DrawWindowComposerTest : public ::testing::TestWithParam<Typed> {};

TEST_P(DrawWindowComposerTest, TheBoxHoldsExactlyWhatTheComposerMakes) {
    const auto window = showWindow();
    ASSERT_TRUE(window);
    const Text art = composedArt(GetParam());
    // Without ink both sides would be plain background, and a window that drew no text would still
    // match.
    ASSERT_NE(art.find(GetParam().ink), Text::npos) << "the text draws no ink";
    EXPECT_EQ(drawn(*window, GetParam()), art);
}

// The rows and columns go to both sides as typed, so inputs such as 12.9 and full-width digits
// must be read alike by the window and the composer alone. The symbols include ones outside ASCII.
INSTANTIATE_TEST_SUITE_P(
    Texts, DrawWindowComposerTest,
    ::testing::Values(Typed{"点阵 Ab", "30", "50", "■", "□"},
                      Typed{"点阵\r\nAb", "40", "60", "#", "."},
                      Typed{"Ab", "12.9", "５０", "**", "  "},
                      Typed{"WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW", "80", "300", "@", "-"}));

// The second art has fewer and shorter rows and other symbols, so anything left over from the
// first would show in the comparison.
TEST(DrawWindow, TwoDrawsInARowLeaveOnlyTheSecondArt) {
    const auto window = showWindow();
    ASSERT_TRUE(window);
    const Typed first{"Ab", "30", "50"};
    const Typed second{"点", "20", "40", "#", "."};
    ASSERT_EQ(drawn(*window, first), composedArt(first));
    EXPECT_EQ(drawn(*window, second), composedArt(second));
}

// A symbol copied with its line end, as from a terminal or a web page, draws
// like the symbol typed alone.
TEST(DrawWindow, APastedSymbolWithItsLineEndDrawsLikeTheTypedSymbol) {
    const auto window = showWindow();
    ASSERT_TRUE(window);
    const Typed typed{"Ab", "12", "50", "#", " "};
    const Text typedArt = drawn(*window, typed);
    // Makes sure the reference art holds the symbol at all; otherwise the last comparison would
    // say nothing about the ink.
    ASSERT_NE(typedArt.find('#'), Text::npos);

    // Puts another symbol in the box first, so that only a paste that really replaces it can give
    // the expected result.
    window->controls().inkBox->set("**");
    QWidget* ink = test::editorOf(*window, names::inkBox);
    ink->setFocus();
    QGuiApplication::clipboard()->setText(QStringLiteral("#\r\n"));
    // Ctrl+A selects the old symbol, and the paste then replaces it; the line end must be gone by
    // the time the box is read.
    QTest::keyClick(ink, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(ink, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(window->controls().inkBox->read(), "#");
    click(*window, names::drawButton);
    EXPECT_EQ(window->controls().outputBox->read(), typedArt);
}

TEST(DrawWindow, AfterATallDrawTheLastRowAndTheCaretAreInView) {
    const auto window = showWindow();
    ASSERT_TRUE(window);
    const Text art = drawn(*window, Typed{"Ab", "100", "50"});
    // 100 rows of 50 two-byte cells and a two-byte line break.
    ASSERT_EQ(art.size(), 100u * 102);
    auto* output = qobject_cast<QPlainTextEdit*>(test::editorOf(*window, names::outputBox));
    const QRect view = output->viewport()->rect();
    // Blocks count from 0, so 99 is the hundredth row. The art ends with a line break, which
    // leaves an empty block after it, and that is where the caret stands.
    const QTextCursor lastRow(output->document()->findBlockByNumber(99));
    EXPECT_TRUE(view.contains(output->cursorRect(lastRow))) << "last row at " << output->cursorRect(lastRow).y();
    EXPECT_TRUE(output->textCursor().atEnd());
    EXPECT_TRUE(view.contains(output->cursorRect())) << "caret at " << output->cursorRect().y();
}

// A click on the panel after the draw asks for a repaint of the panel; the
// repaint empties the panel's surface, the next draw writes the text again.
TEST(DrawWindow, ARepaintOfThePanelEmptiesItAndTheNextDrawIsUnchanged) {
    const auto window = showWindow();
    ASSERT_TRUE(window);
    const Typed typed{"Ab"};
    const Text art = drawn(*window, typed);
    // Refers to the live surface of the window's panel, so each later count sees its pixels as
    // they are at that moment.
    DrawSurface& surface = window->controlAs<DrawPanelWidget>(names::drawPanel)->panel().surface();
    const Colour face = buttonFaceColour();
    auto inkPixels = [&surface] {
        int count = 0;
        for (int y = 0; y < surface.height(); ++y)
            for (int x = 0; x < surface.width(); ++x) count += surface.readPixel(x, y) == kBlack;
        return count;
    };
    // The draw must have left ink, or the count of 0 after the repaint would prove nothing.
    ASSERT_GT(inkPixels(), 0);

    // update() only queues the repaint; processEvents() carries it out.
    window->control(names::drawPanel)->update();
    QCoreApplication::processEvents();
    EXPECT_EQ(inkPixels(), 0);
    EXPECT_EQ(surface.readPixel(3, 1), face);

    EXPECT_EQ(drawn(*window, typed), art);
}

// Runs `act` on the modal dialog of type D once it is up; a dialog still open
// afterwards is closed, so that a failing test does not hang.
template <typename D>
void whenModal(std::function<void(D&)> act) {
    // Has to be called before the click that opens the dialog, because that click does not return
    // until the dialog closes. The timer fires inside the dialog's own event loop. The function is
    // captured by copy since whenModal has returned by then; locals that a caller captures by
    // reference live on, as the caller is still waiting in its click.
    QTimer::singleShot(0, [act] {
        auto* dialog = qobject_cast<D*>(QApplication::activeModalWidget());
        if (dialog == nullptr) {
            ADD_FAILURE() << "no modal dialog";
            return;
        }
        act(*dialog);
        if (dialog->isVisible()) {
            ADD_FAILURE() << "dialog left open";
            dialog->reject();
        }
    });
}

template <class Widget>
Widget* child(QWidget& dialog, const char* name) {
    // Looks a chooser widget up by object name and type together; a mismatch in either gives null
    // and is reported with the name.
    auto* widget = dialog.findChild<Widget*>(QString::fromLatin1(name));
    EXPECT_NE(widget, nullptr) << name;
    return widget;
}

void pickFace(FontChooserDialog& dialog, const QString& face) {
    auto* list = child<QListWidget>(dialog, FontChooserDialog::kFaceList);
    const QList<QListWidgetItem*> found = list->findItems(face, Qt::MatchExactly);
    ASSERT_FALSE(found.isEmpty()) << face.toStdString();
    // The rectangle of an item scrolled out of view lies outside the viewport, where a click would
    // miss it.
    list->scrollToItem(found.first());
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(found.first()).center());
}

void typeSize(FontChooserDialog& dialog, const QString& points) {
    auto* field = child<QLineEdit>(dialog, FontChooserDialog::kSizeField);
    field->setFocus();
    // With the old size selected, the typed digits replace it and are not added to it.
    field->selectAll();
    QTest::keyClicks(field, points);
}

void press(FontChooserDialog& dialog, const char* button) {
    QTest::mouseClick(child<QPushButton>(dialog, button), Qt::LeftButton);
}

TEST(DrawWindow, DrawsInTheConfirmedFontAndKeepsItAfterACancel) {
    const auto window = showWindow();
    ASSERT_TRUE(window);
    const Typed typed{"Ab", "30", "80"};
    const Text before = drawn(*window, typed);

    // Set up before the font button is clicked, as the click blocks until the chooser is closed.
    whenModal<FontChooserDialog>([](FontChooserDialog& dialog) {
        pickFace(dialog, QStringLiteral("DejaVu Sans"));
        typeSize(dialog, QStringLiteral("20"));
        press(dialog, FontChooserDialog::kOkButton);
    });
    click(*window, names::fontButton);

    // A size in points becomes a height in pixels through the screen's vertical resolution, so the
    // expected font is built with the resolution of the screen the window is on.
    const int dpiY = qRound(window->screen()->logicalDotsPerInchY());
    // The expected font starts from the form's font and changes only the face, the size and the
    // four style attributes, here all switched off. The other fields must come through the chooser
    // unchanged.
    PanelFont chosen = formPanelFont();
    chosen = withName(withUnderline(withStrikeout(withItalic(withBold(chosen, false), false), false), false),
                      {"DejaVu Sans"});
    chosen = withSize(chosen, 20, dpiY);
    const Text after = drawn(*window, typed);
    // Shows that the choice had an effect; the comparison with the composer then shows that it was
    // the right one.
    EXPECT_NE(after, before);
    EXPECT_EQ(after, composedArt(typed, chosen));

    // Makes a different choice and cancels it. The next draw must match the confirmed font, not
    // the form's and not this one.
    whenModal<FontChooserDialog>([](FontChooserDialog& dialog) {
        pickFace(dialog, QStringLiteral("DejaVu Serif"));
        typeSize(dialog, QStringLiteral("30"));
        press(dialog, FontChooserDialog::kCancelButton);
    });
    click(*window, names::fontButton);
    EXPECT_EQ(drawn(*window, typed), after);
}

struct SampledChoice {
    QString face;   // empty: left as it is
    // Row in the style list, clicked in every case, even when the face and the size are left
    // alone.
    int styleRow;
    QString size;   // empty: left as it is
};

void PrintTo(const SampledChoice& c, std::ostream* os) {
    *os << "face '" << c.face.toStdString() << "', style " << c.styleRow << ", size '" << c.size.toStdString() << "'";
}

// Images in different formats can compare unequal though they look the same, so both sides are
// brought to one format without alpha.
QImage rgb(const QImage& image) { return image.convertToFormat(QImage::Format_RGB32); }

class DrawWindowSampleTest : public ::testing::TestWithParam<SampledChoice> {};

// The chooser's sample at the moment of 确定 is, pixel for pixel, what the
// panel shows after the next draw of the sample's text.
TEST_P(DrawWindowSampleTest, TheConfirmedSampleIsThePanelAfterTheNextDraw) {
    const auto window = showWindow();
    ASSERT_TRUE(window);
    const SampledChoice& c = GetParam();
    QImage sample;
    whenModal<FontChooserDialog>([&](FontChooserDialog& dialog) {
        if (!c.face.isEmpty()) pickFace(dialog, c.face);
        auto* styles = child<QListWidget>(dialog, FontChooserDialog::kStyleList);
        QTest::mouseClick(styles->viewport(), Qt::LeftButton, {}, styles->visualItemRect(styles->item(c.styleRow)).center());
        if (!c.size.isEmpty()) typeSize(dialog, c.size);
        // Taken after the last change and before the press that closes the chooser, so it is the
        // sample the user confirms.
        sample = child<QLabel>(dialog, FontChooserDialog::kSample)->pixmap().toImage();
        press(dialog, FontChooserDialog::kOkButton);
    });
    click(*window, names::fontButton);
    ASSERT_FALSE(sample.isNull());

    // Only the panel matters here, so one row and one column keep the art small; the text is still
    // written to the panel in full.
    drawn(*window, Typed{kSampleText, "1", "1"});
    const DrawSurface& panel = window->controls().drawPanel->panel().surface();
    const QImage shown = rgb(surfaceImage(panel));
    ASSERT_EQ(sample.size(), shown.size());
    EXPECT_EQ(rgb(sample), shown);
    // Two blank images would be equal as well, so the black pixels are counted to show that text
    // was drawn.
    int ink = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x) ink += shown.pixel(x, y) == qRgb(0, 0, 0);
    EXPECT_GT(ink, 0) << "the sample draws no ink";
}

INSTANTIATE_TEST_SUITE_P(Choices, DrawWindowSampleTest,
                         ::testing::Values(SampledChoice{QStringLiteral("DejaVu Serif"), 2, QStringLiteral("20")},
                                           SampledChoice{QString(), 0, QString()},
                                           SampledChoice{QStringLiteral("文泉驿正黑"), 1, QStringLiteral("10.5")}));

TEST(DrawWindow, TheChooserIsModalOverTheWindowAndEscClosesOnlyTheChooser) {
    const auto window = showWindow();
    ASSERT_TRUE(window);
    const Text before = drawn(*window, Typed{"Ab"});
    // Set inside the dialog callback and checked at the end, so the test cannot pass without the
    // chooser having opened.
    bool seen = false;
    whenModal<FontChooserDialog>([&](FontChooserDialog& dialog) {
        seen = true;
        EXPECT_EQ(dialog.parentWidget(), window.get());
        EXPECT_TRUE(dialog.isModal());
        // A key that still reaches the window while the chooser is up does nothing there.
        QTest::keyClick(window->control(names::fontButton), Qt::Key_Escape);
        EXPECT_TRUE(window->isVisible());
        EXPECT_TRUE(dialog.isVisible());

        // Once the chooser has the keyboard focus, Esc there closes it.
        ASSERT_TRUE(QTest::qWaitFor([&dialog] {
            return QApplication::focusWidget() && QApplication::focusWidget()->window() == &dialog;
        }));
        // Sent to the focused widget and not to the dialog, as a real key press would be.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        EXPECT_FALSE(dialog.isVisible());
    });
    // Opened from the keyboard, with the focus on the font button, so that the return of the focus
    // to that button can be checked after the chooser closes.
    window->control(names::fontButton)->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    EXPECT_TRUE(seen);
    EXPECT_TRUE(window->isVisible());
    // The window system reports the activation some time after the chooser has closed, so the
    // focus is looked at only once it has arrived.
    EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
    EXPECT_EQ(test::focusedControl(*window), names::fontButton);
    // Esc leaves the font as it was, so the same text gives the same art.
    EXPECT_EQ(drawn(*window, Typed{"Ab"}), before);
}

// Counts the line breaks of an art and checks that every line is whole.
int wholeLines(const Text& art, std::size_t lineBytes) {
    // lineBytes includes the line break. An art of 8004 bytes with lines of 4002 gives 2 when
    // bytes 4000 and 8002 each start a line break, and -1 when one of them does not; an empty art
    // gives 0.
    int lines = 0;
    for (std::size_t at = 0; at < art.size(); at += lineBytes, ++lines)
        if (art.compare(at + lineBytes - 2, 2, "\r\n") != 0) return -1;
    return lines;
}

TEST(DrawWindow, CancellingALongRunKeepsTheWholeRowsFinished) {
    const auto window = showWindow();
    ASSERT_TRUE(window);
    bool cancelled = false;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QProgressDialog* progress = test::shownProgressIndicator();
        // Waits until the indicator reports two finished rows, so that there is something to keep
        // when the run is cancelled.
        if (progress == nullptr || progress->value() < 2) return;
        // Stopped before the click, so that events handled during the click cannot bring the timer
        // back here for a second one.
        poll.stop();
        cancelled = true;
        QTest::mouseClick(progress->findChild<QPushButton*>(), Qt::LeftButton);
    });
    // Started before the draw, which returns only when the run is over; the timer gets its turns
    // from the events the run lets through.
    poll.start(10);

    const Typed typed{"Ab", "2147483647", "2000"};
    const Text art = drawn(*window, typed);
    EXPECT_TRUE(cancelled);
    EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
    // 2000 columns of two bytes and a line break make 4002 bytes.
    const int lines = wholeLines(art, 4002);
    ASSERT_GE(lines, 2);
    Typed finished = typed;
    // How far the run gets depends on the machine, so the expected art is composed for the number
    // of rows actually found.
    finished.rows = std::to_string(lines);
    EXPECT_EQ(art, composedArt(finished));
}

}  // namespace
}  // namespace punctavo

namespace punctavo {
namespace {

// Resident memory of this process in KiB.
long residentKiB() {
    std::ifstream statm("/proc/self/statm");
    long size = 0, resident = 0;
    statm >> size >> resident;
    // The first two numbers in statm are the total and the resident size, counted in pages. With
    // pages of 4096 bytes, 1000 resident pages are 4000 KiB.
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

TEST(DrawWindowResources, AThousandDrawsInARowDoNotGrowMemory) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "AddressSanitizer keeps freed memory in quarantine, so resident memory grows by design";
#endif
    const auto window = showWindow();
    ASSERT_TRUE(window);
    type(*window, Typed{"点阵 Ab", "30", "50"});
    // Warm up first: fonts, glyph caches and allocator pools fill once.
    for (int i = 0; i < 50; ++i) click(*window, names::drawButton);
    const long before = residentKiB();
    for (int i = 0; i < 1000; ++i) click(*window, names::drawButton);
    // Resident memory moves a little by itself, so 4 MiB are allowed in all, about 4 KiB for each
    // draw.
    EXPECT_LT(residentKiB() - before, 4 * 1024) << "KiB grown over 1,000 draws";
    // The box still holds one art of 30 rows, so the draws replaced its content and did not pile
    // up.
    EXPECT_EQ(window->controlAs<EditBox>(names::outputBox)->read().size(), 30u * 102);
}

// The largest texts a box takes: they draw clipped to the panel like any other.
class DrawWindowLargeTextTest : public ::testing::TestWithParam<Text> {};

TEST_P(DrawWindowLargeTextTest, DrawsClippedToThePanel) {
    const auto window = showWindow();
    ASSERT_TRUE(window);
    const Typed typed{GetParam(), "30", "50"};
    const Text art = drawn(*window, typed);
    EXPECT_EQ(art, composedArt(typed));
    // The start of the text lies within the panel however long the rest is, so some ink must show;
    // two blank arts would match as well.
    EXPECT_NE(art.find("**"), Text::npos);
}

// The piece takes 8 bytes in UTF-8, 3 for each Chinese character and 1 for each letter. With its
// line break that is 10 * 104,858 = 1,048,580 bytes, and without it 8 * 131,072 = 1,048,576. One
// text runs far past the bottom of the panel, the other far past its right edge.
INSTANTIATE_TEST_SUITE_P(
    OneMegabyte, DrawWindowLargeTextTest,
    ::testing::Values(repeated(Text("点阵Ab") + "\r\n", 104'858),  // 1 MiB in 104,858 lines
                      repeated("点阵Ab", 131'072)));                 // 1 MiB on one line

}  // namespace
}  // namespace punctavo
