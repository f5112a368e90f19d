// Writes a libFuzzer dictionary of punctavo-cli's options and the values they
// take, from the declarations --list-values reads, to each file named.
#include <cstdio>
#include <fstream>
#include <set>
#include <string>

#include "cli/failure.h"
#include "cli/options.h"

namespace {

// A dictionary line: the bytes in quotes, all but printable ASCII escaped.
std::string entry(const std::string& token) {
    std::string quoted = "\"";
    for (const unsigned char c : token) {
        if (c >= 0x20 && c < 0x7F && c != '"' && c != '\\') {
            quoted += static_cast<char>(c);
        } else {
            char escaped[5];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", c);
            quoted += escaped;
        }
    }
    return quoted + "\"";
}

}  // namespace

int main(int argc, char** argv) {
    using punctavo::cli::valuesOf;
    std::set<std::string> tokens;
    for (const auto& option : valuesOf("options")) {
        tokens.insert(option);
        tokens.insert(option + "=");
        try {
            // A value alone, without what is said of it after a tab.
            for (const auto& value : valuesOf(option.substr(2))) tokens.insert(value.substr(0, value.find('\t')));
        } catch (const punctavo::cli::Failure&) {
            // an option without a list of values
        }
    }
    for (int i = 1; i < argc; ++i) {
        std::ofstream out(argv[i]);
        for (const auto& token : tokens) out << entry(token) << '\n';
        if (!out) return 1;
    }
    return 0;
}
