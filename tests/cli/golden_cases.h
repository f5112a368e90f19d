#pragma once
// punctavo-cli's golden table, read from tests/cli/golden_cases.json: argument
// lists whose art is recorded byte for byte in tests/cli/data/<name>.out.
// punctavo-cli's golden test runs every row; the library's run those its
// options can say, each row as libraryCall() sees it.
#include <nlohmann/json.hpp>
#include <ostream>
#include <string>
#include <vector>

namespace punctavo::golden {

struct GoldenCase {
    std::string name;               // the file tests/cli/data/<name>.out
    std::vector<std::string> args;  // as punctavo-cli is given them
    std::string input = "";         // standard input
};

inline void PrintTo(const GoldenCase& c, std::ostream* os) { *os << c.name; }

const std::vector<GoldenCase>& goldenRows();

// A row as the library sees it, read with punctavo-cli's own declarations:
// its "name", "job" (banner, panel or export), "text" (standard input's, less its last
// line end, where no TEXT is typed), "standard_input" (whether the row gives
// any), "options" (the library's, by the table's names) and "cli_options"
// (punctavo-cli's own, by their long names, but --panel, which the job says).
// Values are as punctavo-cli decodes them, in UTF-8; a flag's is true.
nlohmann::ordered_json libraryCall(const GoldenCase& c);

}  // namespace punctavo::golden
