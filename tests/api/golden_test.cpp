// The C API gives the same bytes as punctavo-cli with the same options: its
// banners and its panel job compared with punctavo-cli's recorded files.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "punctavo/punctavo.hpp"

namespace {

struct GoldenCase {
    const char* name;  // the file tests/cli/data/<name>.out
    const char* text;
    std::function<void(punctavo::Options&)> set = [](punctavo::Options&) {};
};

void PrintTo(const GoldenCase& c, std::ostream* os) { *os << c.name; }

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

class BannerGolden : public ::testing::TestWithParam<GoldenCase> {};

TEST_P(BannerGolden, MatchesPunctavoCli) {
    punctavo::Options options;
    GetParam().set(options);
    const std::string expected = recorded(GetParam());
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(context().banner(GetParam().text, options), expected);
    std::string written;
    context().banner(GetParam().text, options, [&written](std::string_view piece) { written += piece; });
    EXPECT_EQ(written, expected) << "written piece by piece";
}

INSTANTIATE_TEST_SUITE_P(
    Table, BannerGolden,
    ::testing::Values(
        GoldenCase{"banner", "Hello, world"}, GoldenCase{"banner_cjk", "点阵 Ab"},
        GoldenCase{"banner_face_and_style", "Ag", [](auto& o) { o.font = "DejaVu Sans Bold Oblique"; }},
        GoldenCase{"banner_lines_centred", "Hi\nthere", [](auto& o) { o.align = "center"; }},
        GoldenCase{"width_centred", "Hello world again", [](auto& o) { o.width = 40, o.align = "center"; }},
        GoldenCase{"width_right", "Hello world", [](auto& o) { o.width = 30, o.align = "right"; }},
        GoldenCase{"width_breaks_a_word", "Punctavo", [](auto& o) { o.width = 20; }},
        GoldenCase{"width_cuts_a_glyph", "W", [](auto& o) { o.width = 6, o.size = 24; }},
        GoldenCase{"width_wide_symbols", "Ab cd", [](auto& o) { o.width = 30, o.ink = "点", o.background = "。"; }},
        GoldenCase{"pixels_full", "Hi", [](auto& o) { o.pixels = "full"; }},
        GoldenCase{"pixels_quadrant", "Hello", [](auto& o) { o.pixels = "quadrant"; }},
        GoldenCase{"pixels_braille", "Hello", [](auto& o) { o.pixels = "braille"; }},
        GoldenCase{"banner_angle", "Up", [](auto& o) { o.angle = 900; }},
        GoldenCase{"banner_crlf", "Hi", [](auto& o) { o.crlf = 1; }},
        GoldenCase{"ansi_named", "Hi", [](auto& o) { o.color = "red"; }},
        GoldenCase{"ansi_rainbow", "Hi",
                   [](auto& o) { o.format = "ansi", o.color = "rainbow", o.ink = "#", o.background = "."; }},
        GoldenCase{"ansi_crlf", "Hi", [](auto& o) { o.color = "#00aa88", o.crlf = 1, o.pixels = "braille"; }},
        GoldenCase{"html", "Hi", [](auto& o) { o.format = "html"; }},
        GoldenCase{"html_escaped", "Hi",
                   [](auto& o) { o.format = "html", o.color = "blue", o.ink = "<&>", o.background = "\"'"; }},
        GoldenCase{"svg", "Hi you", [](auto& o) { o.format = "svg", o.width = 20, o.align = "right"; }},
        GoldenCase{"svg_rainbow", "Hi", [](auto& o) { o.format = "svg", o.color = "rainbow"; }},
        GoldenCase{"banner_ambiguous_width", "Hi", [](auto& o) { o.ambiguous_width = 2; }},
        GoldenCase{"banner_flip", "Hello", [](auto& o) { o.flip = 1, o.pixels = "quadrant"; }},
        GoldenCase{"banner_flop", "Hello", [](auto& o) { o.flop = 1; }},
        GoldenCase{"banner_border", "Hello world", [](auto& o) { o.border = 1, o.width = 30, o.align = "right"; }},
        GoldenCase{"banner_spacing", "Hello", [](auto& o) { o.spacing = 3; }},
        GoldenCase{"banner_negative_spacing", "Hello", [](auto& o) { o.spacing = -2, o.pixels = "quadrant"; }},
        GoldenCase{"ansi_gradient", "Hi", [](auto& o) { o.color = "red:blue"; }},
        GoldenCase{"ansi_256", "Hi", [](auto& o) { o.color = "Orange", o.color_depth = 256; }},
        GoldenCase{"ansi_16_background", "Hi",
                   [](auto& o) { o.color = "#ff0", o.background_color = "navy", o.color_depth = 16; }},
        GoldenCase{"html_gradient_background", "Hi",
                   [](auto& o) { o.format = "html", o.color = "lime:teal", o.background_color = "black"; }},
        GoldenCase{"svg_gradient_background", "Hi",
                   [](auto& o) { o.format = "svg", o.color = "red:blue", o.background_color = "ivory"; }},
        GoldenCase{"svg_scale", "Hi", [](auto& o) { o.format = "svg", o.scale = 3; }},
        GoldenCase{"png_gradient", "Hi", [](auto& o) { o.format = "png", o.scale = 2, o.color = "red:blue"; }}),
    [](const auto& info) { return std::string(info.param.name); });

// The panel job's cases, each with what punctavo-cli --panel was given.
const std::vector<GoldenCase> kPanelCases{
    GoldenCase{"default_job", "点阵 Ab"},
    GoldenCase{"crlf", "Ab", [](auto& o) { o.rows = 16, o.columns = 20, o.crlf = 1; }},
    GoldenCase{"bold", "Hello 你好", [](auto& o) { o.bold = 1; }},
    GoldenCase{"italic", "Hello 你好", [](auto& o) { o.italic = 1; }},
    GoldenCase{"underline", "Hello 你好", [](auto& o) { o.underline = 1; }},
    GoldenCase{"strikeout", "Hello 你好", [](auto& o) { o.strikeout = 1; }},
    GoldenCase{"named_face", "Hello", [](auto& o) { o.font = "DejaVu Sans"; }},
    GoldenCase{"named_face_serif_bold", "Ag", [](auto& o) { o.font = "DejaVu Serif", o.bold = 1, o.size = 18; }},
    GoldenCase{"size", "Size", [](auto& o) { o.size = 20, o.rows = 40, o.columns = 60; }},
    GoldenCase{"cjk", "点阵字", [](auto& o) { o.rows = 18, o.columns = 40, o.ink = "#", o.background = "."; }},
    GoldenCase{"outside_cp936", "ก ש ☃", [](auto& o) { o.rows = 18, o.columns = 40; }},
    GoldenCase{"angle", "Hi",
               [](auto& o) { o.angle = -300, o.rows = 20, o.columns = 20, o.ink = "#", o.background = "."; }}};

// punctavo-cli --panel ends its lines with LF unless asked for CR LF; the window, and punctavo_panel, with CR LF.
class PanelGolden : public ::testing::TestWithParam<GoldenCase> {};

TEST_P(PanelGolden, MatchesTheWindowsBytes) {
    punctavo::Options options;
    GetParam().set(options);
    const std::string expected = recorded(GetParam());
    ASSERT_FALSE(expected.empty());
    const bool recordedWithCrLf = std::string(GetParam().name) == "crlf";
    EXPECT_EQ(context().panel(GetParam().text, options), recordedWithCrLf ? expected : withCrLf(expected));
}

INSTANTIATE_TEST_SUITE_P(Table, PanelGolden, ::testing::ValuesIn(kPanelCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Written piece by piece, in the options' format, the panel job is punctavo-cli's bytes.
class PanelWriteGolden : public ::testing::TestWithParam<GoldenCase> {};

TEST_P(PanelWriteGolden, MatchesPunctavoCli) {
    punctavo::Options options;
    GetParam().set(options);
    const std::string expected = recorded(GetParam());
    ASSERT_FALSE(expected.empty());
    std::string written;
    context().panel(GetParam().text, options, [&written](std::string_view piece) { written += piece; });
    EXPECT_EQ(written, expected);
}

std::vector<GoldenCase> panelWriteCases() {
    std::vector<GoldenCase> cases = kPanelCases;
    cases.push_back({"html_panel", "Ab", [](auto& o) { o.format = "html", o.color = "rainbow", o.rows = 14, o.columns = 16; }});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Table, PanelWriteGolden, ::testing::ValuesIn(panelWriteCases()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
