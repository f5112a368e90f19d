#pragma once
// punctavo-cli run in the test's process: its exit status and what it wrote.
#include <sstream>
#include <string>
#include <vector>

#include "cli/run.h"

namespace punctavo::cli {

struct Result {
    int status;
    std::string out;
    std::string err;
};

// Without a terminal and with COLUMNS=0 nothing limits the width unless the arguments do.
inline const Surroundings kNoLimit{std::nullopt, "0", std::nullopt};

inline Result run(const std::vector<std::string>& args, const std::string& input = "",
                  const Surroundings& surroundings = kNoLimit) {
    std::istringstream in(input);
    std::ostringstream out, err;
    const int status = runCli(args, in, out, err, surroundings);
    return {status, out.str(), err.str()};
}

}  // namespace punctavo::cli
