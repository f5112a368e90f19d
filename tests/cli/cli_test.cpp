// punctavo-cli run in-process: the window's job and its number rules, the
// banner's width and packing, standard input and usage errors. The art of
// each option is pinned by the golden table.
#include <gtest/gtest.h>

#include <sstream>

#include "cli/run.h"
#include "cli/terminal_columns.h"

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

TEST(CliPanel, EmptyTextGivesThirtyLinesOfHundredSpaces) {
    const Result r = run({"--panel"}, "");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, repeat(std::string(100, ' ') + "\n", 30));
    EXPECT_TRUE(r.err.empty());
}

TEST(CliPanel, CrlfGivesTheWindowsBytes) {
    const Result r = run({"--panel", "--crlf", ""});
    EXPECT_EQ(r.out, repeat(std::string(100, ' ') + "\r\n", 30));
    EXPECT_EQ(r.out.size(), 3060u);
}

TEST(CliPanel, StandardInputLosesOneTrailingNewline) {
    EXPECT_EQ(run({"--panel"}, "\n").out, run({"--panel", ""}).out);
    EXPECT_EQ(run({"--panel"}, "A\n").out, run({"--panel", "A"}).out);
    EXPECT_EQ(run({"--panel"}, "A\r\n").out, run({"--panel", "A"}).out);
}

TEST(CliBanner, WordsAreJoinedBySingleSpaces) {
    EXPECT_EQ(run({"Ab", "cd"}).out, run({"Ab cd"}).out);
}

struct GridCase {
    std::vector<std::string> args;
    std::size_t lineCount;
    std::size_t lineBytes;
};

void PrintTo(const GridCase& c, std::ostream* out) { *out << ::testing::PrintToString(c.args); }

class CliPanelGrid : public ::testing::TestWithParam<GridCase> {};

TEST_P(CliPanelGrid, CountsFollowTheWindowsNumberRules) {
    const Result r = run(GetParam().args);
    ASSERT_EQ(r.status, 0) << r.err;
    const auto rows = lines(r.out);
    ASSERT_EQ(rows.size(), GetParam().lineCount);
    for (const auto& row : rows) EXPECT_EQ(row.size(), GetParam().lineBytes);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CliPanelGrid,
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

TEST(CliBanner, TextWithoutInkGivesNothing) {
    EXPECT_EQ(run({"   "}).out, "");
    EXPECT_EQ(run({"--fit", "   "}).out, "");
    EXPECT_EQ(run({}, "\n \n").out, "");
}

TEST(CliBanner, BrailleIsAQuarterAsTallAsFullPixels) {
    const auto full = lines(run({"--pixels", "full", "Hello"}).out).size();
    EXPECT_EQ(lines(run({"--pixels", "braille", "Hello"}).out).size(), (full + 3) / 4);
    EXPECT_EQ(lines(run({"--pixels", "half", "Hello"}).out).size(), (full + 1) / 2);
}

TEST(CliBanner, StandardInputLineByLineMatchesTheLinesAsArguments) {
    EXPECT_EQ(run({"--pixels", "quadrant"}, "Hi\r\nyou\n").out, run({"--pixels", "quadrant", "Hi\nyou"}).out);
}

TEST(CliBanner, TheTerminalsWidthIsTheDefaultLimit) {
    const std::string text = "Hello world again";
    std::istringstream in;
    std::ostringstream out, err;
    ASSERT_EQ(runCli({text}, in, out, err, 40), 0);
    EXPECT_EQ(out.str(), run({"-w", "40", text}).out);
    EXPECT_EQ(run({"-w", "0", text}).out, run({text}).out);
}

// Every line of a block as wide as the others, none wider than the limit,
// whatever the packing and however wide its symbols.
struct WidthCase {
    std::vector<std::string> args;
    std::int32_t width;
};

void PrintTo(const WidthCase& c, std::ostream* os) {
    for (const auto& arg : c.args) *os << "'" << arg << "' ";
    *os << "in " << c.width;
}

class CliWidth : public ::testing::TestWithParam<WidthCase> {};

TEST_P(CliWidth, BlocksFitAndKeepOneWidth) {
    const WidthCase& c = GetParam();
    auto args = c.args;
    args.insert(args.end(), {"-w", std::to_string(c.width), "Dot matrix 点阵 banners wrap at spaces"});
    const Result r = run(args);
    ASSERT_EQ(r.status, 0) << r.err;
    std::vector<std::int32_t> blockWidths{0};
    for (const auto& line : lines(r.out)) {
        const std::int32_t columns = terminalColumns(line);
        EXPECT_LE(columns, c.width) << line;
        if (line.empty()) blockWidths.push_back(0);  // the blank row between blocks
        else if (blockWidths.back() == 0) blockWidths.back() = columns;
        else EXPECT_EQ(columns, blockWidths.back()) << line;
    }
    EXPECT_GT(blockWidths.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Cases, CliWidth,
                         ::testing::Values(WidthCase{{}, 40}, WidthCase{{}, 80}, WidthCase{{"--pixels", "braille"}, 12},
                                           WidthCase{{"--pixels", "quadrant"}, 20},
                                           WidthCase{{"-i", "点", "-b", "  "}, 50},
                                           WidthCase{{"-i", "#", "-b", "。"}, 31}));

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
        UsageCase{{"--font", "No Such Face 42", "x"}, "unknown font face 'No Such Face 42' (see --list-fonts)"},
        UsageCase{{"--pixels", "sixel", "x"}, "unknown packing 'sixel' (use full, half, quadrant or braille)"},
        UsageCase{{"--format", "pdf", "x"}, "unknown format 'pdf' (use text, ansi, html or svg)"},
        UsageCase{{"--align", "middle", "x"}, "unknown alignment 'middle' (use left, center or right)"},
        UsageCase{{"--color", "#12345", "x"},
                  "unknown colour '#12345' (use #rrggbb, rainbow or one of black, white, gray, red, orange, yellow, "
                  "green, lime, cyan, blue, magenta, purple, pink)"},
        UsageCase{{"-w", "-1", "x"}, "option --width needs 0 (no limit) or a number of columns, got -1"},
        UsageCase{{"--width", "wide", "x"}, "option --width needs a number, got 'wide'"},
        UsageCase{{"--ink", "#", "--pixels", "braille", "x"},
                  "--ink and --background are the symbols of --pixels full; leave out --pixels braille"},
        UsageCase{{"-r", "3", "--pixels", "half", "x"},
                  "the window's grid (--panel, --rows, --columns) has one symbol per pixel; leave out --pixels half"},
        UsageCase{{"--panel", "-w", "40", "x"},
                  "the window's grid (--panel, --rows, --columns) is printed as it is; leave out --width"},
        UsageCase{{"-c", "9", "--align", "right", "x"},
                  "the window's grid (--panel, --rows, --columns) is printed as it is; leave out --align"},
        UsageCase{{"--fit", "--panel", "x"}, "--fit and --panel are two different jobs; choose one"},
        UsageCase{{"--format", "svg", "--pixels", "half", "x"},
                  "--pixels does not apply to --format svg, which draws every pixel"},
        UsageCase{{"--format", "svg", "-b", ".", "x"},
                  "--ink and --background do not apply to --format svg, which draws every pixel"},
        UsageCase{{"--format", "text", "--color", "red", "x"}, "--color needs --format ansi, html or svg"},
        UsageCase{{"--format", "html", "--crlf", "x"}, "--crlf applies to --format text and ansi only"},
        UsageCase{{"--encoding=cp936", "--pixels", "braille", "x"},
                  "code page 936 has no block or braille symbols: --encoding=cp936 writes --pixels full; leave "
                  "out --pixels braille"},
        UsageCase{{"--sample", "Ab"}, "--sample goes with --list-fonts"},
        UsageCase{{"--list-fonts", "--sample", "Ab", "--format", "svg"},
                  "--sample writes the faces' names, which --format svg cannot show"}));

TEST(CliFonts, GalleryShowsEachFaceNameAndItsBanner) {
    std::string expected;
    for (const auto& face : lines(run({"--list-fonts"}).out)) {
        const Result banner = run({"--font", face, "Ab"});
        if (banner.status != 0) continue;  // a name --font cannot choose is left out
        expected += (expected.empty() ? "" : "\n") + face + "\n" + banner.out;
    }
    EXPECT_EQ(run({"--list-fonts", "--sample", "Ab"}).out, expected);
}

}  // namespace
}  // namespace punctavo::cli
