#pragma once
// How punctavo-cli ends when it cannot do what it was asked: one line on
// standard error and an exit status. Thrown from wherever the fault is found
// and reported once, by runCli.
#include <ostream>
#include <string>
#include <system_error>

namespace punctavo::cli {

inline constexpr int kExitOk = 0;
inline constexpr int kExitFailure = 1;
inline constexpr int kExitUsage = 2;

struct Failure {
    int status;
    std::string message;  // one line, without the program's name or a line end
};

inline Failure usageError(std::string message) { return {kExitUsage, std::move(message)}; }

// What the system could not do, with its reason (an errno value; 0 for none known).
inline Failure systemFailure(std::string what, int error) {
    return {kExitFailure, error != 0 ? what + ": " + std::generic_category().message(error) : what};
}

// A message on standard error after the program's name, on one line whatever the user typed into it.
inline void report(std::ostream& err, std::string message) {
    for (char& c : message)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = '?';
    err << "punctavo-cli: " << message << '\n';
}

}  // namespace punctavo::cli
