// Writes every golden row as the library sees it (golden::libraryCall) into
// the file named, for the library's tests that cannot ask punctavo-cli: the C
// API's, the Python module's and the npm package's.
#include <fstream>
#include <iostream>

#include "tests/cli/golden_cases.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: golden_calls FILE\n";
        return 2;
    }
    nlohmann::ordered_json calls = nlohmann::ordered_json::array();
    for (const auto& c : punctavo::golden::goldenRows()) calls.push_back(punctavo::golden::libraryCall(c));
    std::ofstream file(argv[1]);
    file << calls.dump(2) << '\n';
    return file ? 0 : 1;
}
