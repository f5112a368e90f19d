// The font dialog as real widgets: what it lists and preselects, and driving
// it with mouse and keyboard while it runs modal.
#include "ui/font_chooser_dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>

#include "conversion/cp936.h"
#include "tests/ui/font_chooser_test_support.h"
#include "ui/choose_drawing_font.h"
#include "ui/common_dlg.h"

namespace punctavo {
namespace {

constexpr Colour kRed = 0x0000FF;
const QString kDejaVu = QStringLiteral("DejaVu Sans");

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

QString selectedText(QListWidget* list) {
    const QList<QListWidgetItem*> selected = list->selectedItems();
    return selected.isEmpty() ? QString() : selected.first()->text();
}

void clickItem(QListWidget* list, const QString& text) {
    const QList<QListWidgetItem*> found = list->findItems(text, Qt::MatchExactly);
    ASSERT_FALSE(found.isEmpty()) << text.toStdString();
    list->scrollToItem(found.first());
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(found.first()).center());
}

void typeSize(QWidget& dialog, const QString& points) {
    QLineEdit* field = sizeField(dialog);
    field->setFocus();
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Delete);
    QTest::keyClicks(field, points);
}

void toggle(QCheckBox* box) {
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Space);
}

// Arrow keys walk the colour list as a user would, without the custom entry.
void pickColour(QWidget& dialog, Colour colour) {
    QComboBox* combo = colourCombo(dialog);
    combo->setFocus();
    QTest::keyClick(combo, Qt::Key_Home);
    for (int i = 0; i < combo->count() && combo->currentData().value<Colour>() != colour; ++i)
        QTest::keyClick(combo, Qt::Key_Down);
    ASSERT_EQ(combo->currentData().value<Colour>(), colour);
}

// Runs `act` on the font dialog once it is up and modal. A dialog that is
// still open after `act` is closed, so a failing test never hangs.
void whenDialogIsUp(QWidget* owner, std::function<void(FontChooserDialog&)> act) {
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
        if (dialog->isVisible()) {
            ADD_FAILURE() << "dialog left open";
            dialog->reject();
        }
    });
}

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

TEST(FontChooserDialogTest, OffersOnlyFaceNamesThatFitCodePage936) {
    struct Case {
        QString name;
        bool offerable;
    };
    const QString chinese15 = QString(15, QChar(0x5B57));  // 字: two bytes each
    const Case cases[] = {
        {kDejaVu, true},
        {QStringLiteral("文泉驿正黑"), true},
        {QString(31, QChar('a')), true},
        {QString(32, QChar('a')), false},
        {chinese15 + QChar('a'), true},
        {chinese15 + QChar(0x5B57), false},
        {QStringLiteral("Emoji \U0001F600"), false},
        {QStringLiteral("ไทย"), false},
        {QString(), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(isOfferableFaceName(c.name), c.offerable) << c.name.toStdString();
}

TEST(FontChooserDialogTest, FaceListHoldsOnlyNamesThatFit31Cp936Bytes) {
    FontChooserDialog dialog(FontChoice{blankFontRequest()}, 96);
    QListWidget* faces = faceList(dialog);
    ASSERT_GT(faces->count(), 0);
    ASSERT_FALSE(faces->findItems(kDejaVu, Qt::MatchExactly).isEmpty());
    for (int i = 0; i < faces->count(); ++i) {
        const std::string name = faces->item(i)->text().toStdString();
        const Text cp936 = utf8ToCp936(name);
        EXPECT_LE(cp936.size(), 31u) << name;
        EXPECT_EQ(cp936ToUtf8(cp936), name);
    }
}

TEST(FontChooserDialogTest, PointsBecomeNegativePixelHeights) {
    struct Case {
        double points;
        int dpiY;
        std::int32_t height;
    };
    const Case cases[] = {{10.5, 96, -14}, {12, 96, -16},  {11, 96, -15}, {8, 96, -11},
                          {72, 96, -96},   {10, 120, -17}, {0, 96, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(heightForPoints(c.points, c.dpiY), c.height) << c.points << " pt at " << c.dpiY;
}

TEST(FontChooserDialogTest, EmptyRequestPreselectsNothing) {
    FontChooserDialog dialog(FontChoice{blankFontRequest()}, 96);

    EXPECT_TRUE(faceList(dialog)->selectedItems().isEmpty());
    EXPECT_TRUE(sizeField(dialog)->text().isEmpty());
    EXPECT_TRUE(sizeList(dialog)->selectedItems().isEmpty());
    EXPECT_EQ(styleList(dialog)->currentItem()->text(), QStringLiteral("常规"));
    EXPECT_FALSE(strikeoutBox(dialog)->isChecked());
    EXPECT_FALSE(underlineBox(dialog)->isChecked());
    const FontChoice answer = dialog.choice();
    EXPECT_EQ(answer.font.faceNameText(), "");
    EXPECT_EQ(answer.font.height, 0);
    EXPECT_EQ(answer.font.weight, 400);
    EXPECT_EQ(answer.colour, kBlack);
}

TEST(FontChooserDialogTest, PreselectsTheRequestAndAnswersItUnchanged) {
    struct Case {
        FontChoice start;
        QString style, size, sizeInList;
    };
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
        EXPECT_EQ(colourCombo(dialog)->currentData().value<Colour>(), c.start.colour);

        FontChoice expected = c.start;
        expected.font.weight = c.start.font.weight == 0 ? 400 : c.start.font.weight;
        EXPECT_EQ(dialog.choice().font, expected.font) << c.size.toStdString();
        EXPECT_EQ(dialog.choice().colour, expected.colour);
    }
}

TEST(FontChooserDialogTest, OffersTheFacesOtherWeights) {
    // DejaVu Sans comes with an extra-light face besides the four plain styles.
    FontChooserDialog dialog(request(kDejaVu, -16, 400, 0, 0, kBlack), 96);
    QListWidget* styles = styleList(dialog);
    ASSERT_GT(styles->count(), 4);
    for (int row = 4; row < styles->count(); ++row) {
        styles->setCurrentRow(row);
        const std::int32_t weight = dialog.choice().font.weight;
        EXPECT_TRUE(weight > 0 && weight != 400 && weight != 700) << weight;
    }
}

TEST(FontChooserDialogTest, TypedFractionalSizeGivesRoundedHeight) {
    FontChooserDialog dialog(FontChoice{blankFontRequest()}, 96);
    typeSize(dialog, "10.5");
    EXPECT_EQ(dialog.choice().font.height, -14);
    clickItem(sizeList(dialog), "72");
    EXPECT_EQ(sizeField(dialog)->text(), "72");
    EXPECT_EQ(dialog.choice().font.height, -96);
}

TEST(FontChooserDialogTest, PickAndConfirmThroughCommonDlg) {
    QWidget owner;
    owner.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&owner));
    CommonDlg chooser(CommonDlgFontValues{}, &owner);

    whenDialogIsUp(&owner, [](FontChooserDialog& dialog) {
        clickItem(faceList(dialog), kDejaVu);
        clickItem(styleList(dialog), QStringLiteral("粗体"));
        typeSize(dialog, "12");
        toggle(strikeoutBox(dialog));
        pickColour(dialog, kRed);
        QTest::mouseClick(child<QPushButton>(dialog, FontChooserDialog::kOkButton), Qt::LeftButton);
    });
    ASSERT_TRUE(chooser.open());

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

    whenDialogIsUp(&owner, [](FontChooserDialog& dialog) {
        clickItem(faceList(dialog), QStringLiteral("DejaVu Serif"));
        clickItem(styleList(dialog), QStringLiteral("常规"));
        typeSize(dialog, "20");
        toggle(strikeoutBox(dialog));
        toggle(underlineBox(dialog));
        pickColour(dialog, kRed);
        FontChoice changed = request(QStringLiteral("DejaVu Serif"), -27, 400, 0, 0, kRed);
        changed.font.strikeout = 1;
        EXPECT_EQ(dialog.choice().font, changed.font);
        EXPECT_EQ(dialog.choice().colour, kRed);
        QTest::mouseClick(child<QPushButton>(dialog, FontChooserDialog::kCancelButton),
                          Qt::LeftButton);
    });
    ChooseDrawingFont(chooser, panelFont);

    EXPECT_EQ(chooser.values(), before);
    EXPECT_TRUE(panelFont.writes.empty());
}

}  // namespace
}  // namespace punctavo
