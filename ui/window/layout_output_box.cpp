#include "ui/window/layout_output_box.h"

#include <QWidget>

#include "engine/numbers.h"
#include "ui/controls/control_geometry.h"

namespace punctavo {

void layoutOutputBox(const QWidget& window, QWidget& outputBox) {
    // The width is set before the client height is read.
    const std::int32_t w = clientWidth(window);
    setControlWidth(outputBox, NumberToCount(w - 16.0));
    const std::int32_t h = clientHeight(window);
    const std::int32_t t = controlTop(outputBox);
    setControlHeight(outputBox, NumberToCount((static_cast<double>(h) - t) - 8.0));
}

}  // namespace punctavo
