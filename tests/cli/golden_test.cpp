// punctavo-cli's art for a table of argument lists, compared byte for byte with
// recorded files in tests/cli/data/. Run with PUNCTAVO_RECORD_GOLDEN=1 to write
// the files anew after an intended change of the art.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>

#include "cli/run.h"

namespace punctavo::cli {
namespace {

struct GoldenCase {
    const char* name;  // the file tests/cli/data/<name>.out
    std::vector<std::string> args;
    std::string input = "";
};

void PrintTo(const GoldenCase& c, std::ostream* os) { *os << c.name; }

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
    ASSERT_EQ(runCli(c.args, in, out, err), 0) << err.str();
    if (std::getenv("PUNCTAVO_RECORD_GOLDEN")) {
        std::ofstream(dataPath(c), std::ios::binary) << out.str();
        return;
    }
    const std::string expected = readFile(dataPath(c));
    ASSERT_FALSE(expected.empty()) << "no recorded art at " << dataPath(c);
    EXPECT_EQ(out.str(), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Table, CliGolden,
    ::testing::Values(
        GoldenCase{"default_job", {"点阵 Ab"}},
        GoldenCase{"bold", {"--bold", "Hello 你好"}},
        GoldenCase{"italic", {"--italic", "Hello 你好"}},
        GoldenCase{"underline", {"--underline", "Hello 你好"}},
        GoldenCase{"strikeout", {"--strikeout", "Hello 你好"}},
        GoldenCase{"named_face", {"--font", "DejaVu Sans", "Hello"}},
        GoldenCase{"named_face_serif_bold", {"-f", "DejaVu Serif", "--bold", "-s", "18", "Ag"}},
        GoldenCase{"size", {"--size", "20", "-r", "40", "-c", "60", "Size"}},
        GoldenCase{"cjk", {"-r", "18", "-c", "40", "-i", "#", "-b", ".", "点阵字"}},
        GoldenCase{"outside_cp936", {"-r", "18", "-c", "40", "ก ש ☃"}},
        GoldenCase{"crlf", {"--crlf", "-r", "16", "-c", "20", "Ab"}},
        GoldenCase{"cp936", {"--encoding=cp936", "-i", "\xA1\xF6", "-b", "\xA1\xF5", "-r", "16", "-c", "30",
                             "\xB5\xE3\xD5\xF3"}},
        GoldenCase{"full_width_numbers", {"-r", "１６", "-c", "２０.９", "Ab"}},
        GoldenCase{"standard_input", {"-r", "16", "-c", "40"}, "two\nlines\n"},
        GoldenCase{"fit", {"--fit", "Hello, world"}},
        GoldenCase{"fit_long", {"--fit", "-i", "#", "-b", " ", "A line wider than the drawing panel is"}},
        GoldenCase{"fit_angle", {"--angle", "900", "--fit", "-i", "#", "-b", " ", "Up"}},
        GoldenCase{"fit_angle_oblique", {"--angle", "450", "--fit", "-i", "#", "-b", " ", "Tilt"}},
        GoldenCase{"angle", {"--angle", "-300", "-r", "20", "-c", "20", "-i", "#", "-b", ".", "Hi"}},
        GoldenCase{"help", {"--help"}}));

}  // namespace
}  // namespace punctavo::cli
