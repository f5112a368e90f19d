// The golden table of FIGlet and TOIlet fonts: each case's art compared byte
// for byte with golden/<name>.txt, which tests/figlet/record.sh records from
// figlet 2.2.5. The deliberate differences ('!' in cases.txt) are written anew
// with PUNCTAVO_RECORD_GOLDEN=1, to be checked by eye.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>

#include "tests/figlet/golden_table.h"

namespace punctavo::figlet::golden {
namespace {

std::string goldenPath(const GoldenCase& c) { return std::string(PUNCTAVO_FIGLET_TABLE) + "/golden/" + c.name + ".txt"; }

class FigletGolden : public ::testing::TestWithParam<GoldenCase> {};

TEST_P(FigletGolden, ArtMatchesFiglet) {
    const GoldenCase& c = GetParam();
    const std::string art = drawnCase(c);
    if (c.deliberate && std::getenv("PUNCTAVO_RECORD_GOLDEN")) {
        std::ofstream(goldenPath(c), std::ios::binary) << art;
        return;
    }
    std::ifstream file(goldenPath(c), std::ios::binary);
    ASSERT_TRUE(file) << "no recorded art at " << goldenPath(c);
    const std::string expected{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    EXPECT_EQ(art, expected);
}

std::string testName(const ::testing::TestParamInfo<GoldenCase>& info) {
    std::string name = info.param.name;
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name;
}

INSTANTIATE_TEST_SUITE_P(Table, FigletGolden, ::testing::ValuesIn(goldenCases()), testName);

}  // namespace
}  // namespace punctavo::figlet::golden
