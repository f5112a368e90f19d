#pragma once
// The handler of the main window's created event: stretches the output box
// to 8 pixels short of the client area's right and bottom edges.
class QWidget;

namespace punctavo {

void layoutOutputBox(const QWidget& window, QWidget& outputBox);

}  // namespace punctavo
