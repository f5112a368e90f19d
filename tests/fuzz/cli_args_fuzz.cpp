// punctavo-cli's argument handling: arguments are NUL-separated fuzz bytes.
// Every argument list parses to options or to a one-line usage error; lists
// that ask for a small job are also run end to end.
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "cli/options.h"
#include "cli/run.h"

namespace {

bool smallJob(const punctavo::cli::Options& o) {
    if (!o.panel) return (!o.text || o.text->size() <= 64) && (!o.sample || o.sample->size() <= 16);
    return std::stoll(o.value("rows")) <= 64 && std::stoll(o.value("columns")) <= 64;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> args(1);
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] == 0) args.emplace_back();
        else args.back() += static_cast<char>(data[i]);
    }
    try {
        if (!smallJob(punctavo::cli::parseArguments(args))) return 0;
    } catch (const punctavo::cli::Failure& usage) {
        if (usage.status != punctavo::cli::kExitUsage || usage.message.empty()) std::abort();
        return 0;
    }

    std::istringstream in;
    std::ostringstream out, err;
    const int status = punctavo::cli::runCli(args, in, out, err);
    if (status < 0 || status > 2) std::abort();
    if (status == 2 && (err.str().empty() || err.str().find('\n') != err.str().size() - 1)) std::abort();
    return 0;
}
