#pragma once
// Helpers shared by the widget tests.
#include <memory>
#include <string>
#include <string_view>

#include <QApplication>
#include <QProgressDialog>
#include <QTest>

#include "form/form.h"
#include "ui/controls/edit_box.h"
#include "ui/window/form_loader.h"
#include "ui/window/main_window.h"

namespace punctavo::test {

// The form number of the record named `name`.
inline std::size_t formNumber(const Form& form, std::string_view name) {
    for (std::size_t i = 0; i < form.records.size(); ++i)
        if (form.records[i].header.name == name) return i;
    ADD_FAILURE() << "no record named " << name;
    return 0;
}

inline FormRecord& record(Form& form, std::string_view name) {
    return form.records[formNumber(form, name)];
}

// Loads the window, shows it and waits until it is the active window.
inline std::unique_ptr<MainWindow> showWindow(const Form& form = punctavoForm()) {
    std::unique_ptr<MainWindow> window = loadMainWindow(form);
    if (!window) return nullptr;
    window->showActivated();
    EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
    return window;
}

// The form name of the control that has the keyboard focus, or "".
inline std::string focusedControl(const MainWindow& window, const Form& form = punctavoForm()) {
    const QWidget* focused = window.controlOf(QApplication::focusWidget());
    for (const FormRecord& r : form.records)
        if (!r.header.name.empty() && window.control(r.header.name) == focused && focused)
            return r.header.name;
    return "";
}

inline QWidget* editorOf(const MainWindow& window, std::string_view name) {
    return window.controlAs<EditBox>(name)->editor();
}

// The progress indicator of a draw while it is shown, or nullptr.
inline QProgressDialog* shownProgressIndicator() {
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* dialog = qobject_cast<QProgressDialog*>(widget); dialog && dialog->isVisible()) return dialog;
    return nullptr;
}

}  // namespace punctavo::test
