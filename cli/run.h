#pragma once
// punctavo-cli as a function, so tests and fuzzers can run it in-process.
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "cli/failure.h"

namespace punctavo::cli {

// `args` excludes the program name. `terminalWidth` is the width of the
// terminal that `out` shows on, none when it goes elsewhere. Returns the exit status.
int runCli(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err,
           std::optional<std::int32_t> terminalWidth = std::nullopt);

}  // namespace punctavo::cli
