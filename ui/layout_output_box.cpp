#include "ui/layout_output_box.h"

#include "conversion/numbers.h"
#include "ui/control_geometry.h"
#include "ui/main_window.h"

namespace punctavo {

void layoutOutputBox(MainWindow& window) {
    QWidget* box = window.control(names::outputBox);
    if (!box) return;
    // The width is set before the client height is read.
    const std::int32_t w = clientWidth(window);
    setControlWidth(*box, NumberToCount(w - 16.0));
    const std::int32_t h = clientHeight(window);
    const std::int32_t t = controlTop(*box);
    setControlHeight(*box, NumberToCount((static_cast<double>(h) - t) - 8.0));
}

}  // namespace punctavo
