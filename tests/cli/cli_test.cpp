// punctavo-cli run in-process: the defaults, the number rules, standard input
// and usage errors. The art of each option is pinned by the golden table.
#include <gtest/gtest.h>

#include <sstream>

#include "cli/run.h"

namespace punctavo::cli {
namespace {

struct Result {
    int status;
    std::string out;
    std::string err;
};

Result run(const std::vector<std::string>& args, const std::string& input = "") {
    std::istringstream in(input);
    std::ostringstream out, err;
    const int status = runCli(args, in, out, err);
    return {status, out.str(), err.str()};
}

std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> result;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);) result.push_back(line);
    return result;
}

std::string repeat(const std::string& piece, int times) {
    std::string result;
    for (int i = 0; i < times; ++i) result += piece;
    return result;
}

TEST(CliDefaults, EmptyTextGivesThirtyLinesOfHundredSpaces) {
    const Result r = run({}, "");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, repeat(std::string(100, ' ') + "\n", 30));
    EXPECT_TRUE(r.err.empty());
}

TEST(CliDefaults, CrlfGivesTheWindowsBytes) {
    const Result r = run({"--crlf", ""});
    EXPECT_EQ(r.out, repeat(std::string(100, ' ') + "\r\n", 30));
    EXPECT_EQ(r.out.size(), 3060u);
}

TEST(CliDefaults, StandardInputLosesOneTrailingNewline) {
    EXPECT_EQ(run({}, "\n").out, run({""}).out);
    EXPECT_EQ(run({}, "A\n").out, run({"A"}).out);
    EXPECT_EQ(run({}, "A\r\n").out, run({"A"}).out);
}

TEST(CliDefaults, WordsAreJoinedBySingleSpaces) {
    EXPECT_EQ(run({"Ab", "cd"}).out, run({"Ab cd"}).out);
}

struct GridCase {
    std::vector<std::string> args;
    std::size_t lineCount;
    std::size_t lineBytes;
};

class CliGrid : public ::testing::TestWithParam<GridCase> {};

TEST_P(CliGrid, CountsFollowTheWindowsNumberRules) {
    const Result r = run(GetParam().args);
    ASSERT_EQ(r.status, 0) << r.err;
    const auto rows = lines(r.out);
    ASSERT_EQ(rows.size(), GetParam().lineCount);
    for (const auto& row : rows) EXPECT_EQ(row.size(), GetParam().lineBytes);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CliGrid,
    ::testing::Values(GridCase{{"-r", "3", "-c", "0", "x"}, 3, 0},
                      GridCase{{"--rows=12.9", "--columns", "4", "x"}, 12, 8},
                      GridCase{{"-r", "2", "-c", "５０", "x"}, 2, 100},
                      GridCase{{"-r", "-3", "x"}, 0, 0},
                      GridCase{{"-r2", "-c-3", "x"}, 2, 0},
                      GridCase{{"-r", "1", "-c", "3", "-i", "#", "-b", ".", ""}, 1, 3},
                      GridCase{{"-r", "1", "-c", "5", "-b", "", ""}, 1, 0},
                      GridCase{{"-r", "1", "-c", "3", "--", "-r"}, 1, 6},
                      GridCase{{"-r", "1", "-r", "2", "-c", "1", "x"}, 2, 2},
                      GridCase{{"-r", "4294967297", "-c", "1", "x"}, 1, 2},
                      GridCase{{"--encoding=cp936", "-r", "\xA3\xB2", "-c", "1", "x"}, 2, 2}));

TEST(CliFit, TextWithoutInkGivesNothing) {
    EXPECT_EQ(run({"--fit", "   "}).out, "");
}

TEST(CliInfo, VersionAndFontList) {
    const Result version = run({"--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out.rfind("punctavo-cli ", 0), 0u);
    EXPECT_EQ(lines(version.out).size(), 1u);
    const Result fonts = run({"--list-fonts"});
    EXPECT_EQ(fonts.status, 0);
    EXPECT_NE(fonts.out.find("DejaVu Sans\n"), std::string::npos);
}

TEST(CliInfo, ShortAndLongHelpAreTheSamePage) {
    EXPECT_EQ(run({"-h"}).out, run({"--help"}).out);
}

struct UsageCase {
    std::vector<std::string> args;
    std::string message;  // the whole of standard error
};

void PrintTo(const UsageCase& c, std::ostream* os) {
    for (const auto& arg : c.args) *os << "'" << arg << "' ";
}

class CliUsage : public ::testing::TestWithParam<UsageCase> {};

TEST_P(CliUsage, IsOneLineOnStderrAndStatusTwo) {
    const Result r = run(GetParam().args);
    EXPECT_EQ(r.status, 2);
    EXPECT_TRUE(r.out.empty());
    EXPECT_EQ(r.err, "punctavo-cli: " + GetParam().message + "\n");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CliUsage,
    ::testing::Values(
        UsageCase{{"--no-such-option"}, "unknown option '--no-such-option' (see --help)"},
        UsageCase{{"-x"}, "unknown option '-x' (see --help)"},
        UsageCase{{"-x", "--no-such-option"}, "unknown option '-x' (see --help)"},
        UsageCase{{"--rows"}, "option --rows needs a value"},
        UsageCase{{"--rows", "abc"}, "option --rows needs a number, got 'abc'"},
        UsageCase{{"-c", ""}, "option --columns needs a number, got ''"},
        UsageCase{{"--size", "big"}, "option --size needs a number, got 'big'"},
        UsageCase{{"--angle", "x"}, "option --angle needs a number, got 'x'"},
        UsageCase{{"--bold=1"}, "option --bold takes no value"},
        UsageCase{{"--encoding=latin1"}, "unknown encoding 'latin1' (use utf-8 or cp936)"},
        UsageCase{{"--font", ""}, "option --font needs a face name"},
        UsageCase{{"--fit", "-r", "3", "x"},
                  "--fit chooses the rows and columns itself; leave out --rows and --columns"},
        UsageCase{{"--rows", "a\nb"}, "option --rows needs a number, got 'a?b'"},
        UsageCase{{"--font", "No Such Face 42", "x"}, "unknown font face 'No Such Face 42' (see --list-fonts)"}));

}  // namespace
}  // namespace punctavo::cli
