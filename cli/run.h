#pragma once
// punctavo-cli as a function, so tests and fuzzers can run it in-process.
#include <iosfwd>
#include <string>
#include <vector>

#include "cli/failure.h"

namespace punctavo::cli {

// `args` excludes the program name. Returns the exit status.
int runCli(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err);

}  // namespace punctavo::cli
