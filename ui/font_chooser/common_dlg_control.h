#pragma once
// The common-dialog component as a control of the main window: no visible
// part, no focus, no mouse input; it holds the font chooser, whose dialog is
// modal and owned by the main window.
#include <QWidget>

#include "form/common_dlg_settings.h"
#include "ui/font_chooser/common_dlg.h"

namespace punctavo {

class CommonDlgControl : public QWidget {
    Q_OBJECT

public:
    // `parent` is the main window, which owns the dialog.
    CommonDlgControl(const CommonDlgSettings& settings, const QRect& outer, QWidget* parent);

    CommonDlg& chooser() { return chooser_; }

private:
    CommonDlg chooser_;
};

}  // namespace punctavo
