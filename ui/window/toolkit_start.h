#pragma once
// Starting the toolkit of the window program.
#include <memory>

#include <QApplication>

namespace punctavo {

// Exit status when no display can be opened.
inline constexpr int kNoDisplayStatus = 1;
inline constexpr const char* kNoDisplayMessage =
    "punctavo: no display can be opened; run it inside a desktop session, or set DISPLAY to a running X server "
    "(for example DISPLAY=:0)\n";

// The application object on a display. Where no display can be opened,
// prints kNoDisplayMessage on stderr and ends the process with
// kNoDisplayStatus, instead of the toolkit's abort. `argc` must outlive the
// application.
std::unique_ptr<QApplication> startToolkit(int& argc, char** argv);

}  // namespace punctavo
