#pragma once
// What punctavo-cli was asked to do: its arguments parsed, decoded and checked.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "conversion/text.h"

namespace punctavo::cli {

enum class Encoding { Utf8, Cp936 };
enum class Action { Draw, ListFonts, Help, Version };

// Every text here is UTF-8, whatever --encoding says, and every value has
// passed its check: what uses the options never looks at the typed bytes.
struct Options {
    Action action = Action::Draw;
    Encoding encoding = Encoding::Utf8;
    std::optional<Text> text;  // joined TEXT arguments; none: read standard input
    std::int32_t rows = 30;
    std::int32_t columns = 50;
    Text ink = "**";
    Text background = "  ";
    std::optional<Text> face;          // an installed face whose name fits the panel font's field
    std::optional<std::int32_t> size;  // points
    std::optional<std::int32_t> angle; // tenths of a degree
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeout = false;
    bool fit = false;
    bool crlf = false;
};

// Throws a usage Failure for anything it cannot accept.
Options parseArguments(const std::vector<std::string>& args);

// Text read from standard input under the chosen encoding, as UTF-8.
Text decodeInput(const std::string& typed, Encoding encoding);

// The --help page, made from the same declarations the parser uses.
std::string helpText();

}  // namespace punctavo::cli
