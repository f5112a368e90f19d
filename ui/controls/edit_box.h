#pragma once
// The edit box component: a single-line or multi-line text box whose content
// is read, set and appended as the engine's text, kept to code page 936.
#include <optional>

#include <QWidget>

#include "engine/text.h"
#include "form/edit_box_settings.h"

class QLineEdit;
class QPlainTextEdit;

namespace punctavo {

class EditBox : public QWidget {
    Q_OBJECT

public:
    // Placed at `outer`; a single-line box too low for one line of its font
    // is made just high enough.
    EditBox(const EditBoxSettings& settings, const QRect& outer, QWidget* parent);

    // The whole content; line breaks read as CR LF and a character that
    // code page 936 cannot hold reads as '?'. The converted content is kept
    // until the box's text changes, so reading an unchanged box is cheap.
    Text read() const;
    void set(const Text& text);
    // Drops any selection, brings the end into view and adds `text` there,
    // outside the box's undo history.
    void append(const Text& text);

    // The editor widget inside the box, which takes the keyboard focus.
    QWidget* editor() const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    Text convertedContent() const;
    void forgetContent() { content_.reset(); }

    QLineEdit* line_ = nullptr;
    QPlainTextEdit* lines_ = nullptr;
    mutable std::optional<Text> content_;
};

// The least height of a single-line box in `font`: one line, measured on
// "吴", plus the three-dimensional edge above and below.
int singleLineBoxHeight(const QFont& font);

}  // namespace punctavo
