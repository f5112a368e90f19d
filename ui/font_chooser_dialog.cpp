/*
 * Turns a pixel-height font request into list, field and check box states, lets the user change
 * them, and reads them back as an answer in the same form. The constructor fills the widgets in a
 * fixed order and connects their signals afterwards. From then on a change reaches updateSample(),
 * which draws from choice(), so the sample and the confirmed answer come from one reading. face_,
 * styles_ and colourIndex_ hold what the widgets alone don't tell: the requested face, the weight
 * and slant behind each style row, and the last real colour entry.
 */
#include "ui/font_chooser_dialog.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleValidator>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "conversion/cp936.h"
#include "ui/colours.h"

namespace punctavo {
namespace {

// Largest size the size field takes; keeps every height far from overflow.
constexpr double kMaxPoints = 1638.0;
const char* const kSampleText = "AaBbYyZz 点阵";

struct NamedColour {
    const char* name;
    Colour colour;  // 0x00BBGGRR
};

// The combo lists these in this order. Red sits in the low byte, so 0x0000FF is red and 0xFF0000
// is blue.
constexpr NamedColour kBasicColours[] = {
    {"黑色", 0x000000},   {"褐红色", 0x000080}, {"绿色", 0x008000},   {"橄榄色", 0x008080},
    {"藏青色", 0x800000}, {"紫色", 0x800080},   {"深青色", 0x808000}, {"灰色", 0x808080},
    {"银色", 0xC0C0C0},   {"红色", 0x0000FF},   {"酸橙色", 0x00FF00}, {"黄色", 0x00FFFF},
    {"蓝色", 0xFF0000},   {"紫红色", 0xFF00FF}, {"水绿色", 0xFFFF00}, {"白色", 0xFFFFFF},
};
const char* const kCustomColourName = "自定义";
const char* const kPickColourItem = "自定义...";

// Names of the weights besides normal and bold, as the style list shows them.
struct NamedWeight {
    int weight;
    const char* name;
};
constexpr NamedWeight kOtherWeights[] = {{100, "极细"}, {200, "特细"}, {300, "细体"}, {500, "中等"},
                                         {600, "半粗"}, {800, "特粗"}, {900, "超粗"}};

// 600 with italic becomes "半粗 倾斜", while a weight missing from the table, such as 450, keeps the
// style name passed in.
QString styleLabel(int weight, bool italic, const QString& faceStyleName) {
    for (const NamedWeight& named : kOtherWeights) {
        if (named.weight == weight)
            return QString::fromUtf8(named.name) + (italic ? QStringLiteral(" 倾斜") : QString());
    }
    return faceStyleName;
}

// onSizeEdited() compares these as text with the size field, so they need the form sizeTextFor()
// writes: "10", not "10.0".
const char* const kCommonSizes[] = {"8",  "9",  "10", "11", "12", "14", "16", "18",
                                    "20", "22", "24", "26", "28", "36", "48", "72"};

QIcon swatch(Colour colour) {
    QPixmap pixmap(16, 12);
    pixmap.fill(toQColor(colour));
    return QIcon(pixmap);
}

// Qt names a family offered by several foundries "family [foundry]"; the
// renderer matches on the family alone.
QString withoutFoundry(const QString& family) {
    // The searched text includes the space, so "Foo [Bar]" is cut to "Foo" without a trailing
    // blank.
    const qsizetype bracket = family.indexOf(QLatin1String(" ["));
    return bracket < 0 ? family : family.left(bracket);
}

// Points as the size field shows them for a height: whole points or half
// points when they give the height back, else tenths.
QString sizeTextFor(std::int32_t height, int dpiY) {
    // Widened to double before taking the absolute value, because the most negative 32-bit integer
    // has no positive counterpart. The division below needs a dpiY above 0, which showSizeOf()
    // checks.
    const double pixels = std::abs(static_cast<double>(height));
    const double points = std::min(pixels * kPointsPerInch / dpiY, kMaxPoints);
    // Whole points are tried first, so a height of -16 at 96 dpi shows as "12". The test converts
    // the candidate back with heightForPoints(), so a rounder number is shown when confirming it
    // unchanged returns the same height.
    for (double step : {1.0, 0.5}) {
        const double candidate = std::round(points / step) * step;
        if (-static_cast<double>(heightForPoints(candidate, dpiY)) == pixels)
            return QString::number(candidate);
    }
    return QString::number(std::round(points * 10.0) / 10.0);
}

}  // namespace

PanelFont blankFontRequest() {
    PanelFont font;
    font.height = 0;
    font.weight = 0;
    font.charSet = 0;
    return font;
}

bool isOfferableFaceName(const QString& name) { return faceNameFits(name.toStdString()); }

// The sign of `points` is dropped and halves round away from zero: 10.25 points become 103 tenths.
std::int32_t heightForPoints(double points, int dpiY) {
    return tenthPointsToHeight(static_cast<std::int32_t>(std::lround(std::abs(points) * 10)), dpiY);
}

FontChooserDialog::FontChooserDialog(const FontChoice& start, int dpiY, QWidget* owner)
    : QDialog(owner), dpiY_(dpiY) {
    setWindowTitle(QStringLiteral("字体"));

    faceField_ = new QLineEdit;
    // Read-only, so the user changes the face through the list alone.
    faceField_->setReadOnly(true);
    faceList_ = new QListWidget;
    faceList_->setObjectName(kFaceList);
    styleList_ = new QListWidget;
    styleList_->setObjectName(kStyleList);
    sizeField_ = new QLineEdit;
    sizeField_->setObjectName(kSizeField);
    auto* sizeValidator = new QDoubleValidator(0.0, kMaxPoints, 1, sizeField_);
    sizeValidator->setNotation(QDoubleValidator::StandardNotation);
    // The C locale fixes the decimal separator to a point, matching how sizeTextFor() writes the
    // field and choice() reads it, whatever the system locale is.
    sizeValidator->setLocale(QLocale::c());
    sizeField_->setValidator(sizeValidator);
    sizeList_ = new QListWidget;
    sizeList_->setObjectName(kSizeList);
    for (const char* size : kCommonSizes) sizeList_->addItem(QString::fromLatin1(size));

    strikeoutBox_ = new QCheckBox(QStringLiteral("删除线"));
    strikeoutBox_->setObjectName(kStrikeoutBox);
    strikeoutBox_->setChecked(start.font.strikeout != 0);
    underlineBox_ = new QCheckBox(QStringLiteral("下划线"));
    underlineBox_->setObjectName(kUnderlineBox);
    underlineBox_->setChecked(start.font.underline != 0);
    colourCombo_ = new QComboBox;
    colourCombo_->setObjectName(kColourCombo);

    auto* effects = new QGroupBox(QStringLiteral("效果"));
    auto* effectsLayout = new QVBoxLayout(effects);
    effectsLayout->addWidget(strikeoutBox_);
    effectsLayout->addWidget(underlineBox_);
    effectsLayout->addWidget(new QLabel(QStringLiteral("颜色")));
    effectsLayout->addWidget(colourCombo_);

    sample_ = new QLabel(QString::fromUtf8(kSampleText));
    sample_->setObjectName(kSample);
    sample_->setAlignment(Qt::AlignCenter);
    // The fixed size keeps a large font from stretching the dialog as the sample changes.
    sample_->setFixedSize(260, 80);
    auto* sampleBox = new QGroupBox(QStringLiteral("示例"));
    (new QVBoxLayout(sampleBox))->addWidget(sample_);

    auto* buttons = new QDialogButtonBox;
    QPushButton* ok = buttons->addButton(QStringLiteral("确定"), QDialogButtonBox::AcceptRole);
    ok->setObjectName(kOkButton);
    ok->setDefault(true);
    QPushButton* cancel = buttons->addButton(QStringLiteral("取消"), QDialogButtonBox::RejectRole);
    cancel->setObjectName(kCancelButton);

    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel(QStringLiteral("字体")), 0, 0);
    grid->addWidget(new QLabel(QStringLiteral("字形")), 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("大小")), 0, 2);
    grid->addWidget(faceField_, 1, 0);
    grid->addWidget(faceList_, 2, 0);
    grid->addWidget(styleList_, 1, 1, 2, 1);
    grid->addWidget(sizeField_, 1, 2);
    grid->addWidget(sizeList_, 2, 2);
    grid->addWidget(effects, 3, 0);
    grid->addWidget(sampleBox, 3, 1, 1, 2);
    grid->addWidget(buttons, 4, 0, 1, 3);

    // The order matters. selectFace() searches the list fillFaces() made, fillStyles() asks for
    // the styles of the face_ that selectFace() set, and showSizeOf() refreshes the sample, which
    // needs styles_ to be filled. The colours can come last because currentColour() answers black
    // while the combo is empty.
    fillFaces();
    selectFace(QString::fromStdString(cp936ToUtf8(start.font.faceNameText())));
    fillStyles(start.font.weight, start.font.italic != 0);
    showSizeOf(start.font.height);
    fillColours(start.colour);

    // Connected after the start values are in place; otherwise selecting the start face would run
    // onFaceChosen() and replace the requested name with the list's spelling.
    connect(faceList_, &QListWidget::itemSelectionChanged, this, &FontChooserDialog::onFaceChosen);
    connect(styleList_, &QListWidget::itemSelectionChanged, this, &FontChooserDialog::updateSample);
    connect(sizeList_, &QListWidget::itemSelectionChanged, this,
            &FontChooserDialog::onSizeListChosen);
    connect(sizeField_, &QLineEdit::textChanged, this, &FontChooserDialog::onSizeEdited);
    connect(strikeoutBox_, &QCheckBox::toggled, this, &FontChooserDialog::updateSample);
    connect(underlineBox_, &QCheckBox::toggled, this, &FontChooserDialog::updateSample);
    // `activated` fires for the user's picks and not for setCurrentIndex(), so onColourChosen()
    // can move the selection without calling itself.
    connect(colourCombo_, &QComboBox::activated, this, &FontChooserDialog::onColourChosen);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    updateSample();
}

std::optional<FontChoice> FontChooserDialog::ask(const FontChoice& start, int dpiY,
                                                 QWidget* owner) {
    FontChooserDialog dialog(start, dpiY, owner);
    const bool confirmed = dialog.exec() == QDialog::Accepted;
    // The owner takes the keyboard again, also where no window manager hands
    // the activation back when a dialog closes.
    if (owner) owner->activateWindow();
    if (!confirmed) return std::nullopt;
    // The dialog object outlives exec(), so its widgets can still be read here.
    return dialog.choice();
}

FontChoice FontChooserDialog::choice() const {
    FontChoice choice{blankFontRequest(), currentColour()};
    // face_ is Unicode while the font description holds its name in code page 936; the constructor
    // converts the other way.
    choice.font.setFaceName(utf8ToCp936(face_.toStdString()));
    const Style& style = currentStyle();
    choice.font.weight = style.weight;
    choice.font.italic = style.italic ? 1 : 0;
    choice.font.strikeout = strikeoutBox_->isChecked() ? 1 : 0;
    choice.font.underline = underlineBox_->isChecked() ? 1 : 0;
    bool ok = false;
    const double points = QLocale::c().toDouble(sizeField_->text(), &ok);
    // Empty or unreadable text leaves the height at 0, as in the blank request. The clamp is
    // needed because a validator lets intermediate text stand in the field: 2000 is answered as
    // 1638 points.
    if (ok) choice.font.height = heightForPoints(std::clamp(points, 0.0, kMaxPoints), dpiY_);
    return choice;
}

void FontChooserDialog::fillFaces() {
    QStringList faces;
    for (const QString& family : QFontDatabase::families()) {
        if (QFontDatabase::isPrivateFamily(family)) continue;
        const QString face = withoutFoundry(family);
        if (isOfferableFaceName(face)) faces.append(face);
    }
    // Removing the foundry can make two families equal, as with "Foo [A]" and "Foo [B]"; the first
    // one stays.
    faces.removeDuplicates();
    faceList_->addItems(faces);
}

// The four plain styles, then any other weight the face offers, such as
// semibold or black. Keeps the entry nearest to `weight` and `italic` chosen.
void FontChooserDialog::fillStyles(int weight, bool italic) {
    styles_ = {{QStringLiteral("常规"), PanelFont::kNormalWeight, false},
               {QStringLiteral("倾斜"), PanelFont::kNormalWeight, true},
               {QStringLiteral("粗体"), PanelFont::kBoldWeight, false},
               {QStringLiteral("粗偏斜体"), PanelFont::kBoldWeight, true}};
    std::vector<Style> extras;
    for (const QString& name : QFontDatabase::styles(face_)) {
        const int faceWeight = QFontDatabase::weight(face_, name);
        const bool faceItalic = QFontDatabase::italic(face_, name);
        const auto same = [&](const Style& s) {
            return s.weight == faceWeight && s.italic == faceItalic;
        };
        // Qt reports -1 for a weight it can't determine. The other two tests leave one row per
        // pair of weight and slant, so a face's own regular or bold doesn't repeat a plain style.
        if (faceWeight <= 0 || std::any_of(styles_.begin(), styles_.end(), same) ||
            std::any_of(extras.begin(), extras.end(), same))
            continue;
        extras.push_back({styleLabel(faceWeight, faceItalic, name), faceWeight, faceItalic});
    }
    // Lighter weights come first, and upright precedes slanted at equal weight because false sorts
    // before true.
    std::sort(extras.begin(), extras.end(), [](const Style& a, const Style& b) {
        return a.weight != b.weight ? a.weight < b.weight : a.italic < b.italic;
    });
    styles_.insert(styles_.end(), extras.begin(), extras.end());

    // Weight 0 in a LOGFONT-like request means no preference and is treated as normal.
    const int wanted = weight == 0 ? PanelFont::kNormalWeight : weight;
    std::size_t best = 0;
    for (std::size_t i = 0; i < styles_.size(); ++i) {
        const auto distance = [&](const Style& s) {
            // The penalty outweighs any difference between ordinary weights, so slant is matched
            // before weight. Upright 600 without a semibold row picks bold (distance 100) over
            // normal (200). On a tie such as 550, the strict comparison below keeps the earlier
            // row, normal.
            return std::abs(s.weight - wanted) + (s.italic == italic ? 0 : 10000);
        };
        if (distance(styles_[i]) < distance(styles_[best])) best = i;
    }
    // Clearing and refilling would otherwise signal selection changes midway; callers refresh the
    // sample once the list is complete. Row i of the list must stay styles_[i], which
    // currentStyle() relies on.
    const QSignalBlocker blocker(styleList_);
    styleList_->clear();
    for (const Style& style : styles_) styleList_->addItem(style.label);
    styleList_->setCurrentRow(static_cast<int>(best));
}

void FontChooserDialog::fillColours(Colour start) {
    for (const NamedColour& named : kBasicColours)
        colourCombo_->addItem(swatch(named.colour), QString::fromUtf8(named.name), named.colour);
    // A start colour outside the table gets its own entry after the sixteen basic ones, so it can
    // be shown and answered unchanged.
    if (colourCombo_->findData(start) < 0)
        colourCombo_->addItem(swatch(start), QString::fromUtf8(kCustomColourName), start);
    // Carries no colour data and must remain the last entry, since onColourChosen() recognises it
    // by position.
    colourCombo_->addItem(QString::fromUtf8(kPickColourItem));
    colourIndex_ = colourCombo_->findData(start);
    colourCombo_->setCurrentIndex(colourIndex_);
}

// The requested face stays the answer even when no listed face matches it.
void FontChooserDialog::selectFace(const QString& face) {
    face_ = face;
    faceField_->setText(face);
    // MatchFixedString ignores case, so a differently cased request still highlights its row while
    // face_ keeps the requested spelling.
    const QList<QListWidgetItem*> found = faceList_->findItems(face, Qt::MatchFixedString);
    if (face.isEmpty() || found.isEmpty()) return;
    faceList_->setCurrentItem(found.first());
    faceList_->scrollToItem(found.first());
}

void FontChooserDialog::showSizeOf(std::int32_t height) {
    // Height 0 leaves the field empty, which choice() reads back as height 0.
    if (height == 0 || dpiY_ <= 0) return;
    sizeField_->setText(sizeTextFor(height, dpiY_));
    // Called directly because the field's signal isn't connected yet during construction.
    onSizeEdited(sizeField_->text());
}

void FontChooserDialog::onFaceChosen() {
    const QListWidgetItem* item = faceList_->currentItem();
    if (item == nullptr || !item->isSelected()) return;
    // A copy, not a reference: currentStyle() refers into styles_, which fillStyles() replaces.
    const Style kept = currentStyle();
    face_ = item->text();
    faceField_->setText(face_);
    // Runs after face_ is set, as it reads the new face's styles from there. If the new face lacks
    // the kept weight, the nearest row becomes the current style, and later face changes start
    // from that one.
    fillStyles(kept.weight, kept.italic);
    updateSample();
}

// Setting the text leads on to onSizeEdited(), which refreshes the sample. The selection test
// skips the signal sent when a row is merely deselected.
void FontChooserDialog::onSizeListChosen() {
    const QListWidgetItem* item = sizeList_->currentItem();
    if (item != nullptr && item->isSelected()) sizeField_->setText(item->text());
}

void FontChooserDialog::onSizeEdited(const QString& text) {
    // Without the blocker, selecting the matching row would write its text back into the field
    // being edited. Text with no exact match, such as "10.5", clears the selection.
    const QSignalBlocker blocker(sizeList_);
    const QList<QListWidgetItem*> found = sizeList_->findItems(text, Qt::MatchExactly);
    if (found.isEmpty()) {
        sizeList_->clearSelection();
        sizeList_->setCurrentItem(nullptr);
    } else {
        sizeList_->setCurrentItem(found.first());
        sizeList_->scrollToItem(found.first());
    }
    updateSample();
}

// The last entry asks for any colour; cancelling that keeps the previous one.
void FontChooserDialog::onColourChosen(int index) {
    if (index == colourCombo_->count() - 1) {
        const QColor picked =
            QColorDialog::getColor(toQColor(currentColour()), this, QStringLiteral("颜色"));
        if (!picked.isValid()) {
            colourCombo_->setCurrentIndex(colourIndex_);
            return;
        }
        const Colour colour = toColour(picked);
        index = colourCombo_->findData(colour);
        if (index < 0) {
            // Inserting at the picking entry's index pushes that entry down, so it stays last.
            // With 17 entries, the new colour takes index 16 and the picking entry moves to 17. A
            // colour already listed is reused.
            index = colourCombo_->count() - 1;
            colourCombo_->insertItem(index, swatch(colour), QString::fromUtf8(kCustomColourName),
                                     colour);
        }
        colourCombo_->setCurrentIndex(index);
    }
    colourIndex_ = index;
    updateSample();
}

// Starts from the label's present font, so an empty face or a height of 0 leaves the family or
// size last shown. The height is negative for a character height, while Qt wants a positive pixel
// size.
void FontChooserDialog::updateSample() {
    const FontChoice now = choice();
    QFont font = sample_->font();
    if (!face_.isEmpty()) font.setFamilies({face_});
    if (now.font.height != 0) font.setPixelSize(std::abs(now.font.height));
    font.setWeight(static_cast<QFont::Weight>(now.font.weight));
    font.setItalic(now.font.italic != 0);
    font.setStrikeOut(now.font.strikeout != 0);
    font.setUnderline(now.font.underline != 0);
    sample_->setFont(font);
    QPalette palette = sample_->palette();
    palette.setColor(QPalette::WindowText, toQColor(now.colour));
    sample_->setPalette(palette);
}

// With no current row, Qt gives -1 and the first style, normal upright, stands in. styles_ must
// not be empty, and the reference holds until the next fillStyles().
const FontChooserDialog::Style& FontChooserDialog::currentStyle() const {
    const int row = styleList_->currentRow();
    return styles_[row >= 0 && static_cast<std::size_t>(row) < styles_.size() ? row : 0];
}

// Reads colourIndex_ rather than the combo's current index, which may rest on the picking entry
// while the colour dialog is open.
Colour FontChooserDialog::currentColour() const {
    const QVariant data = colourCombo_->itemData(colourIndex_);
    return data.isValid() ? data.value<Colour>() : kBlack;
}

}  // namespace punctavo
