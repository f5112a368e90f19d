#pragma once
// The modal font dialog: face, style, size, strikeout, underline and text
// colour, with a sample of what the drawing panel will draw. It starts from a
// LOGFONT-like request and answers in the same terms.
#include <QDialog>
#include <QImage>
#include <QString>
#include <cstdint>
#include <functional>
#include <optional>

#include "engine/colours.h"
#include "engine/panel_font.h"
#include "engine/text.h"

class QCheckBox;
class QComboBox;
class QDialogButtonBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;

namespace punctavo {

// What the dialog starts from and what it answers. Of the font description
// only the face name, height (pixels, negative = character height), weight,
// italic, underline and strikeout are used.
struct FontChoice {
    PanelFont font;
    Colour colour = kBlack;
};

// The sample of a choice: the pixels the drawing panel will show once it is confirmed.
using ChoiceSample = std::function<QImage(const FontChoice& choice)>;

// A request with every member 0, the face name empty and character set 0.
PanelFont blankFontRequest();

// The size field's text as points: digits (full-width ones too), then at most
// one decimal place after "." or ","; nothing for any other text or a size
// above kMaxPoints. Preview and answer both read the field through it.
std::optional<double> parsePoints(const QString& text);

// Pixel height for a point size at `dpiY`: the size to the nearest tenth of a
// point, converted as tenthPointsToHeight does.
std::int32_t heightForPoints(double points, int dpiY);

class FontChooserDialog : public QDialog {
    Q_OBJECT
public:
    // Object names of the child widgets, for tests and accessibility tools.
    static constexpr const char* kFaceField = "faceField";
    static constexpr const char* kFaceList = "faceList";
    static constexpr const char* kStyleList = "styleList";
    static constexpr const char* kSizeField = "sizeField";
    static constexpr const char* kSizeList = "sizeList";
    static constexpr const char* kStrikeoutBox = "strikeoutBox";
    static constexpr const char* kUnderlineBox = "underlineBox";
    static constexpr const char* kColourCombo = "colourCombo";
    static constexpr const char* kSample = "sample";
    static constexpr const char* kOkButton = "okButton";
    static constexpr const char* kCancelButton = "cancelButton";

    // Without `sample` the sample stays empty.
    FontChooserDialog(const FontChoice& start, int dpiY, ChoiceSample sample = {}, QWidget* owner = nullptr);

    // The choice the widgets show now.
    FontChoice choice() const;

    // Shows the dialog modal over `owner`, which is active again once the
    // dialog has closed; the choice when confirmed.
    static std::optional<FontChoice> ask(const FontChoice& start, int dpiY, const ChoiceSample& sample,
                                         QWidget* owner);

private:
    // The constructor's steps: the widgets, their places and tab order, the
    // start's values, then the signals that keep the sample current.
    void createWidgets();
    void layOut();
    void showStart(const FontChoice& start);
    void connectWidgets();

    void fillFaces();
    void fillColours(Colour start);
    QListWidgetItem* faceItem(const QString& typed) const;
    void selectFace(const QString& face);
    void showSizeOf(std::int32_t height);
    void onFaceChosen();
    void onFaceTyped(const QString& text);
    void onSizeListChosen();
    void onSizeEdited(const QString& text);
    void onColourChosen(int index);
    void updateSample();
    Colour currentColour() const;

    int dpiY_;
    ChoiceSample sample_;
    QString face_;
    int colourIndex_ = 0;
    QLineEdit* faceField_;
    QListWidget* faceList_;
    QListWidget* styleList_;
    QLineEdit* sizeField_;
    QListWidget* sizeList_;
    QCheckBox* strikeoutBox_;
    QCheckBox* underlineBox_;
    QComboBox* colourCombo_;
    QLabel* sampleView_;
    QDialogButtonBox* buttons_;
    QPushButton* okButton_;
    QPushButton* cancelButton_;
};

}  // namespace punctavo
