#pragma once
// The common-dialog component in its font mode: keeps the font values of the
// last confirmed choice and shows the font dialog, starting from them.
#include <cstdint>
#include <functional>
#include <optional>

#include <QImage>

#include "engine/text.h"
#include "form/common_dlg_settings.h"
#include "ui/font_chooser/font_chooser_dialog.h"

class QWidget;

namespace punctavo {

// What the drawing panel will show once values are handed over to it.
using PanelPreview = std::function<QImage(const CommonDlgFontValues& handedOver)>;

// Shows a font dialog starting from a request at a vertical resolution, with
// samples from `sample`; the answer when the user confirms, nothing when
// cancelled or not shown.
using FontDialogRunner =
    std::function<std::optional<FontChoice>(const FontChoice& start, int dpiY, const ChoiceSample& sample)>;
// The screen's vertical resolution in dots per inch at this moment; 0 or less
// when there is no screen.
using DpiSource = std::function<int()>;

class CommonDlg {
public:
    // Shows the real dialog modal over `owner`, at the owner's screen resolution.
    CommonDlg(const CommonDlgFontValues& values, QWidget* owner);
    CommonDlg(const CommonDlgFontValues& values, FontDialogRunner runner, DpiSource dpiY);

    // Shows the dialog, whose sample of a choice is `preview` of the values
    // that choice would hand over; true exactly when the user confirmed it,
    // in which case all seven font values have been replaced by the choice.
    bool open(const PanelPreview& preview = {});

    bool bold() const { return values_.bold == 1; }
    bool italic() const { return values_.italic == 1; }
    bool strikeout() const { return values_.strikeout == 1; }
    bool underline() const { return values_.underline == 1; }
    Cp936Text faceName() const { return values_.faceName; }
    std::int32_t size() const { return values_.size; }
    Colour colour() const { return values_.colour; }
    const CommonDlgFontValues& values() const { return values_; }

private:
    CommonDlgFontValues values_;
    FontDialogRunner runner_;
    DpiSource dpiY_;
};

}  // namespace punctavo
