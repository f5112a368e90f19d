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
    // The art is recorded without a terminal and with COLUMNS=0: no width limit unless the row sets one.
    ASSERT_EQ(runCli(c.args, in, out, err, {std::nullopt, "0"}), 0) << err.str();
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
        GoldenCase{"default_job", {"--panel", "点阵 Ab"}},
        GoldenCase{"bold", {"--panel", "--bold", "Hello 你好"}},
        GoldenCase{"italic", {"--panel", "--italic", "Hello 你好"}},
        GoldenCase{"underline", {"--panel", "--underline", "Hello 你好"}},
        GoldenCase{"strikeout", {"--panel", "--strikeout", "Hello 你好"}},
        GoldenCase{"named_face", {"--panel", "--font", "DejaVu Sans", "Hello"}},
        GoldenCase{"named_face_serif_bold", {"--panel", "-f", "DejaVu Serif", "--bold", "-s", "18", "Ag"}},
        GoldenCase{"size", {"--panel", "--size", "20", "-r", "40", "-c", "60", "Size"}},
        GoldenCase{"cjk", {"--panel", "-r", "18", "-c", "40", "-i", "#", "-b", ".", "点阵字"}},
        GoldenCase{"outside_cp936", {"--panel", "-r", "18", "-c", "40", "ก ש ☃"}},
        GoldenCase{"crlf", {"--panel", "--crlf", "-r", "16", "-c", "20", "Ab"}},
        GoldenCase{"cp936", {"--panel", "--encoding=cp936", "-i", "\xA1\xF6", "-b", "\xA1\xF5", "-r", "16", "-c", "30",
                             "\xB5\xE3\xD5\xF3"}},
        GoldenCase{"full_width_numbers", {"--panel", "-r", "１６", "-c", "２０.９", "Ab"}},
        GoldenCase{"standard_input", {"--panel", "-r", "16", "-c", "40"}, "two\nlines\n"},
        GoldenCase{"fit", {"--fit", "--pixels", "full", "Hello, world"}},
        GoldenCase{"fit_long", {"--fit", "-i", "#", "-b", " ", "A line wider than the drawing panel is"}},
        GoldenCase{"fit_angle", {"--angle", "900", "--fit", "-i", "#", "-b", " ", "Up"}},
        GoldenCase{"fit_angle_oblique", {"--angle", "450", "--fit", "-i", "#", "-b", " ", "Tilt"}},
        GoldenCase{"angle", {"--panel", "--angle", "-300", "-r", "20", "-c", "20", "-i", "#", "-b", ".", "Hi"}},
        GoldenCase{"help", {"--help"}},
        // The banner: tight, wrapped into blocks, aligned, packed.
        GoldenCase{"banner", {"Hello, world"}},
        GoldenCase{"banner_cjk", {"点阵 Ab"}},
        GoldenCase{"banner_lines_centred", {"--align", "center", "Hi\nthere"}},
        GoldenCase{"width_centred", {"-w", "40", "--align", "center", "Hello world again"}},
        GoldenCase{"width_right", {"--width=30", "--align", "right", "Hello world"}},
        GoldenCase{"width_breaks_a_word", {"-w", "20", "Punctavo"}},
        GoldenCase{"width_cuts_a_glyph", {"-w", "6", "--size", "24", "W"}},
        GoldenCase{"width_wide_symbols", {"-w", "30", "-i", "点", "-b", "。", "Ab cd"}},
        GoldenCase{"pixels_full", {"--pixels", "full", "Hi"}},
        GoldenCase{"pixels_quadrant", {"--pixels", "quadrant", "Hello"}},
        GoldenCase{"pixels_braille", {"--pixels", "braille", "Hello"}},
        GoldenCase{"banner_angle", {"--angle", "900", "Up"}},
        GoldenCase{"banner_crlf", {"--crlf", "Hi"}},
        GoldenCase{"banner_cp936", {"--encoding=cp936", "-i", "\xA1\xF6", "\xB5\xE3"}},
        GoldenCase{"banner_standard_input", {"-w", "30"}, "one\n\ntwo three\n"},
        // The formats.
        GoldenCase{"ansi_named", {"--color", "red", "Hi"}},
        GoldenCase{"ansi_rainbow", {"--format", "ansi", "--color", "rainbow", "-i", "#", "-b", ".", "Hi"}},
        GoldenCase{"ansi_crlf", {"--color", "#00aa88", "--crlf", "--pixels", "braille", "Hi"}},
        GoldenCase{"html", {"--format", "html", "Hi"}},
        GoldenCase{"html_escaped", {"--format", "html", "--color", "blue", "-i", "<&>", "-b", "\"'", "Hi"}},
        GoldenCase{"html_panel", {"--format", "html", "--color", "rainbow", "-r", "14", "-c", "16", "Ab"}},
        GoldenCase{"svg", {"--format", "svg", "-w", "20", "--align", "right", "Hi you"}},
        GoldenCase{"svg_rainbow", {"--format", "svg", "--color", "rainbow", "Hi"}}));

}  // namespace
}  // namespace punctavo::cli
