#pragma once
// punctavo-cli as a function, so tests and fuzzers can run it in-process.
#include <iosfwd>
#include <string>
#include <vector>

namespace punctavo::cli {

inline constexpr int kExitOk = 0;
inline constexpr int kExitFailure = 1;
inline constexpr int kExitUsage = 2;

// `args` excludes the program name. Returns the exit status.
int runCli(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err);

}  // namespace punctavo::cli
