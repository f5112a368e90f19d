// punctavo-cli's art for a table of argument lists, compared byte for byte with
// recorded files in tests/cli/data/. Run with PUNCTAVO_RECORD_GOLDEN=1 to write
// the files anew after an intended change of the art.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>

#include "cli/run.h"
#include "tests/cli/golden_rows.h"

namespace punctavo::cli {
namespace {

using golden::GoldenCase;

std::string dataPath(const GoldenCase& c) { return std::string(PUNCTAVO_TEST_DATA) + "/" + c.name + ".out"; }

std::string readFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

class CliGolden : public ::testing::TestWithParam<GoldenCase> {};

TEST_P(CliGolden, ArtMatchesTheRecordedFile) {
    const GoldenCase& c = GetParam();
    std::istringstream in(c.input);
    std::ostringstream out, err;
    // The art is recorded without a terminal, with COLUMNS=0 (no width limit
    // unless the row sets one) and COLORTERM=truecolor.
    ASSERT_EQ(runCli(c.args, in, out, err, {std::nullopt, "0", "truecolor"}), 0) << err.str();
    if (std::getenv("PUNCTAVO_RECORD_GOLDEN")) {
        std::ofstream(dataPath(c), std::ios::binary) << out.str();
        return;
    }
    const std::string expected = readFile(dataPath(c));
    ASSERT_FALSE(expected.empty()) << "no recorded art at " << dataPath(c);
    EXPECT_EQ(out.str(), expected);
}

INSTANTIATE_TEST_SUITE_P(Table, CliGolden, ::testing::ValuesIn(golden::goldenRows()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace punctavo::cli
