// The C API gives the same bytes as punctavo-cli with the same options: its
// banners, its panel job and its fonts for displays compared with
// punctavo-cli's recorded files.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "punctavo/punctavo.hpp"

namespace {

// A golden row as the library sees it, read with punctavo-cli's declarations
// (tests/cli/golden_cases.h says how), which the build writes for this test.
struct GoldenCall {
    std::string name;
    std::string job;  // banner, panel or export
    std::string text;
    punctavo::Options options;
    // punctavo-cli's own options (--encoding, --fit, --center, --help), standard
    // input and the banners and panels of no text are punctavo-cli's alone.
    bool libraryCanSay;
};

void PrintTo(const GoldenCall& c, std::ostream* os) { *os << c.name; }

std::vector<GoldenCall> goldenCalls() {
    std::ifstream file(PUNCTAVO_GOLDEN_CALLS);
    if (!file) throw std::runtime_error("cannot read " PUNCTAVO_GOLDEN_CALLS);
    std::vector<GoldenCall> calls;
    for (const nlohmann::json& row : nlohmann::json::parse(file)) {
        const std::string text = row.at("text");
        const std::string job = row.at("job");
        GoldenCall call{row.at("name"), job, text, {},
                        !row.at("standard_input") && row.at("cli_options").empty() && (!text.empty() || job == "export")};
        for (const auto& [name, value] : row.at("options").items()) {
            if (value.is_boolean())
                call.options.set(name, value.get<bool>());
            else
                call.options.set(name, value.get<std::string>());
        }
        calls.push_back(call);
    }
    return calls;
}

std::string recorded(const GoldenCall& c) {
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

class BannerGolden : public ::testing::TestWithParam<GoldenCall> {};

TEST_P(BannerGolden, MatchesPunctavoCli) {
    const GoldenCall& c = GetParam();
    const std::string expected = recorded(c);
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(context().banner(c.text, c.options), expected);
    std::string written;
    context().banner(c.text, c.options, [&written](std::string_view piece) { written += piece; });
    EXPECT_EQ(written, expected) << "written piece by piece";
}

// The golden rows the library's options can say, of the job asked for.
std::vector<GoldenCall> rows(const std::string& job) {
    std::vector<GoldenCall> selected;
    for (const GoldenCall& c : goldenCalls())
        if (c.libraryCanSay && c.job == job) selected.push_back(c);
    return selected;
}

INSTANTIATE_TEST_SUITE_P(Table, BannerGolden, ::testing::ValuesIn(rows("banner")),
                         [](const auto& info) { return info.param.name; });

// punctavo-cli --panel ends its lines with LF unless asked for CR LF; the window, and punctavo_panel, with CR LF.
class PanelGolden : public ::testing::TestWithParam<GoldenCall> {};

TEST_P(PanelGolden, MatchesTheWindowsBytes) {
    const GoldenCall& c = GetParam();
    const std::string expected = recorded(c);
    ASSERT_FALSE(expected.empty());
    const bool recordedWithCrLf = c.options.isSet("crlf");
    EXPECT_EQ(context().panel(c.text, c.options), recordedWithCrLf ? expected : withCrLf(expected));
}

// punctavo_panel writes the window's plain text: the rows that ask for another format are punctavo_panel_write's.
std::vector<GoldenCall> plainPanelRows() {
    std::vector<GoldenCall> plain;
    for (const GoldenCall& c : rows("panel"))
        if (!c.options.isSet("format") && !c.options.isSet("color") && !c.options.isSet("background_color"))
            plain.push_back(c);
    return plain;
}

INSTANTIATE_TEST_SUITE_P(Table, PanelGolden, ::testing::ValuesIn(plainPanelRows()),
                         [](const auto& info) { return info.param.name; });

// Written piece by piece, in the options' format, the panel job is punctavo-cli's bytes.
class PanelWriteGolden : public ::testing::TestWithParam<GoldenCall> {};

TEST_P(PanelWriteGolden, MatchesPunctavoCli) {
    const GoldenCall& c = GetParam();
    const std::string expected = recorded(c);
    ASSERT_FALSE(expected.empty());
    std::string written;
    context().panel(c.text, c.options, [&written](std::string_view piece) { written += piece; });
    EXPECT_EQ(written, expected);
}

INSTANTIATE_TEST_SUITE_P(Table, PanelWriteGolden, ::testing::ValuesIn(rows("panel")),
                         [](const auto& info) { return info.param.name; });

class ExportGolden : public ::testing::TestWithParam<GoldenCall> {};

TEST_P(ExportGolden, MatchesPunctavoCli) {
    const GoldenCall& c = GetParam();
    const std::string expected = recorded(c);
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(context().exportFont(c.options), expected);
}

INSTANTIATE_TEST_SUITE_P(Table, ExportGolden, ::testing::ValuesIn(rows("export")),
                         [](const auto& info) { return info.param.name; });

}  // namespace
