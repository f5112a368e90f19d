#pragma once
// The editor of a multi-line box. A copy or a drag of its selection offers
// plain text only, in UTF-8 with a line feed for every line break, made once
// for a selection: selecting (which on X11 fills the primary selection) and
// copying it then share the one text, which goes to other programs as it is.
// So copying an art of hundreds of megabytes costs one pass over it and about
// its own bytes of memory.
#include <optional>

#include <QPlainTextEdit>

namespace punctavo {

class PlainTextEditor : public QPlainTextEdit {
    Q_OBJECT

public:
    explicit PlainTextEditor(QWidget* parent);

protected:
    QMimeData* createMimeDataFromSelection() const override;

private:
    // The selection's plain text, made anew once the selection or the text changes.
    QByteArray selectionText() const;

    mutable std::optional<QByteArray> selectionText_;
};

}  // namespace punctavo
