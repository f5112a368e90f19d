// The font dialog as real widgets: what it lists and preselects, and driving
// it with mouse and keyboard while it runs modal.
#include "ui/font_chooser/font_chooser_dialog.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeySequence>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>

#include "engine/cp936.h"
#include "engine/text_renderer.h"
#include "tests/ui/font_chooser_test_support.h"
#include "ui/font_chooser/choose_drawing_font.h"
#include "ui/font_chooser/common_dlg.h"
#include "ui/controls/window_fonts.h"

namespace punctavo {
namespace {

// Drives the real FontChooserDialog through its child widgets, which are looked up by object name.
// Most tests build the dialog directly from a FontChoice and a resolution, act on its lists and
// fields, and read the result from choice(), which reflects the current state without a
// confirmation. The last two go through CommonDlg and ChooseDrawingFont, where opening blocks in a
// modal loop; whenDialogIsUp() has to be called before that, so that its queued action runs inside
// the loop and ends it. Heights are negative pixels, points x dpi / 72 rounded, so 10.5 pt at 96
// dpi is -14.
constexpr Colour kRed = 0x0000FF;
const QString kDejaVu = QStringLiteral("DejaVu Sans");

// Matches both the widget type and the object name. EXPECT is used because the ASSERT macros
// return without a value and so cannot stand in a function that returns a pointer.
template <class Widget>
Widget* child(QWidget& dialog, const char* name) {
    auto* widget = dialog.findChild<Widget*>(QString::fromLatin1(name));
    EXPECT_NE(widget, nullptr) << name;
    return widget;
}

QListWidget* faceList(QWidget& d) { return child<QListWidget>(d, FontChooserDialog::kFaceList); }
QListWidget* styleList(QWidget& d) { return child<QListWidget>(d, FontChooserDialog::kStyleList); }
QListWidget* sizeList(QWidget& d) { return child<QListWidget>(d, FontChooserDialog::kSizeList); }
QLineEdit* sizeField(QWidget& d) { return child<QLineEdit>(d, FontChooserDialog::kSizeField); }
QCheckBox* strikeoutBox(QWidget& d) {
    return child<QCheckBox>(d, FontChooserDialog::kStrikeoutBox);
}
QCheckBox* underlineBox(QWidget& d) {
    return child<QCheckBox>(d, FontChooserDialog::kUnderlineBox);
}
QComboBox* colourCombo(QWidget& d) { return child<QComboBox>(d, FontChooserDialog::kColourCombo); }

// Reads the selection and not the current item, because a list can have a current row with nothing
// selected. No selection gives an empty string, which the tests compare with directly.
QString selectedText(QListWidget* list) {
    const QList<QListWidgetItem*> selected = list->selectedItems();
    return selected.isEmpty() ? QString() : selected.first()->text();
}

// A failed ASSERT leaves this helper only, and the calling test carries on.
void clickItem(QListWidget* list, const QString& text) {
    const QList<QListWidgetItem*> found = list->findItems(text, Qt::MatchExactly);
    ASSERT_FALSE(found.isEmpty()) << text.toStdString();
    // The click position is relative to the viewport, and an item scrolled out of view has its
    // centre outside it, so the item is brought into view first.
    list->scrollToItem(found.first());
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(found.first()).center());
}

// Clears the field and then sends one key per character, so the dialog sees each stage on the way:
// typing 10.5 passes through 1, 10 and \"10.\" before the final text.
void typeSize(QWidget& dialog, const QString& points) {
    QLineEdit* field = sizeField(dialog);
    field->setFocus();
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Delete);
    QTest::keyClicks(field, points);
}

// Space flips the box, so the result depends on the state the dialog opened with.
void toggle(QCheckBox* box) {
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Space);
}

// Arrow keys walk the colour list as a user would, without the custom entry.
void pickColour(QWidget& dialog, Colour colour) {
    QComboBox* combo = colourCombo(dialog);
    combo->setFocus();
    QTest::keyClick(combo, Qt::Key_Home);
    // Home has put the combo on its first entry, and each Down moves one further. The count bounds
    // the walk, so a colour that is not listed ends in the assertion below and not in an endless
    // loop.
    for (int i = 0; i < combo->count() && combo->currentData().value<Colour>() != colour; ++i)
        QTest::keyClick(combo, Qt::Key_Down);
    ASSERT_EQ(combo->currentData().value<Colour>(), colour);
}

// Runs `act` on the font dialog once it is up and modal. A dialog that is
// still open after `act` is closed, so a failing test never hangs.
void whenDialogIsUp(QWidget* owner, std::function<void(FontChooserDialog&)> act) {
    // A zero timer fires as soon as an event loop runs, which here is the loop of the modal dialog
    // opened afterwards. Owner and action are captured by copy because this function has returned
    // by then.
    QTimer::singleShot(0, [owner, act] {
        auto* dialog = qobject_cast<FontChooserDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr) {
            ADD_FAILURE() << "no modal font dialog";
            return;
        }
        EXPECT_EQ(dialog->parentWidget(), owner);
        EXPECT_TRUE(dialog->isModal());
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("字体"));
        act(*dialog);
        // A click on OK or Cancel has hidden the dialog by now. If it is still visible, reject()
        // ends the modal loop, so the blocked open() returns and the test can finish as a failure.
        if (dialog->isVisible()) {
            ADD_FAILURE() << "dialog left open";
            dialog->reject();
        }
    });
}

// Builds a start request from a UTF-8 face name, which is stored as CP936, and a height in pixels.
// One value sets both strikeout and underline; a test that needs them to differ changes one
// afterwards.
FontChoice request(const QString& face, std::int32_t height, std::int32_t weight,
                   std::uint8_t italic, std::uint8_t effects, Colour colour) {
    FontChoice start{blankFontRequest(), colour};
    start.font.setFaceName(utf8ToCp936(face.toStdString()));
    start.font.height = height;
    start.font.weight = weight;
    start.font.italic = italic;
    start.font.strikeout = effects;
    start.font.underline = effects;
    return start;
}

QStringList listed(QListWidget* list) {
    QStringList texts;
    for (int row = 0; row < list->count(); ++row) texts.append(list->item(row)->text());
    return texts;
}

// Every listed name fits the face-name field and is a name the engine draws
// a face of; Qt's own aliases, which would preview one face and draw another,
// are not listed.
TEST(FontChooserDialogTest, ListsOnlyFacesTheEngineDrawsUnderTheListedName) {
    FontChooserDialog dialog(FontChoice{blankFontRequest()}, 96);
    const QStringList faces = listed(faceList(dialog));
    // Also makes sure that the list is not empty, as the loop below would then check nothing.
    ASSERT_TRUE(faces.contains(kDejaVu));
    for (const QString& face : faces) {
        EXPECT_TRUE(faceNameFits(face.toStdString())) << face.toStdString();
        EXPECT_TRUE(windowFonts().knowsFamily(face.toStdString())) << face.toStdString();
    }
    for (const char* alias : {"Sans Serif", "Serif", "Monospace", "Sans", "Mono"})
        EXPECT_FALSE(faces.contains(QString::fromLatin1(alias), Qt::CaseInsensitive)) << alias;
}

// CJK faces stand under their simplified Chinese names, the Song face under
// 宋体; their English names are kept for typing.
TEST(FontChooserDialogTest, ListsCjkFacesUnderTheirChineseNames) {
    FontChooserDialog dialog(FontChoice{blankFontRequest()}, 96);
    QListWidget* faces = faceList(dialog);
    const std::pair<QString, QString> named[] = {{QStringLiteral("文泉驿正黑"), QStringLiteral("WenQuanYi Zen Hei")},
                                                 {QStringLiteral("宋体"), QStringLiteral("AR PL UMing CN")}};
    for (const auto& [chinese, english] : named) {
        const QList<QListWidgetItem*> found = faces->findItems(chinese, Qt::MatchExactly);
        // Exactly one entry per face: the Chinese name is the visible text, and the English one is
        // kept in the item's user data and must not appear as an entry of its own.
        ASSERT_EQ(found.size(), 1) << chinese.toStdString();
        EXPECT_EQ(found.first()->data(Qt::UserRole).toString(), english);
        EXPECT_TRUE(faces->findItems(english, Qt::MatchExactly).isEmpty()) << english.toStdString();
    }
}

// The panel's default face heads the list; the others follow by name.
TEST(FontChooserDialogTest, ListsTheSongFaceFirstAndTheOthersInOrder) {
    FontChooserDialog dialog(FontChoice{blankFontRequest()}, 96);
    QStringList faces = listed(faceList(dialog));
    ASSERT_FALSE(faces.isEmpty());
    // The Song face is taken off before the order is checked, since its place at the top breaks
    // the sorting. The rest is compared by character code, which puts names in Latin letters
    // before Chinese ones.
    EXPECT_EQ(faces.takeFirst(), QStringLiteral("宋体"));
    EXPECT_TRUE(std::is_sorted(faces.begin(), faces.end()));
}

TEST(FontChooserDialogTest, OffersTheFourStylesTheArtCanHave) {
    FontChooserDialog dialog(request(kDejaVu, -16, 400, 0, 0, kBlack), 96);
    EXPECT_EQ(listed(styleList(dialog)), QStringList({"常规", "倾斜", "粗体", "粗偏斜体"}));
    // Weight and italic for rows 0 to 3: regular, italic, bold, bold italic. Regular answers 400
    // and not 0.
    const std::pair<std::int32_t, std::uint8_t> answers[] = {{400, 0}, {400, 1}, {700, 0}, {700, 1}};
    for (int row = 0; row < 4; ++row) {
        styleList(dialog)->setCurrentRow(row);
        EXPECT_EQ(dialog.choice().font.weight, answers[row].first) << row;
        EXPECT_EQ(dialog.choice().font.italic, answers[row].second) << row;
    }
}

// A size needs a leading digit and may have one decimal after a point or a comma; full-width
// digits count as digits, and a trailing point is accepted. The range is 0 to 1638 inclusive, so
// 1638.1 is refused although its form is valid. The number with eleven digits does not fit 32 bits
// and must give no value, not a wrapped one.
TEST(FontChooserDialogTest, ParsesSizesWithAPointOrACommaAndOneDecimal) {
    const std::pair<const char*, std::optional<double>> cases[] = {
        {"12", 12.0},  {"10.5", 10.5},     {"1,5", 1.5},       {"１２", 12.0}, {"8.", 8.0},
        {"0", 0.0},    {"1638", 1638.0},   {"1638.1", std::nullopt}, {"1639", std::nullopt},
        {"", std::nullopt}, {".5", std::nullopt}, {"1.25", std::nullopt}, {"1.2.3", std::nullopt},
        {"1,5,", std::nullopt}, {"12pt", std::nullopt}, {"-3", std::nullopt}, {"1 2", std::nullopt},
        {"99999999999", std::nullopt}};
    for (const auto& [text, points] : cases) EXPECT_EQ(parsePoints(QString::fromUtf8(text)), points) << text;
}

// What the sample is drawn from for a typed size is what confirming hands over.
TEST(FontChooserDialogTest, OneReadingOfTheSizeForSampleAndAnswer) {
    std::vector<std::int32_t> sampled;
    // The third argument is called for each new sample; recording the height it is given shows
    // which size the sample is drawn from.
    FontChooserDialog dialog(FontChoice{blankFontRequest()}, 96, [&sampled](const FontChoice& choice) {
        sampled.push_back(choice.font.height);
        return QImage();
    });
    for (const char* typed : {"1,5", "10.5", "２０"}) {
        // An input method's text arrives whole, as an insertion.
        sizeField(dialog)->selectAll();
        sizeField(dialog)->insert(QString::fromUtf8(typed));
        // Confirms that the field accepted the text; otherwise the comparisons below would be made
        // with the size left from the previous round.
        ASSERT_EQ(sizeField(dialog)->text(), QString::fromUtf8(typed));
        ASSERT_FALSE(sampled.empty());
        EXPECT_EQ(sampled.back(), heightForPoints(*parsePoints(QString::fromUtf8(typed)), 96)) << typed;
        EXPECT_EQ(dialog.choice().font.height, sampled.back()) << typed;
    }
    // The last size typed is 20 pt: 20 x 96 / 72 is 26.67, rounded to 27.
    EXPECT_EQ(dialog.choice().font.height, -27);
}

TEST(FontChooserDialogTest, PointsBecomeNegativePixelHeights) {
    struct Case {
        double points;
        int dpiY;
        std::int32_t height;
    };
    // Halves of the range are covered by sizes that do not divide evenly: 8 pt is 10.67 px and
    // gives -11, 10 pt at 120 dpi is 16.67 and gives -17. Zero points stay 0, meaning no size.
    const Case cases[] = {{10.5, 96, -14}, {12, 96, -16},  {11, 96, -15}, {8, 96, -11},
                          {72, 96, -96},   {10, 120, -17}, {0, 96, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(heightForPoints(c.points, c.dpiY), c.height) << c.points << " pt at " << c.dpiY;
}

// A blank request leaves face and size open, and the answer keeps them open: an empty name and
// height 0, not the first entries of the lists. The style is the exception, as regular is
// preselected and the answer has weight 400 where the request had 0.
TEST(FontChooserDialogTest, EmptyRequestPreselectsNothing) {
    FontChooserDialog dialog(FontChoice{blankFontRequest()}, 96);

    EXPECT_TRUE(faceList(dialog)->selectedItems().isEmpty());
    EXPECT_TRUE(sizeField(dialog)->text().isEmpty());
    EXPECT_TRUE(sizeList(dialog)->selectedItems().isEmpty());
    EXPECT_EQ(styleList(dialog)->currentItem()->text(), QStringLiteral("常规"));
    EXPECT_FALSE(strikeoutBox(dialog)->isChecked());
    EXPECT_FALSE(underlineBox(dialog)->isChecked());
    const FontChoice answer = dialog.choice();
    EXPECT_TRUE(answer.font.faceNameText().empty());
    EXPECT_EQ(answer.font.height, 0);
    EXPECT_EQ(answer.font.weight, 400);
    EXPECT_EQ(answer.colour, kBlack);
}

TEST(FontChooserDialogTest, PreselectsTheRequestAndAnswersItUnchanged) {
    struct Case {
        FontChoice start;
        QString style, size, sizeInList;
    };
    // A height of -14 is shown as 10.5, which is not in the size list, so no row is selected
    // there. A height of -15 is 11.25 pt but shown as 11, and 11 pt gives -15 again, so the round
    // trip keeps the height.
    const Case cases[] = {
        {request(kDejaVu, -14, 700, 1, 1, kRed), QStringLiteral("粗偏斜体"), "10.5", ""},
        {request(kDejaVu, -16, 0, 0, 0, kBlack), QStringLiteral("常规"), "12", "12"},
        {request(kDejaVu, -15, 400, 1, 0, 0x00FF00), QStringLiteral("倾斜"), "11", "11"},
        {request(kDejaVu, -16, 0, 0, 0, 0x123456), QStringLiteral("常规"), "12", "12"},
    };
    for (const Case& c : cases) {
        FontChooserDialog dialog(c.start, 96);
        EXPECT_EQ(selectedText(faceList(dialog)), kDejaVu);
        EXPECT_EQ(styleList(dialog)->currentItem()->text(), c.style);
        EXPECT_EQ(sizeField(dialog)->text(), c.size);
        EXPECT_EQ(selectedText(sizeList(dialog)), c.sizeInList);
        EXPECT_EQ(strikeoutBox(dialog)->isChecked(), c.start.font.strikeout == 1);
        EXPECT_EQ(underlineBox(dialog)->isChecked(), c.start.font.underline == 1);
        // Holds for an arbitrary colour such as 0x123456 too, which has to be the current entry
        // when the dialog opens.
        EXPECT_EQ(colourCombo(dialog)->currentData().value<Colour>(), c.start.colour);

        FontChoice expected = c.start;
        // Weight 0 is the one field that changes, because the preselected regular style answers
        // 400.
        expected.font.weight = c.start.font.weight == 0 ? 400 : c.start.font.weight;
        EXPECT_EQ(dialog.choice().font, expected.font) << c.size.toStdString();
        EXPECT_EQ(dialog.choice().colour, expected.colour);
    }
}

TEST(FontChooserDialogTest, TypedFractionalSizeGivesRoundedHeight) {
    FontChooserDialog dialog(FontChoice{blankFontRequest()}, 96);
    typeSize(dialog, "10.5");
    EXPECT_EQ(dialog.choice().font.height, -14);
    // A click in the list replaces the typed text, and the answer follows the field: 72 pt at 96
    // dpi is 96 px.
    clickItem(sizeList(dialog), "72");
    EXPECT_EQ(sizeField(dialog)->text(), "72");
    EXPECT_EQ(dialog.choice().font.height, -96);
}

QLineEdit* faceField(QWidget& d) { return child<QLineEdit>(d, FontChooserDialog::kFaceField); }

// The face box takes typing; the list follows it by listed and English names,
// and what it shows is the face chosen. A text that names no face changes nothing.
TEST(FontChooserDialogTest, TheListFollowsWhatIsTypedInTheFaceBox) {
    FontChooserDialog dialog(FontChoice{blankFontRequest()}, 96);
    dialog.show();
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    const auto chosenFace = [&dialog] { return QString::fromStdString(cp936ToUtf8(dialog.choice().font.faceNameText())); };
    struct Step {
        const char* typed;
        QString selected;
    };
    // The steps add to one text: Deja, then DejaVu Se, then DejaVu Sezzz. The first takes the
    // earliest listed face with that beginning, and the last matches nothing, so the face before
    // it stays chosen.
    const Step steps[] = {{"Deja", QStringLiteral("DejaVu Math TeX Gyre")},
                          {"Vu Se", QStringLiteral("DejaVu Serif")},
                          {"zzz", QStringLiteral("DejaVu Serif")}};
    for (const Step& step : steps) {
        QTest::keyClicks(faceField(dialog), step.typed);
        EXPECT_EQ(faceList(dialog)->currentItem()->text(), step.selected) << step.typed;
        EXPECT_EQ(chosenFace(), step.selected) << step.typed;
    }
    for (const auto& [typed, selected] : {std::pair{"wenquanyi zen hei", QStringLiteral("文泉驿正黑")},
                                          std::pair{"AR PL UMing CN", QStringLiteral("宋体")}}) {
        // Selecting the old text first makes the new name replace it. The first name is typed in
        // lower case, so the match must not depend on case.
        faceField(dialog)->selectAll();
        QTest::keyClicks(faceField(dialog), typed);
        EXPECT_EQ(faceList(dialog)->currentItem()->text(), selected) << typed;
        EXPECT_EQ(chosenFace(), selected) << typed;
        // The box keeps the English name as typed while list and answer carry the Chinese one;
        // rewriting the text would disturb someone still typing.
        EXPECT_EQ(faceField(dialog)->text(), QString::fromLatin1(typed));
    }
}

// The first focus is in the face box; Alt with the underlined letter of a
// caption goes to its box; Home, End and letters move in every list.
TEST(FontChooserDialogTest, TheKeyboardReachesEveryPart) {
    FontChooserDialog dialog(request(kDejaVu, -16, 400, 0, 0, kBlack), 96);
    dialog.show();
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    EXPECT_EQ(QApplication::focusWidget(), faceField(dialog));

    const std::pair<Qt::Key, QWidget*> shortcuts[] = {{Qt::Key_Y, styleList(dialog)},
                                                      {Qt::Key_S, sizeField(dialog)},
                                                      {Qt::Key_F, faceField(dialog)}};
    for (const auto& [key, box] : shortcuts) {
        // The key goes to whichever widget has the focus, so each shortcut starts from the box the
        // previous one reached. The face box comes last, which makes its shortcut a real move.
        QTest::keyClick(QApplication::focusWidget(), key, Qt::AltModifier);
        EXPECT_EQ(QApplication::focusWidget(), box) << "Alt+" << QKeySequence(key).toString().toStdString();
    }

    // Letters typed from the first row and the entry they must lead to; an empty entry skips the
    // typing for that list.
    struct ListKeys {
        QListWidget* list;
        const char* letters;
        QString afterLetters;
    };
    const ListKeys lists[] = {{faceList(dialog), "DejaVu Se", QStringLiteral("DejaVu Serif")},
                              {styleList(dialog), "", QString()},
                              {sizeList(dialog), "2", QStringLiteral("20")}};
    for (const ListKeys& keys : lists) {
        QListWidget* list = keys.list;
        list->setFocus();
        QTest::keyClick(list, Qt::Key_End);
        EXPECT_EQ(list->currentRow(), list->count() - 1) << list->objectName().toStdString();
        QTest::keyClick(list, Qt::Key_Home);
        EXPECT_EQ(list->currentRow(), 0) << list->objectName().toStdString();
        if (keys.afterLetters.isEmpty()) continue;
        // Letters typed in quick succession form one search text, so the face list has to get past
        // the other DejaVu faces to reach the Serif one.
        QTest::keyClicks(list, keys.letters);
        EXPECT_EQ(list->currentItem()->text(), keys.afterLetters);
    }
    // Moving by keyboard alone has also changed the answer: the face list stopped at DejaVu Serif
    // and the size list at 20 pt, which is -27 px.
    EXPECT_EQ(QString::fromStdString(cp936ToUtf8(dialog.choice().font.faceNameText())), QStringLiteral("DejaVu Serif"));
    EXPECT_EQ(dialog.choice().font.height, -27);
}

TEST(FontChooserDialogTest, PickAndConfirmThroughCommonDlg) {
    QWidget owner;
    owner.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&owner));
    CommonDlg chooser(CommonDlgFontValues{}, &owner);

    // Queued before open(), which does not return until the dialog is closed. The click on OK at
    // the end of the action is what lets it return.
    whenDialogIsUp(&owner, [](FontChooserDialog& dialog) {
        clickItem(faceList(dialog), kDejaVu);
        clickItem(styleList(dialog), QStringLiteral("粗体"));
        typeSize(dialog, "12");
        toggle(strikeoutBox(dialog));
        pickColour(dialog, kRed);
        QTest::mouseClick(child<QPushButton>(dialog, FontChooserDialog::kOkButton), Qt::LeftButton);
    });
    ASSERT_TRUE(chooser.open());

    // Underline was never touched and stays 0, and bold comes from the style row, not from a box
    // of its own.
    const CommonDlgFontValues expected{.colour = kRed,
                                       .bold = 1,
                                       .italic = 0,
                                       .strikeout = 1,
                                       .underline = 0,
                                       .size = 12,
                                       .faceName = "DejaVu Sans"};
    EXPECT_EQ(chooser.values(), expected);
}

TEST(FontChooserDialogTest, CancelAfterChangingEverythingKeepsTheChoice) {
    QWidget owner;
    owner.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&owner));
    const CommonDlgFontValues before{.colour = 0x008000,
                                     .bold = 1,
                                     .italic = 1,
                                     .strikeout = 0,
                                     .underline = 1,
                                     .size = 12,
                                     .faceName = "DejaVu Sans"};
    CommonDlg chooser(before, &owner);
    RecordingFontSpec panelFont;

    // Each part is moved away from its start value. Strikeout starts off and underline on, so
    // toggling both swaps them.
    whenDialogIsUp(&owner, [](FontChooserDialog& dialog) {
        clickItem(faceList(dialog), QStringLiteral("DejaVu Serif"));
        clickItem(styleList(dialog), QStringLiteral("常规"));
        typeSize(dialog, "20");
        toggle(strikeoutBox(dialog));
        toggle(underlineBox(dialog));
        pickColour(dialog, kRed);
        FontChoice changed = request(QStringLiteral("DejaVu Serif"), -27, 400, 0, 0, kRed);
        changed.font.strikeout = 1;
        // Shows that the edits really took effect in the dialog, so the unchanged values
        // afterwards are due to the cancel. The height of -27 is 20 pt at 96 dpi, so the check
        // relies on a screen of that resolution.
        EXPECT_EQ(dialog.choice().font, changed.font);
        EXPECT_EQ(dialog.choice().colour, kRed);
        QTest::mouseClick(child<QPushButton>(dialog, FontChooserDialog::kCancelButton),
                          Qt::LeftButton);
    });
    // Blocks until the queued action has clicked Cancel; after that neither the chooser's values
    // nor the panel font may have changed.
    ChooseDrawingFont(chooser, panelFont);

    EXPECT_EQ(chooser.values(), before);
    EXPECT_TRUE(panelFont.writes.empty());
}

}  // namespace
}  // namespace punctavo
