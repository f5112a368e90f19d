// The C API gives the same bytes as punctavo-cli with the same options: its
// banners and its panel job compared with punctavo-cli's recorded files.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "punctavo/punctavo.hpp"
#include "tests/cli/golden_rows.h"

namespace {

using punctavo::golden::GoldenCase;

// punctavo-cli's short names of the library's options.
const std::map<std::string, std::string> kShortNames{
    {"-f", "font"}, {"-s", "size"}, {"-w", "width"}, {"-p", "paragraph"}, {"-i", "ink"}, {"-b", "background"},
    {"-r", "rows"}, {"-c", "columns"}};

// The library's name of an option as punctavo-cli spells it: "--background-color" is background_color.
std::string libraryName(const std::string& arg) {
    if (const auto found = kShortNames.find(arg); found != kShortNames.end()) return found->second;
    std::string name = arg.substr(2);
    std::replace(name.begin(), name.end(), '-', '_');
    return name;
}

// The options and the text of punctavo-cli's arguments, each option set as the
// table says: a flag gives 1, any other takes the next argument.
struct Arguments {
    punctavo::Options options;
    std::string text;
};

Arguments fromCli(const std::vector<std::string>& args) {
    Arguments parsed;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg.size() < 2 || arg[0] != '-') {
            parsed.text = arg;
            continue;
        }
        if (arg == "--panel") continue;  // which suite runs the row says the job
        const auto equals = arg.find('=');
        const std::string name = libraryName(arg.substr(0, equals));
        const std::size_t index = punctavo_option_find(name.c_str());
        if (index == punctavo_option_count()) throw std::invalid_argument("no library option for " + arg);
        if (equals != std::string::npos)
            parsed.options.set(name, arg.substr(equals + 1));
        else if (punctavo_option_type_of(index) == PUNCTAVO_OPTION_FLAG)
            parsed.options.set(name, "1");
        else if (i + 1 < args.size())
            parsed.options.set(name, args[++i]);
        else
            throw std::invalid_argument(arg + " has no value");
    }
    return parsed;
}

std::string recorded(const GoldenCase& c) {
    std::ifstream file(std::string(PUNCTAVO_CLI_DATA) + "/" + c.name + ".out", std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

std::string withCrLf(const std::string& lines) {
    std::string crlf;
    for (char c : lines) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    return crlf;
}

punctavo::Context& context() {
    static punctavo::Context shared;
    return shared;
}

TEST(GoldenArguments, MapEveryKindOfArgumentToItsOption) {
    const Arguments parsed =
        fromCli({"--panel", "-f", "DejaVu Serif", "--bold", "--width=30", "--background-color", "navy", "-r", "16", "Ab"});
    EXPECT_EQ(parsed.text, "Ab");
    EXPECT_EQ(parsed.options.value("font"), "DejaVu Serif");
    EXPECT_EQ(parsed.options.value("bold"), "1");
    EXPECT_EQ(parsed.options.value("width"), "30");
    EXPECT_EQ(parsed.options.value("background_color"), "navy");
    EXPECT_EQ(parsed.options.value("rows"), "16");
    EXPECT_FALSE(parsed.options.isSet("format"));
    EXPECT_THROW(fromCli({"--fit", "Hi"}), std::invalid_argument);
}

class BannerGolden : public ::testing::TestWithParam<GoldenCase> {};

TEST_P(BannerGolden, MatchesPunctavoCli) {
    const auto [options, text] = fromCli(GetParam().args);
    const std::string expected = recorded(GetParam());
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(context().banner(text, options), expected);
    std::string written;
    context().banner(text, options, [&written](std::string_view piece) { written += piece; });
    EXPECT_EQ(written, expected) << "written piece by piece";
}

// The golden rows the library's options can say: punctavo-cli's own options
// (--encoding, --fit, --center, --help), standard input and the rows of no
// text are punctavo-cli's alone.
bool libraryCanSay(const GoldenCase& c) {
    if (!c.input.empty()) return false;
    try {
        return !fromCli(c.args).text.empty();
    } catch (const std::invalid_argument&) {
        return false;
    }
}

bool isPanelJob(const GoldenCase& c) {
    return std::any_of(c.args.begin(), c.args.end(), [](const std::string& arg) {
        return arg == "--panel" || arg == "-r" || arg == "-c" || arg == "--rows" || arg == "--columns";
    });
}

std::vector<GoldenCase> rows(bool panelJob) {
    std::vector<GoldenCase> selected;
    for (const GoldenCase& c : punctavo::golden::goldenRows())
        if (libraryCanSay(c) && isPanelJob(c) == panelJob) selected.push_back(c);
    return selected;
}

INSTANTIATE_TEST_SUITE_P(Table, BannerGolden, ::testing::ValuesIn(rows(false)),
                         [](const auto& info) { return std::string(info.param.name); });

// punctavo-cli --panel ends its lines with LF unless asked for CR LF; the window, and punctavo_panel, with CR LF.
class PanelGolden : public ::testing::TestWithParam<GoldenCase> {};

TEST_P(PanelGolden, MatchesTheWindowsBytes) {
    const auto [options, text] = fromCli(GetParam().args);
    const std::string expected = recorded(GetParam());
    ASSERT_FALSE(expected.empty());
    const bool recordedWithCrLf = options.isSet("crlf");
    EXPECT_EQ(context().panel(text, options), recordedWithCrLf ? expected : withCrLf(expected));
}

// punctavo_panel writes the window's plain text: the rows that ask for another format are punctavo_panel_write's.
std::vector<GoldenCase> plainPanelRows() {
    std::vector<GoldenCase> plain;
    for (const GoldenCase& c : rows(true)) {
        const punctavo::Options options = fromCli(c.args).options;
        if (!options.isSet("format") && !options.isSet("color") && !options.isSet("background_color"))
            plain.push_back(c);
    }
    return plain;
}

INSTANTIATE_TEST_SUITE_P(Table, PanelGolden, ::testing::ValuesIn(plainPanelRows()),
                         [](const auto& info) { return std::string(info.param.name); });

// Written piece by piece, in the options' format, the panel job is punctavo-cli's bytes.
class PanelWriteGolden : public ::testing::TestWithParam<GoldenCase> {};

TEST_P(PanelWriteGolden, MatchesPunctavoCli) {
    const auto [options, text] = fromCli(GetParam().args);
    const std::string expected = recorded(GetParam());
    ASSERT_FALSE(expected.empty());
    std::string written;
    context().panel(text, options, [&written](std::string_view piece) { written += piece; });
    EXPECT_EQ(written, expected);
}

INSTANTIATE_TEST_SUITE_P(Table, PanelWriteGolden, ::testing::ValuesIn(rows(true)),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
