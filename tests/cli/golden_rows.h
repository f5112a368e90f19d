/*
 * Holds test command lines as plain data and does no drawing or checking of its own. The table is
 * built on the first call to goldenRows() and then handed out by reference; gtest reads it while
 * it registers the parameterised tests, before any test body runs. golden_test.cpp passes a row's
 * args and input to runCli and compares the output with the file named after the row.
 * markup_test.cpp picks the rows with an argument equal to "html" or "svg" and gives their output
 * to xmllint. One new row can therefore add a case to both suites.
 */
#pragma once
// punctavo-cli's golden table: argument lists whose art is recorded byte for
// byte in tests/cli/data/<name>.out. punctavo-cli's golden test runs every row;
// the library's runs those its options can say.
#include <ostream>
#include <string>
#include <vector>

namespace punctavo::golden {

// An aggregate with no constructor: rows are brace-initialised by position, so the order name,
// args, input is part of the table's format, and swapping or inserting fields breaks the rows
// below. gtest keeps copies of rows as test parameters. A copy owns its args and input but shares
// the name pointer, so name has to point to something that outlives the tests, as a string literal
// does.
struct GoldenCase {
    // Also the gtest parameter name in both suites, so it must be unique, non-empty and made of
    // ASCII letters, digits and underscores; gtest aborts at registration on a hyphen, a space or
    // a duplicate. The row "svg_scale" becomes the test
    // Table/CliGolden.ArtMatchesTheRecordedFile/svg_scale and reads svg_scale.out. Rename the
    // recorded file along with the row: a file that can't be opened reads as an empty string,
    // which fails the test before the art is compared.
    const char* name;  // the file tests/cli/data/<name>.out
    // The arguments without a program name, one element each. No shell splits or unquotes them, so
    // "Hello, world" stays a single argument. runCli must return 0 for them, so a row can't record
    // a failing command line. markupRows() compares whole elements: {"--format", "svg"} is picked
    // up for xmllint, while a single "--format=svg" would be passed over.
    std::vector<std::string> args;
    // Rows that give their text as an argument leave this out and get an empty stream; the rows
    // that set it have no text among their args. A literal is converted as a C string, so input
    // with a NUL byte would be cut there unless built with an explicit length.
    std::string input = "";  // standard input
};

// gtest finds this by argument-dependent lookup, so it must stay in the namespace of GoldenCase.
// Without it, gtest would fall back to dumping the object's bytes, which include pointers and say
// nothing about which row failed.
inline void PrintTo(const GoldenCase& c, std::ostream* os) { *os << c.name; }

// Being inline, the function can be included by several test sources and still has one table per
// program. Tests take their names from the row and not its index, so rows can be added or
// reordered without touching recorded files. A new row needs its file first: with
// PUNCTAVO_RECORD_GOLDEN set to any value, the golden test writes the output and returns without
// comparing.
inline const std::vector<GoldenCase>& goldenRows() {
    // Built on first use, so a caller running during static initialisation can't meet an
    // unconstructed vector. Mind the hex escapes when editing rows: \x takes every hex digit that
    // follows, so "\x01" "c" is split to give byte 1 and then the letter c, where "\x01c" would be
    // the single byte 0x1C. The cp936 rows spell their text and symbols as bytes because the other
    // literals here are UTF-8.
    static const std::vector<GoldenCase> rows{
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
        // Mixed directions in the same visual order as the banner's (banner_mixed_directions).
        GoldenCase{"panel_mixed_directions",
                   {"--panel", "--font", "DejaVu Sans", "-r", "16", "-c", "40", "-i", "#", "-b", ".", "x שם"}},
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
        GoldenCase{"banner_narrow_ink", {"-i", "#", "Hi"}},
        GoldenCase{"banner_wide_ink_narrow_background", {"-i", "点", "-b", ".", "Hi"}},
        GoldenCase{"banner_tab_and_controls", {"--font", "DejaVu Sans Mono", "a\tb\x01" "c"}},
        GoldenCase{"banner_mixed_directions", {"--font", "DejaVu Sans", "x שם"}},
        GoldenCase{"banner_long_line_wrapped", {"-w", "40", "--angle", "100", "dot matrix banners wrap word by word"}},
        GoldenCase{"banner_ambiguous_width", {"--ambiguous-width", "2", "Hi"}},
        GoldenCase{"banner_generic_face", {"--font", "serif", "Ag"}},
        GoldenCase{"banner_face_and_style", {"--font", "DejaVu Sans Bold Oblique", "Ag"}},
        GoldenCase{"banner_flip", {"--flip", "--pixels", "quadrant", "Hello"}},
        GoldenCase{"banner_flop", {"--flop", "Hello"}},
        GoldenCase{"banner_border", {"--border", "-w", "30", "--align", "right", "Hello world"}},
        GoldenCase{"banner_spacing", {"--spacing", "3", "Hello"}},
        GoldenCase{"banner_negative_spacing", {"--spacing", "-2", "--pixels", "quadrant", "Hello"}},
        GoldenCase{"banner_centre", {"-w", "40", "--center", "Hi"}},
        GoldenCase{"banner_right", {"-w", "40", "--right", "Hi"}},
        GoldenCase{"banner_paragraphs", {"-p", "-w", "80", "--pixels", "quadrant"}, "Dot\nmatrix\n\nart\n"},
        // Where the wrap breaks a line.
        GoldenCase{"wrap_kerning_across_breaks", {"-w", "40", "--font", "DejaVu Sans", "AV To AV Wa AV To Vo"}},
        GoldenCase{"wrap_negative_spacing", {"-w", "30", "--spacing", "-3", "Hello wide world of dots"}},
        GoldenCase{"wrap_right_to_left", {"-w", "40", "--font", "DejaVu Sans", "שלום עולם مرحبا بالعالم x"}},
        GoldenCase{"wrap_cjk_without_spaces", {"-w", "50", "点阵字体横幅换行测试，没有空格也能换行。"}},
        GoldenCase{"wrap_word_wider_than_width", {"-w", "24", "a Punctavo b cd"}},
        GoldenCase{"wrap_italic_overhang", {"-w", "30", "--italic", "--font", "DejaVu Serif", "fluff fjord ff f"}},
        GoldenCase{"wrap_underlined", {"-w", "36", "--underline", "--strikeout", "Hello wide world of dots"}},
        GoldenCase{"wrap_turned", {"-w", "30", "--angle", "450", "dot matrix banners wrap"}},
        GoldenCase{"wrap_tabs_and_spacing", {"-w", "40", "--spacing", "2", "a\tb cd\tef gh"}},
        // The formats.
        GoldenCase{"ansi_named", {"--color", "red", "Hi"}},
        GoldenCase{"ansi_rainbow", {"--format", "ansi", "--color", "rainbow", "-i", "#", "-b", ".", "Hi"}},
        GoldenCase{"ansi_crlf", {"--color", "#00aa88", "--crlf", "--pixels", "braille", "Hi"}},
        GoldenCase{"ansi_gradient", {"--color", "red:blue", "Hi"}},
        GoldenCase{"ansi_256", {"--color", "Orange", "--color-depth", "256", "Hi"}},
        GoldenCase{"ansi_vertical_gradient", {"--color", "red:yellow", "--gradient", "vertical", "Hi"}},
        GoldenCase{"irc_vertical_gradient", {"--format", "irc", "--color", "red:blue", "--gradient", "vertical", "Hi"}},
        // A comma after a colour code would start a background colour: the code names the client's own.
        GoldenCase{"irc_background_comma_ink", {"--format", "irc", "--color", "red", "--background-color", "navy", "-i",
                                                ",", "-b", ".", "Hi"}},
        GoldenCase{"irc_comma_ink", {"--format", "irc", "--color", "lime", "-i", ",", "Hi"}},
        GoldenCase{"ansi_16_background", {"--color", "#ff0", "--background-color", "navy", "--color-depth", "16", "Hi"}},
        GoldenCase{"ansi_background_quadrant", {"--color", "red", "--background-color", "blue", "--pixels", "quadrant",
                                                "-w", "20", "--align", "center", "Hi"}},
        GoldenCase{"ansi_background_braille", {"--background-color", "white", "--pixels", "braille", "Hi"}},
        GoldenCase{"html", {"--format", "html", "Hi"}},
        GoldenCase{"html_gradient_background", {"--format", "html", "--color", "lime:teal", "--background-color", "black",
                                                "Hi"}},
        GoldenCase{"svg_gradient_background", {"--format", "svg", "--color", "red:blue", "--background-color", "ivory",
                                               "Hi"}},
        GoldenCase{"html_escaped", {"--format", "html", "--color", "blue", "-i", "<&>", "-b", "\"'", "Hi"}},
        GoldenCase{"html_panel", {"--format", "html", "--color", "rainbow", "-r", "14", "-c", "16", "Ab"}},
        GoldenCase{"svg", {"--format", "svg", "-w", "20", "--align", "right", "Hi you"}},
        GoldenCase{"svg_rainbow", {"--format", "svg", "--color", "rainbow", "Hi"}},
        GoldenCase{"svg_scale", {"--format", "svg", "--scale", "3", "Hi"}},
        // The panel job in every format, with symbols of other lengths and colours that vary or not.
        GoldenCase{"panel_ansi_background", {"--panel", "--color", "red", "--background-color", "navy", "-r", "16", "-c",
                                             "30", "Ab"}},
        GoldenCase{"panel_ansi_256_ink", {"--panel", "--color", "orange", "--color-depth", "256", "-r", "16", "-c", "30",
                                          "Ab"}},
        GoldenCase{"panel_ansi_rainbow", {"--panel", "--color", "rainbow", "-r", "16", "-c", "30", "Ab"}},
        GoldenCase{"panel_ansi_vertical_gradient", {"--panel", "--color", "red:blue", "--gradient", "vertical", "-r",
                                                    "16", "-c", "30", "Ab"}},
        GoldenCase{"panel_irc_comma_ink", {"--panel", "--format", "irc", "--color", "red", "--background-color", "navy",
                                           "-i", ",", "-b", ".", "-r", "16", "-c", "30", "Ab"}},
        GoldenCase{"panel_irc_gradient", {"--panel", "--format", "irc", "--color", "red:blue", "-r", "16", "-c", "30",
                                          "Ab"}},
        GoldenCase{"panel_html_escaped", {"--panel", "--format", "html", "--color", "blue", "-i", "<&>", "-b", "\"'",
                                          "-r", "16", "-c", "30", "Ab"}},
        GoldenCase{"panel_svg", {"--panel", "--format", "svg", "-r", "16", "-c", "30", "Ab"}},
        GoldenCase{"panel_svg_rainbow", {"--panel", "--format", "svg", "--color", "rainbow", "--background-color",
                                         "ivory", "-r", "16", "-c", "30", "Ab"}},
        GoldenCase{"panel_png", {"--panel", "--format", "png", "--scale", "1", "--color", "red:blue", "-r", "16", "-c",
                                 "30", "Ab"}},
        GoldenCase{"panel_wide_ink_narrow_background", {"--panel", "-i", "点", "-b", ".", "-r", "16", "-c", "30", "Ab"}},
        GoldenCase{"panel_empty_background", {"--panel", "-i", "#", "-b", "", "-r", "16", "-c", "4100", "Ab"}},
        GoldenCase{"png_gradient", {"--format", "png", "--scale", "2", "--color", "red:blue", "Hi"}}};
    // The reference stays valid until static objects are destroyed at exit. markupRows() still
    // copies the rows it selects, as it returns a filtered vector of its own.
    return rows;
}

}  // namespace punctavo::golden
