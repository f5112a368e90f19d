/*
 * Translates between the stored font values, whose size is in points, and the dialog's request,
 * whose height is in pixels at one screen resolution. open() reads the resolution once, turns the
 * stored values into the starting request, passes it to the runner and stores the answer converted
 * back. Without an answer the stored values stay as they were.
 */
#include "ui/font_chooser/common_dlg.h"

#include <QApplication>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <cmath>

#include "engine/panel_font.h"

namespace punctavo {
namespace {

// Without an owner the primary screen decides; no screen gives 0, which open() refuses.
int screenDpiY(const QWidget* owner) {
    const QScreen* screen = owner != nullptr ? owner->screen() : QGuiApplication::primaryScreen();
    return screen != nullptr ? static_cast<int>(std::lround(screen->logicalDotsPerInchY())) : 0;
}

// A flag counts as set at exactly 1; an empty face name or a size of 0 keeps what
// blankFontRequest() gives.
FontChoice requestFrom(const CommonDlgFontValues& values, int dpiY) {
    FontChoice request{blankFontRequest(), values.colour};
    if (values.bold == 1) request.font.weight = PanelFont::kBoldWeight;
    if (values.italic == 1) request.font.italic = 1;
    if (values.strikeout == 1) request.font.strikeout = 1;
    if (values.underline == 1) request.font.underline = 1;
    if (!values.faceName.empty()) request.font.setFaceName(values.faceName);
    if (values.size != 0) request.font.height = pointsToHeight(values.size, dpiY);
    return request;
}

CommonDlgFontValues valuesFrom(const FontChoice& choice, int dpiY) {
    CommonDlgFontValues values;
    values.colour = choice.colour;
    values.bold = choice.font.weight >= PanelFont::kBoldWeight ? 1 : 0;
    values.italic = choice.font.italic != 0 ? 1 : 0;
    values.strikeout = choice.font.strikeout != 0 ? 1 : 0;
    values.underline = choice.font.underline != 0 ? 1 : 0;
    values.faceName = choice.font.faceNameText();
    values.size = heightToPoints(choice.font.height, dpiY);
    return values;
}

}  // namespace

CommonDlg::CommonDlg(const CommonDlgFontValues& values, QWidget* owner)
    : CommonDlg(
          values,
          [owner = QPointer<QWidget>(owner)](const FontChoice& start, int dpiY, const ChoiceSample& sample) {
              if (qobject_cast<QApplication*>(QCoreApplication::instance()) == nullptr)
                  return std::optional<FontChoice>();
              // The QPointer turns null when the owner is destroyed, so a later call gets no owner
              // instead of a dangling pointer.
              return FontChooserDialog::ask(start, dpiY, sample, owner);
          },
          [owner = QPointer<QWidget>(owner)] { return screenDpiY(owner); }) {}

CommonDlg::CommonDlg(const CommonDlgFontValues& values, FontDialogRunner runner, DpiSource dpiY)
    : values_(values), runner_(std::move(runner)), dpiY_(std::move(dpiY)) {}

bool CommonDlg::open(const PanelPreview& preview) {
    // Without a screen resolution no size can be converted: the dialog cannot be shown.
    const int dpiY = dpiY_ ? dpiY_() : 0;
    if (dpiY <= 0 || !runner_) return false;
    ChoiceSample sample;
    // The sample holds a reference to `preview`, so it must not be called after open() returns.
    if (preview) sample = [&preview, dpiY](const FontChoice& choice) { return preview(valuesFrom(choice, dpiY)); };
    const std::optional<FontChoice> choice = runner_(requestFrom(values_, dpiY), dpiY, sample);
    if (!choice) return false;
    values_ = valuesFrom(*choice, dpiY);
    return true;
}

}  // namespace punctavo
