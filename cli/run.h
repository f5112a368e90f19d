#pragma once
// punctavo-cli as a function, so tests and fuzzers can run it in-process.
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "cli/failure.h"

namespace punctavo::cli {

// What punctavo-cli reads from outside its arguments.
struct Surroundings {
    std::optional<std::int32_t> terminalWidth;  // of the terminal `out` shows on; none when it goes elsewhere
    std::optional<std::string> columns;         // $COLUMNS
};

// `args` excludes the program name. Returns the exit status.
int runCli(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err,
           const Surroundings& surroundings = {});

}  // namespace punctavo::cli
