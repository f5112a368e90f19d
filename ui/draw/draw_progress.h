#pragma once
// The indicator of a long draw: rows done, a Cancel button; and the message
// of a run stopped at the program's limit, which takes its place.
#include <cstdint>
#include <memory>

class QProgressDialog;
class QWidget;

namespace punctavo {

class DrawProgressIndicator {
public:
    explicit DrawProgressIndicator(QWidget* owner);
    ~DrawProgressIndicator();

    bool shown() const { return dialog_ != nullptr; }
    // Shows the indicator on first use, brings it up to date and handles the
    // pending events. True once the user has cancelled. A row count of 0 (not
    // known yet) shows a busy bar.
    bool update(std::int32_t rowsDone, std::int32_t rowCount);
    // Says the art passed the program's limit, 1/`memoryShare` of the
    // machine's memory, after `rowsKept` whole rows; returns when the user
    // closes the message.
    void reportLimitReached(std::int32_t rowsKept, std::uint64_t memoryShare);

private:
    void create();
    // The owner takes the keyboard again.
    void giveKeyboardBack() const;

    QWidget* owner_;
    std::unique_ptr<QProgressDialog> dialog_;
};

}  // namespace punctavo
