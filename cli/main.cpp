// punctavo-cli: dot-matrix text art from a terminal.
#include <sys/ioctl.h>
#include <unistd.h>

#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "cli/run.h"

namespace {

// The width of the terminal standard output shows on, if it is one.
std::optional<std::int32_t> terminalWidth() {
    winsize size{};
    if (!isatty(STDOUT_FILENO) || ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) != 0 || size.ws_col == 0)
        return std::nullopt;
    return size.ws_col;
}

}  // namespace

int main(int argc, char** argv) {
    std::ios::sync_with_stdio(false);
    const std::vector<std::string> args(argv + 1, argv + argc);
    punctavo::cli::Surroundings surroundings{terminalWidth(), std::nullopt};
    if (const char* columns = std::getenv("COLUMNS")) surroundings.columns = columns;
    return punctavo::cli::runCli(args, std::cin, std::cout, std::cerr, surroundings);
}
