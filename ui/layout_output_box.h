#pragma once
// The handler of the main window's created event: stretches the output box
// to 8 pixels short of the client area's right and bottom edges.
namespace punctavo {

class MainWindow;

void layoutOutputBox(MainWindow& window);

}  // namespace punctavo
