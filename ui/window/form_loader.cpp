#include "ui/window/form_loader.h"

#include "ui/window/control_factory.h"
#include "ui/window/handlers.h"
#include "ui/window/main_window.h"

namespace punctavo {

std::unique_ptr<MainWindow> loadMainWindow(const Form& form) {
    if (form.records.empty()) return nullptr;
    const FormRecord& windowRecord = form.records.front();
    const auto* settings = std::get_if<WindowSettings>(&windowRecord.settings);
    if (windowRecord.header.kind != ComponentKind::window || !settings) return nullptr;
    auto window = std::make_unique<MainWindow>(windowRecord.header, *settings);
    // Buttons bind their clicks to the handlers as they are created; the
    // handlers' controls are bound once all of them exist.
    const HandlerTable handlers = punctavoHandlers(*window);

    // Created in reverse form order, then stacked in form order: the first
    // control of the form ends up on top.
    const int count = static_cast<int>(form.records.size());
    std::vector<QWidget*> controls(count, nullptr);
    for (int number = count - 1; number >= 1; --number) {
        const FormRecord& record = form.records[number];
        QWidget* control = createControl(record, window.get(), handlers);
        if (!control) return nullptr;
        control->setEnabled(!record.header.has(ControlFlag::disabled));
        window->addControl(number, record.header, control);
        controls[number] = control;
    }
    window->bindControls();
    for (int number = count - 1; number >= 1; --number) controls[number]->raise();
    for (int number = 1; number < count; ++number)
        controls[number]->setVisible(form.records[number].header.has(ControlFlag::visible));

    window->setClientResizedHandler(boundHandler(windowRecord.header, kCreatedEvent, handlers));
    raiseEvent(windowRecord.header, kCreatedEvent, handlers);
    raiseEvent(windowRecord.header, kMovedEvent, handlers);
    raiseEvent(windowRecord.header, kResizedEvent, handlers);
    return window;
}

}  // namespace punctavo
