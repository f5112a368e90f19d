// punctavo-cli: dot-matrix text art from a terminal.
#include <iostream>
#include <string>
#include <vector>

#include "cli/run.h"

int main(int argc, char** argv) {
    std::ios::sync_with_stdio(false);
    const std::vector<std::string> args(argv + 1, argv + argc);
    return punctavo::cli::runCli(args, std::cin, std::cout, std::cerr);
}
