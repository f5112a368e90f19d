// punctavo-cli run in-process: defaults, options, --fit and usage errors.
#include <gtest/gtest.h>

#include <algorithm>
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

TEST(CliDraw, MixedChineseAndLatinTextHasInk) {
    const Result r = run({"点阵", "Ab"});
    ASSERT_EQ(r.status, 0);
    const auto rows = lines(r.out);
    ASSERT_EQ(rows.size(), 30u);
    EXPECT_NE(r.out.find("**"), std::string::npos);
    for (const auto& row : rows) EXPECT_EQ(row.size(), 100u);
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
                      GridCase{{"-r", "1", "-c", "3", "--", "-r"}, 1, 6}));

TEST(CliDraw, InkAndBackgroundSymbolsAreUsed) {
    const Result r = run({"-i", "#", "-b", ".", "-r", "16", "-c", "40", "H"});
    EXPECT_NE(r.out.find('#'), std::string::npos);
    EXPECT_NE(r.out.find('.'), std::string::npos);
    EXPECT_EQ(r.out.find('*'), std::string::npos);
}

TEST(CliDraw, FontOptionsChangeTheArt) {
    const std::string plain = run({"Hello"}).out;
    for (const char* option : {"--bold", "--italic", "--underline", "--strikeout"})
        EXPECT_NE(run({option, "Hello"}).out, plain) << option;
    EXPECT_NE(run({"--size", "20", "Hello"}).out, plain);
    EXPECT_NE(run({"--angle", "900", "Hello"}).out, plain);
    EXPECT_NE(run({"--font", "DejaVu Sans", "Hello"}).out, plain);
}

TEST(CliDraw, Cp936EncodingReadsAndWritesCodePage936Bytes) {
    // 点阵 in code page 936, and a two-byte ink symbol (0xA1 0xF6).
    const std::string text = "\xB5\xE3\xD5\xF3";
    const Result r = run({"--encoding=cp936", "-i", "\xA1\xF6", text});
    ASSERT_EQ(r.status, 0);
    EXPECT_NE(r.out.find("\xA1\xF6"), std::string::npos);
    EXPECT_EQ(run({"--encoding", "cp936", text}).out, run({"点阵"}).out);
}

TEST(CliDraw, CharactersOutsideCodePage936StillRender) {
    // U+0E01 (Thai ko kai) has no code page 936 form; a fallback face draws it.
    const Result r = run({"\xE0\xB8\x81"});
    EXPECT_NE(r.out.find("**"), std::string::npos);
}

TEST(CliFit, BannerHasNoBlankMargin) {
    const Result r = run({"--fit", "--font", "DejaVu Sans", "Hello"});
    ASSERT_EQ(r.status, 0) << r.err;
    const auto rows = lines(r.out);
    ASSERT_GE(rows.size(), 5u);
    const auto hasInk = [](const std::string& row) { return row.find("**") != std::string::npos; };
    EXPECT_TRUE(hasInk(rows.front()));
    EXPECT_TRUE(hasInk(rows.back()));
    bool firstColumn = false, lastColumn = false;
    for (const auto& row : rows) {
        ASSERT_EQ(row.size(), rows.front().size());
        firstColumn |= row.compare(0, 2, "**") == 0;
        lastColumn |= row.compare(row.size() - 2, 2, "**") == 0;
    }
    EXPECT_TRUE(firstColumn);
    EXPECT_TRUE(lastColumn);
}

TEST(CliFit, LongTextIsNotCutAtThePanelEdge) {
    const Result r = run({"--fit", "A very long line that is wider than the drawing panel"});
    ASSERT_EQ(r.status, 0);
    EXPECT_GT(lines(r.out).front().size(), 2u * 270);
}

TEST(CliFit, TextWithoutInkGivesNothing) {
    EXPECT_EQ(run({"--fit", "   "}).out, "");
}

TEST(CliInfo, HelpVersionAndFontList) {
    EXPECT_EQ(run({"--help"}).status, 0);
    EXPECT_NE(run({"-h"}).out.find("Usage: punctavo-cli"), std::string::npos);
    EXPECT_EQ(run({"--version"}).out.rfind("punctavo-cli ", 0), 0u);
    const Result fonts = run({"--list-fonts"});
    EXPECT_EQ(fonts.status, 0);
    EXPECT_NE(fonts.out.find("DejaVu Sans\n"), std::string::npos);
}

class CliUsage : public ::testing::TestWithParam<std::vector<std::string>> {};

TEST_P(CliUsage, IsOneLineOnStderrAndStatusTwo) {
    const Result r = run(GetParam());
    EXPECT_EQ(r.status, 2);
    EXPECT_TRUE(r.out.empty());
    ASSERT_FALSE(r.err.empty());
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1);
    EXPECT_EQ(r.err.back(), '\n');
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CliUsage,
    ::testing::Values(std::vector<std::string>{"--no-such-option"}, std::vector<std::string>{"-x"},
                      std::vector<std::string>{"--rows"}, std::vector<std::string>{"--rows", "abc"},
                      std::vector<std::string>{"-c", ""}, std::vector<std::string>{"--size", "big"},
                      std::vector<std::string>{"--angle", "x"}, std::vector<std::string>{"--bold=1"},
                      std::vector<std::string>{"--encoding=latin1"}, std::vector<std::string>{"--font", ""},
                      std::vector<std::string>{"--fit", "-r", "3", "x"},
                      std::vector<std::string>{"--rows", "a\nb"},
                      std::vector<std::string>{"--font", "No Such Face 42", "x"}));

TEST(CliUsage, UnknownFaceIsNamedAndPointsToTheList) {
    const Result r = run({"--font", "No Such Face 42", "x"});
    EXPECT_NE(r.err.find("No Such Face 42"), std::string::npos);
    EXPECT_NE(r.err.find("--list-fonts"), std::string::npos);
}

}  // namespace
}  // namespace punctavo::cli
