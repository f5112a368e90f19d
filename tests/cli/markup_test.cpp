// punctavo-cli's HTML pages and SVG pictures parse: xmllint reads each
// without a complaint, the SVG as XML, the page with its HTML parser.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <sys/wait.h>

#include "cli/run.h"
#include "tests/cli/golden_cases.h"

namespace punctavo::cli {
namespace {

std::string draw(const std::vector<std::string>& args, const std::string& input = "") {
    std::istringstream in(input);
    std::ostringstream out, err;
    EXPECT_EQ(runCli(args, in, out, err, {std::nullopt, "0", std::nullopt}), 0) << err.str();
    return out.str();
}

// What xmllint says about the document, empty when it parses; its exit status too.
std::string xmllintComplaints(const std::string& document, bool html) {
    char path[] = "/tmp/punctavo-markup-XXXXXX";
    const int fd = mkstemp(path);
    std::ofstream(path, std::ios::binary) << document;
    close(fd);
    std::string said;
    FILE* pipe = popen(("xmllint --noout " + std::string(html ? "--html " : "") + path + " 2>&1").c_str(), "r");
    char buffer[4096];
    for (std::size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) said.append(buffer, n);
    const int status = pclose(pipe);
    unlink(path);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) said += "xmllint failed";
    return said;
}

bool isHtml(const std::vector<std::string>& args) {
    return std::find(args.begin(), args.end(), "html") != args.end();
}

std::vector<golden::GoldenCase> markupRows() {
    std::vector<golden::GoldenCase> rows;
    for (const auto& row : golden::goldenRows())
        if (isHtml(row.args) || std::find(row.args.begin(), row.args.end(), "svg") != row.args.end())
            rows.push_back(row);
    return rows;
}

class CliMarkupGolden : public ::testing::TestWithParam<golden::GoldenCase> {};

TEST_P(CliMarkupGolden, Parses) {
    EXPECT_EQ(xmllintComplaints(draw(GetParam().args, GetParam().input), isHtml(GetParam().args)), "");
}

INSTANTIATE_TEST_SUITE_P(Table, CliMarkupGolden, ::testing::ValuesIn(markupRows()),
                         [](const auto& info) { return info.param.name; });

// A text whose title and text alternative are those of `same`: control
// characters are left out, as the art leaves them out; invalid bytes are U+FFFD.
struct TitleCase {
    const char* name;
    std::string text;
    std::string same;
};

void PrintTo(const TitleCase& c, std::ostream* os) { *os << c.name; }

class CliMarkupTitle : public ::testing::TestWithParam<std::tuple<TitleCase, const char*>> {};

TEST_P(CliMarkupTitle, ParsesAndIsTheTextsOwnPage) {
    const auto& [c, format] = GetParam();
    const std::string page = draw({"--format", format, c.text});
    EXPECT_EQ(xmllintComplaints(page, std::string(format) == "html"), "");
    EXPECT_EQ(page, draw({"--format", format, c.same}));
}

INSTANTIATE_TEST_SUITE_P(
    Table, CliMarkupTitle,
    ::testing::Combine(::testing::Values(TitleCase{"C0", "a\x01" "b\x1b" "c\x1f", "abc"},
                                         TitleCase{"EscapeSequence", "a\x1b[31mb", "a[31mb"},
                                         TitleCase{"Delete", "a\x7f" "b", "ab"},
                                         TitleCase{"C1", "a\xc2\x80" "b\xc2\x85" "c\xc2\x9f", "abc"},
                                         TitleCase{"InvalidBytes", "a\xff" "b\xc0\xaf",
                                                   "a\xef\xbf\xbd" "b\xef\xbf\xbd\xef\xbf\xbd"},
                                         TitleCase{"EncodedSurrogate", "a\xed\xa0\x80" "b",
                                                   "a\xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbd" "b"}),
                       ::testing::Values("svg", "html")),
    [](const auto& info) { return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param); });

// U+FFFE and U+FFFF are drawn, but have no place in XML: the title leaves them out.
TEST(CliMarkupTitle, NoncharactersParse) {
    for (const char* format : {"svg", "html"}) {
        const std::string page = draw({"--format", format, "a\xef\xbf\xbe" "b\xef\xbf\xbf"});
        EXPECT_EQ(xmllintComplaints(page, std::string(format) == "html"), "") << format;
        EXPECT_NE(page.find("<title>ab</title>"), std::string::npos) << format;
    }
}

// Standard input is drawn line by line: the title is the tool's, and the art leaves the controls out.
TEST(CliMarkupTitle, StandardInputWithControlsParses) {
    EXPECT_EQ(xmllintComplaints(draw({"--format", "html"}, std::string("a\0b\x01" "c\n", 6)), true), "");
    EXPECT_EQ(xmllintComplaints(draw({"--format", "svg"}, std::string("a\0b\x01" "c\n", 6)), false), "");
}

}  // namespace
}  // namespace punctavo::cli
