// punctavo-cli's art for a table of argument lists, compared byte for byte with
// recorded files in tests/cli/data/. Run with PUNCTAVO_RECORD_GOLDEN=1 to write
// the files anew after an intended change of the art.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>

#include "cli/run.h"
#include "tests/cli/golden_cases.h"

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
                         [](const auto& info) { return info.param.name; });

// The library's view of a row, which its own golden tests read.
TEST(GoldenArguments, MapEveryKindOfArgumentToItsOption) {
    using Json = nlohmann::ordered_json;
    const Json call = golden::libraryCall({"call",
                                           {"--panel", "-f", "DejaVu Serif", "--bold", "--size=20", "--background-color",
                                            "navy", "-r", "16", "Ab"}});
    EXPECT_EQ(call["job"], "panel");
    EXPECT_EQ(call["text"], "Ab");
    EXPECT_EQ(call["standard_input"], false);
    EXPECT_EQ(call["options"], Json({{"font", "DejaVu Serif"}, {"bold", true}, {"size", "20"},
                                     {"background_color", "navy"}, {"rows", "16"}}));
    EXPECT_EQ(call["cli_options"], Json::object());
    // punctavo-cli's own options, and standard input decoded as they say.
    const Json own = golden::libraryCall({"own", {"--fit", "--encoding=cp936", "-w", "30"}, "\xB5\xE3\n"});
    EXPECT_EQ(own["job"], "banner");
    EXPECT_EQ(own["text"], "点");
    EXPECT_EQ(own["standard_input"], true);
    EXPECT_EQ(own["options"], Json({{"width", "30"}}));
    EXPECT_EQ(own["cli_options"], Json({{"fit", true}, {"encoding", "cp936"}}));
}

}  // namespace
}  // namespace punctavo::cli
