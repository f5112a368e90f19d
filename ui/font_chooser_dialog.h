#pragma once
// The modal font dialog: face, style, size, strikeout, underline and text
// colour, with a live sample. It starts from a LOGFONT-like request and
// answers in the same terms.
#include <QDialog>
#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

#include "conversion/panel_font.h"
#include "conversion/text.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;

namespace punctavo {

// What the dialog starts from and what it answers. Of the font description
// only the face name, height (pixels, negative = character height), weight,
// italic, underline and strikeout are used.
struct FontChoice {
    PanelFont font;
    Colour colour = kBlack;
};

// A request with every member 0, the face name empty and character set 0.
PanelFont blankFontRequest();

// A face can be offered when its name fits the face name field (faceNameFits).
bool isOfferableFaceName(const QString& name);

// Pixel height for a point size at `dpiY`: the size to the nearest tenth of a
// point, converted as tenthPointsToHeight does.
std::int32_t heightForPoints(double points, int dpiY);

class FontChooserDialog : public QDialog {
    Q_OBJECT
public:
    // Object names of the child widgets, for tests and accessibility tools.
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

    FontChooserDialog(const FontChoice& start, int dpiY, QWidget* owner = nullptr);

    // The choice the widgets show now.
    FontChoice choice() const;

    // Shows the dialog modal over `owner`, which is active again once the
    // dialog has closed; the choice when confirmed.
    static std::optional<FontChoice> ask(const FontChoice& start, int dpiY, QWidget* owner);

private:
    struct Style {
        QString label;
        int weight;
        bool italic;
    };

    void fillFaces();
    void fillStyles(int weight, bool italic);
    void fillColours(Colour start);
    void selectFace(const QString& face);
    void showSizeOf(std::int32_t height);
    void onFaceChosen();
    void onSizeListChosen();
    void onSizeEdited(const QString& text);
    void onColourChosen(int index);
    void updateSample();
    const Style& currentStyle() const;
    Colour currentColour() const;

    int dpiY_;
    QString face_;
    std::vector<Style> styles_;
    int colourIndex_ = 0;
    QLineEdit* faceField_;
    QListWidget* faceList_;
    QListWidget* styleList_;
    QLineEdit* sizeField_;
    QListWidget* sizeList_;
    QCheckBox* strikeoutBox_;
    QCheckBox* underlineBox_;
    QComboBox* colourCombo_;
    QLabel* sample_;
};

}  // namespace punctavo
