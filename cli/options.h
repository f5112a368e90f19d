#pragma once
// What punctavo-cli was asked to do: its arguments parsed, decoded and checked.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "cli/output_stream.h"
#include "engine/banner/art_writer.h"
#include "engine/banner/banner.h"
#include "engine/banner/colour.h"
#include "engine/banner/packing.h"
#include "engine/text.h"
#include "engine/window_job.h"

namespace punctavo::cli {

enum class Action { Draw, ListFonts, ListValues, Help, Version };

// Every text here is UTF-8, whatever --encoding says, and every value has
// passed its check and every default is settled: what uses the options never
// looks at the typed bytes.
struct Options {
    Action action = Action::Draw;
    Encoding encoding = Encoding::Utf8;
    std::optional<Text> text;  // joined TEXT arguments; none: read standard input
    // The font.
    std::optional<Text> font;          // a face name as the library takes it, checked when the art is drawn
    std::optional<std::int32_t> size;  // points
    std::optional<std::int32_t> angle; // tenths of a degree
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeout = false;
    // The window's job instead of a banner, and its grid.
    bool panel = false;
    std::int32_t rows = kDefaultRows;
    std::int32_t columns = kDefaultColumns;
    // The banner.
    std::optional<std::int32_t> width;  // terminal columns, 0 for no limit; none: the terminal's width
    banners::Align align = banners::Align::Left;
    bool flip = false;
    bool flop = false;
    bool border = false;
    std::int32_t spacing = 0;  // pixels more (or, negative, fewer) between characters
    banners::Pixels pixels = banners::Pixels::Half;
    Text ink = kDefaultInk;  // the symbols of --pixels full
    Text background = kDefaultBackground;  // in a banner: as many spaces as the ink is wide
    std::int32_t ambiguousWidth = 1;  // terminal columns of an East Asian ambiguous symbol
    // The output.
    banners::Format format = banners::Format::Text;
    std::optional<Text> colour;  // a checked ink colour name; none: the terminal's own colour, black in html and svg
    std::optional<Text> backgroundColour;  // a checked colour name; none: the terminal's own, white in html, none in svg
    std::optional<banners::ColourDepth> colourDepth;  // none: as $COLORTERM says
    bool crlf = false;
    std::int32_t scale = banners::kDefaultScale;  // screen pixels per art pixel in svg and png
    std::optional<Text> sample;  // --list-fonts draws it in every face
    Text valuesOf;               // the option --list-values lists the values of
};

// Throws a usage Failure for anything it cannot accept.
Options parseArguments(const std::vector<std::string>& args);

// Text read from standard input under the chosen encoding, as UTF-8.
Text decodeInput(const std::string& typed, Encoding encoding);

// The --help page, made from the same declarations the parser uses.
std::string helpText();

// The values an option (its long name, "pixels") takes, from the same
// declarations, or with "options" the options' long names; a usage Failure
// for anything else.
std::vector<std::string> valuesOf(const Text& option);

// The encoding of what is written: code page 936 applies to text and ansi only.
Encoding outputEncoding(const Options& o);

}  // namespace punctavo::cli
