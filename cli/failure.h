#pragma once
// How punctavo-cli ends when it cannot do what it was asked: one line on
// standard error and an exit status. Thrown from wherever the fault is found
// and reported once, by runCli.
#include <string>

namespace punctavo::cli {

inline constexpr int kExitOk = 0;
inline constexpr int kExitFailure = 1;
inline constexpr int kExitUsage = 2;

struct Failure {
    int status;
    std::string message;  // one line, without the program's name or a line end
};

inline Failure usageError(std::string message) { return {kExitUsage, std::move(message)}; }

}  // namespace punctavo::cli
