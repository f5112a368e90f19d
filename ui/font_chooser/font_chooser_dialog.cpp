/*
 * Runs the font dialog: the widgets are filled from the starting request, then connected, and
 * choice() reads the answer back from their state. The same choice() feeds the sample, so the
 * sample and the final answer cannot differ in how they read the widgets. face_ and colourIndex_
 * hold the chosen face and colour apart from the widgets, because the face field can hold a
 * half-typed name and the colour box can stand on the entry that opens the colour dialog. Sizes
 * are edited as points and converted to pixel heights at dpiY_.
 */
#include "ui/font_chooser/font_chooser_dialog.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QSignalBlocker>
#include <QValidator>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "engine/cp936.h"
#include "engine/draw_surface.h"
#include "engine/text_renderer.h"
#include "ui/controls/colours.h"
#include "ui/font_chooser/face_list.h"
#include "ui/controls/window_fonts.h"

namespace punctavo {
namespace {

struct NamedColour {
    const char* name;
    Colour colour;  // 0x00BBGGRR
};

// Red is the lowest byte, so 0x0000FF is red and 0xFF0000 is blue, the reverse of the usual RGB
// notation.
constexpr NamedColour kBasicColours[] = {
    {"黑色", 0x000000},   {"褐红色", 0x000080}, {"绿色", 0x008000},   {"橄榄色", 0x008080},
    {"藏青色", 0x800000}, {"紫色", 0x800080},   {"深青色", 0x808000}, {"灰色", 0x808080},
    {"银色", 0xC0C0C0},   {"红色", 0x0000FF},   {"酸橙色", 0x00FF00}, {"黄色", 0x00FFFF},
    {"蓝色", 0xFF0000},   {"紫红色", 0xFF00FF}, {"水绿色", 0xFFFF00}, {"白色", 0xFFFFFF},
};
// Names an entry that holds a colour outside the basic ones; the item below it, with the dots,
// holds no colour and opens the colour dialog.
const char* const kCustomColourName = "自定义";
const char* const kPickColourItem = "自定义...";

// The styles the art can have, in list order: row = 2 x bold + italic.
const char* const kStyles[] = {"常规", "倾斜", "粗体", "粗偏斜体"};

// onSizeEdited() matches these as text, so they are written the way sizeTextFor() writes whole
// points.
const char* const kCommonSizes[] = {"8",  "9",  "10", "11", "12", "14", "16", "18",
                                    "20", "22", "24", "26", "28", "36", "48", "72"};

// The other name of a face entry, for typing.
constexpr int kOtherNameRole = Qt::UserRole;

QIcon swatch(Colour colour) {
    QPixmap pixmap(16, 12);
    pixmap.fill(toQColor(colour));
    return QIcon(pixmap);
}

// Points as the size field shows them for a height: whole points or half
// points when they give the height back, else tenths.
QString sizeTextFor(std::int32_t height, int dpiY) {
    // The conversion comes before std::abs because the lowest 32-bit integer has no positive
    // counterpart.
    const double pixels = std::abs(static_cast<double>(height));
    const double points = std::min(pixels * kPointsPerInch / dpiY, kMaxPoints);
    for (double step : {1.0, 0.5}) {
        const double candidate = std::round(points / step) * step;
        // Height 14 at 96 dpi is 14 x 72 / 96 = 10.5 points: the whole-point candidate is 11, and
        // 10.5 is tried if 11 does not give 14 back. The minus sign is there because heights for a
        // point size are negative.
        if (-static_cast<double>(heightForPoints(candidate, dpiY)) == pixels)
            return QString::number(candidate);
    }
    // One decimal is the most parsePoints() reads.
    return QString::number(std::round(points * 10.0) / 10.0);
}

// Takes in the size field only what parsePoints reads, and the empty text.
class PointsValidator : public QValidator {
public:
    using QValidator::QValidator;
    // Invalid, unlike Intermediate, makes the line edit refuse the keystroke. The empty text has
    // to pass, or the user could not clear the field to type another size.
    State validate(QString& text, int&) const override {
        return text.isEmpty() || parsePoints(text) ? Acceptable : Invalid;
    }
};

QLabel* labelFor(const QString& text, QWidget* buddy) {
    auto* label = new QLabel(text);
    label->setBuddy(buddy);
    return label;
}

}  // namespace

// Height 0 means that no size is asked for: showSizeOf() then leaves the size field empty, and
// choice() returns 0 while that field is empty.
PanelFont blankFontRequest() {
    PanelFont font;
    font.height = 0;
    font.weight = 0;
    font.charSet = 0;
    return font;
}

// Counts in whole tenths, so "10.5" goes through 10, 100 and 105 and comes back as 10.5. A comma
// works like a point and "10." is accepted; a sign, a space, a leading separator or a second
// decimal is refused.
std::optional<double> parsePoints(const QString& text) {
    std::int32_t tenths = 0;
    int wholeDigits = 0;
    int decimals = 0;
    bool separator = false;
    for (const QChar c : text) {
        if (c == u'.' || c == u',') {
            if (separator || wholeDigits == 0) return std::nullopt;
            separator = true;
        } else if (!c.isDigit()) {
            return std::nullopt;
        } else if (separator) {
            if (++decimals > 1) return std::nullopt;
            tenths += c.digitValue();
        } else {
            ++wholeDigits;
            tenths = 10 * tenths + 10 * c.digitValue();
            // Checked at each whole digit, so that a long row of digits is refused early instead
            // of growing until the integer overflows.
            if (tenths > 10 * kMaxPoints) return std::nullopt;
        }
    }
    // The limit is checked again for a decimal that goes past it after the whole part has just
    // reached it.
    if (wholeDigits == 0 || tenths > 10 * kMaxPoints) return std::nullopt;
    return tenths / 10.0;
}

// Rounds to tenths instead of truncating, since a product such as points x 10 can fall just below
// the whole number meant. The sign of `points` is dropped.
std::int32_t heightForPoints(double points, int dpiY) {
    return tenthPointsToHeight(static_cast<std::int32_t>(std::lround(std::abs(points) * 10)), dpiY);
}

FontChooserDialog::FontChooserDialog(const FontChoice& start, int dpiY, ChoiceSample sample, QWidget* owner)
    : QDialog(owner), dpiY_(dpiY), sample_(std::move(sample)) {
    setWindowTitle(QStringLiteral("字体"));
    createWidgets();
    layOut();
    showStart(start);
    // Connected after showStart(), so that filling the widgets does not run the handlers; the
    // updateSample() below then draws the first sample of the complete state.
    connectWidgets();
    faceField_->setFocus();
    updateSample();
}

// The widgets start without a parent; the layouts in layOut() hand them to the dialog or its group
// boxes, which delete them.
void FontChooserDialog::createWidgets() {
    faceField_ = new QLineEdit;
    faceField_->setObjectName(kFaceField);
    faceList_ = new QListWidget;
    faceList_->setObjectName(kFaceList);
    styleList_ = new QListWidget;
    styleList_->setObjectName(kStyleList);
    for (const char* style : kStyles) styleList_->addItem(QString::fromUtf8(style));
    sizeField_ = new QLineEdit;
    sizeField_->setObjectName(kSizeField);
    sizeField_->setValidator(new PointsValidator(sizeField_));
    sizeList_ = new QListWidget;
    sizeList_->setObjectName(kSizeList);
    for (const char* size : kCommonSizes) sizeList_->addItem(QString::fromLatin1(size));

    strikeoutBox_ = new QCheckBox(QStringLiteral("删除线(&K)"));
    strikeoutBox_->setObjectName(kStrikeoutBox);
    underlineBox_ = new QCheckBox(QStringLiteral("下划线(&U)"));
    underlineBox_->setObjectName(kUnderlineBox);
    colourCombo_ = new QComboBox;
    colourCombo_->setObjectName(kColourCombo);

    // The panel's pixels one for one, inside a one-pixel line as on the window.
    sampleView_ = new QLabel;
    sampleView_->setObjectName(kSample);
    sampleView_->setFrameStyle(QFrame::Box | QFrame::Plain);
    sampleView_->setLineWidth(1);
    // The 2 makes room for the line on both sides, so the label's inside is exactly the panel's
    // size.
    sampleView_->setFixedSize(DrawSurface::kPanelWidth + 2, DrawSurface::kPanelHeight + 2);

    buttons_ = new QDialogButtonBox;
    okButton_ = buttons_->addButton(QStringLiteral("确定"), QDialogButtonBox::AcceptRole);
    okButton_->setObjectName(kOkButton);
    okButton_->setDefault(true);
    cancelButton_ = buttons_->addButton(QStringLiteral("取消"), QDialogButtonBox::RejectRole);
    cancelButton_->setObjectName(kCancelButton);
}

void FontChooserDialog::layOut() {
    auto* effects = new QGroupBox(QStringLiteral("效果"));
    auto* effectsLayout = new QVBoxLayout(effects);
    effectsLayout->addWidget(strikeoutBox_);
    effectsLayout->addWidget(underlineBox_);
    effectsLayout->addWidget(labelFor(QStringLiteral("颜色(&C):"), colourCombo_));
    effectsLayout->addWidget(colourCombo_);

    auto* sampleBox = new QGroupBox(QStringLiteral("示例"));
    (new QVBoxLayout(sampleBox))->addWidget(sampleView_);

    auto* grid = new QGridLayout(this);
    grid->addWidget(labelFor(QStringLiteral("字体(&F):"), faceField_), 0, 0);
    grid->addWidget(labelFor(QStringLiteral("字形(&Y):"), styleList_), 0, 1);
    grid->addWidget(labelFor(QStringLiteral("大小(&S):"), sizeField_), 0, 2);
    grid->addWidget(faceField_, 1, 0);
    grid->addWidget(faceList_, 2, 0);
    // Spans two rows because the styles have no text field above their list.
    grid->addWidget(styleList_, 1, 1, 2, 1);
    grid->addWidget(sizeField_, 1, 2);
    grid->addWidget(sizeList_, 2, 2);
    grid->addWidget(effects, 3, 0);
    grid->addWidget(sampleBox, 3, 1, 1, 2);
    grid->addWidget(buttons_, 4, 0, 1, 3);
    QWidget* tabOrder[] = {faceField_,    faceList_,     styleList_,   sizeField_, sizeList_,
                           strikeoutBox_, underlineBox_, colourCombo_, okButton_,  cancelButton_};
    // setTabOrder() needs both widgets in the same window, so this has to follow the layouts that
    // bring them into the dialog.
    for (std::size_t i = 1; i < std::size(tabOrder); ++i) setTabOrder(tabOrder[i - 1], tabOrder[i]);
}

void FontChooserDialog::showStart(const FontChoice& start) {
    // The list must be filled before selectFace() can find an entry in it.
    fillFaces();
    selectFace(QString::fromStdString(cp936ToUtf8(start.font.faceNameText())));
    // Bold adds 2 and italic 1, the order of kStyles: italic alone is row 1, bold italic row 3.
    styleList_->setCurrentRow(2 * (start.font.weight >= PanelFont::kBoldWeight) + (start.font.italic != 0));
    showSizeOf(start.font.height);
    strikeoutBox_->setChecked(start.font.strikeout != 0);
    underlineBox_->setChecked(start.font.underline != 0);
    fillColours(start.colour);
}

void FontChooserDialog::connectWidgets() {
    connect(faceList_, &QListWidget::itemSelectionChanged, this, &FontChooserDialog::onFaceChosen);
    // textEdited comes from the user's typing but not from setText(), so the name onFaceChosen()
    // writes is not handled as typed text.
    connect(faceField_, &QLineEdit::textEdited, this, &FontChooserDialog::onFaceTyped);
    connect(styleList_, &QListWidget::itemSelectionChanged, this, &FontChooserDialog::updateSample);
    connect(sizeList_, &QListWidget::itemSelectionChanged, this, &FontChooserDialog::onSizeListChosen);
    // textChanged also follows setText(), which is how a size picked in the list reaches
    // onSizeEdited() and the sample.
    connect(sizeField_, &QLineEdit::textChanged, this, &FontChooserDialog::onSizeEdited);
    connect(strikeoutBox_, &QCheckBox::toggled, this, &FontChooserDialog::updateSample);
    connect(underlineBox_, &QCheckBox::toggled, this, &FontChooserDialog::updateSample);
    // activated comes from the user's choice, even of the entry already shown, and not from the
    // setCurrentIndex() calls in the handler.
    connect(colourCombo_, &QComboBox::activated, this, &FontChooserDialog::onColourChosen);
    connect(buttons_, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons_, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

std::optional<FontChoice> FontChooserDialog::ask(const FontChoice& start, int dpiY, const ChoiceSample& sample,
                                                 QWidget* owner) {
    FontChooserDialog dialog(start, dpiY, sample, owner);
    const bool confirmed = dialog.exec() == QDialog::Accepted;
    // The owner takes the keyboard again, also where no window manager hands
    // the activation back when a dialog closes.
    if (owner) owner->activateWindow();
    if (!confirmed) return std::nullopt;
    // exec() leaves the dialog hidden but alive, so its widgets can still be read here.
    return dialog.choice();
}

FontChoice FontChooserDialog::choice() const {
    FontChoice choice{blankFontRequest(), currentColour()};
    // Taken from face_, not from the field, whose text may be an unfinished name.
    choice.font.setFaceName(utf8ToCp936(face_.toStdString()));
    // currentRow() is -1 when no row is current; that counts as the regular style. Row 3 gives
    // bold, as it is at least 2, and italic, as 3 % 2 is 1.
    const int style = std::max(styleList_->currentRow(), 0);
    choice.font.weight = style >= 2 ? PanelFont::kBoldWeight : PanelFont::kNormalWeight;
    choice.font.italic = style % 2;
    choice.font.strikeout = strikeoutBox_->isChecked() ? 1 : 0;
    choice.font.underline = underlineBox_->isChecked() ? 1 : 0;
    if (const std::optional<double> points = parsePoints(sizeField_->text()))
        choice.font.height = heightForPoints(*points, dpiY_);
    return choice;
}

void FontChooserDialog::fillFaces() {
    for (const FaceEntry& face : drawableFaces(windowFonts())) {
        // Constructing the item with the list adds it there, and the list owns it.
        auto* item = new QListWidgetItem(face.name, faceList_);
        item->setData(kOtherNameRole, face.otherName);
    }
}

void FontChooserDialog::fillColours(Colour start) {
    for (const NamedColour& named : kBasicColours)
        colourCombo_->addItem(swatch(named.colour), QString::fromUtf8(named.name), named.colour);
    // A starting colour outside the basic ones gets its own entry, so that confirming without a
    // change returns it.
    if (colourCombo_->findData(start) < 0)
        colourCombo_->addItem(swatch(start), QString::fromUtf8(kCustomColourName), start);
    // Has to stay last: onColourChosen() knows this entry by its position.
    colourCombo_->addItem(QString::fromUtf8(kPickColourItem));
    colourIndex_ = colourCombo_->findData(start);
    colourCombo_->setCurrentIndex(colourIndex_);
}

// The entry named `typed`, by its listed or its other name, else the first
// whose name starts with it; nullptr when none does.
QListWidgetItem* FontChooserDialog::faceItem(const QString& typed) const {
    // Every name starts with the empty text, so without this check a cleared field would select
    // the first entry.
    if (typed.isEmpty()) return nullptr;
    // Two passes over the whole list, so that a full match further down wins over an earlier name
    // that merely starts with the text. An empty other name matches in neither pass.
    for (const bool whole : {true, false}) {
        for (int row = 0; row < faceList_->count(); ++row) {
            QListWidgetItem* item = faceList_->item(row);
            for (const QString& name : {item->text(), item->data(kOtherNameRole).toString()}) {
                if (whole ? name.compare(typed, Qt::CaseInsensitive) == 0
                          : name.startsWith(typed, Qt::CaseInsensitive))
                    return item;
            }
        }
    }
    return nullptr;
}

// The requested face stays the answer even when no listed face matches it.
void FontChooserDialog::selectFace(const QString& face) {
    face_ = face;
    faceField_->setText(face);
    // The entry found may have the requested name as its other name or just start with it; it is
    // highlighted, while face_ keeps the name as requested.
    QListWidgetItem* item = faceItem(face);
    if (item == nullptr) return;
    const QSignalBlocker blocker(faceList_);
    faceList_->setCurrentItem(item);
    faceList_->scrollToItem(item);
}

void FontChooserDialog::showSizeOf(std::int32_t height) {
    // Leaves the field empty when there is no size to show, and keeps a zero resolution out of the
    // division in sizeTextFor().
    if (height == 0 || dpiY_ <= 0) return;
    sizeField_->setText(sizeTextFor(height, dpiY_));
    // Called directly because showStart() runs before the signals are connected; it selects the
    // matching entry in the size list.
    onSizeEdited(sizeField_->text());
}

void FontChooserDialog::onFaceChosen() {
    const QListWidgetItem* item = faceList_->currentItem();
    // The signal also comes when the selection is cleared, and then there is no face to take.
    if (item == nullptr || !item->isSelected()) return;
    face_ = item->text();
    faceField_->setText(face_);
    updateSample();
}

// The list follows what is typed; the face chosen is the one it shows, and a
// text that names no face leaves the choice as it was.
void FontChooserDialog::onFaceTyped(const QString& text) {
    QListWidgetItem* item = faceItem(text);
    if (item == nullptr) return;
    {
        // Unblocked, the selection would run onFaceChosen(), whose setText() would replace the
        // letters being typed with the full name.
        const QSignalBlocker blocker(faceList_);
        faceList_->setCurrentItem(item);
        faceList_->scrollToItem(item);
    }
    face_ = item->text();
    updateSample();
}

void FontChooserDialog::onSizeListChosen() {
    const QListWidgetItem* item = sizeList_->currentItem();
    // Setting the text is enough: its change signal runs onSizeEdited(), which updates the sample.
    if (item != nullptr && item->isSelected()) sizeField_->setText(item->text());
}

void FontChooserDialog::onSizeEdited(const QString& text) {
    // Keeps the selection made here from running onSizeListChosen() and writing to the field while
    // its change is being handled.
    const QSignalBlocker blocker(sizeList_);
    // Compares text, not numbers: "12" selects the entry, while "12.0" clears the selection though
    // the size is the same.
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

// The last entry asks for any colour in Qt's own dialog; cancelling that
// keeps the previous colour.
void FontChooserDialog::onColourChosen(int index) {
    if (index == colourCombo_->count() - 1) {
        const QColor picked =
            QColorDialog::getColor(toQColor(currentColour()), this, QString(), QColorDialog::DontUseNativeDialog);
        if (!picked.isValid()) {
            // Moves the box off the last entry, back to the colour still in force.
            colourCombo_->setCurrentIndex(colourIndex_);
            return;
        }
        const Colour colour = toColour(picked);
        // A picked colour that already has an entry reuses it, so no colour is listed twice.
        index = colourCombo_->findData(colour);
        if (index < 0) {
            // Inserting at the last entry's place pushes that entry down and keeps it last: with
            // 17 entries the new colour gets index 16 and the dialog entry moves to 17. The
            // colours before it keep their indices.
            index = colourCombo_->count() - 1;
            colourCombo_->insertItem(index, swatch(colour), QString::fromUtf8(kCustomColourName), colour);
        }
        colourCombo_->setCurrentIndex(index);
    }
    colourIndex_ = index;
}

void FontChooserDialog::updateSample() {
    if (sample_) sampleView_->setPixmap(QPixmap::fromImage(sample_(choice())));
}

// showSizeOf() can ask for a sample before fillColours() has run; the box is still empty then, so
// there is no data and black is used.
Colour FontChooserDialog::currentColour() const {
    const QVariant data = colourCombo_->itemData(colourIndex_);
    return data.isValid() ? data.value<Colour>() : kBlack;
}

}  // namespace punctavo
