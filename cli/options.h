#pragma once
// What punctavo-cli was asked to do, parsed from its arguments.
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "conversion/text.h"

namespace punctavo::cli {

enum class Encoding { Utf8, Cp936 };
enum class Action { Draw, ListFonts, Help, Version };

struct Options {
    Action action = Action::Draw;
    Encoding encoding = Encoding::Utf8;
    std::optional<std::string> text;  // joined TEXT arguments; none: read standard input
    std::string rows = "30";
    std::string columns = "50";
    std::string ink = "**";
    std::string background = "  ";
    std::optional<std::string> face;  // as typed, in the chosen encoding
    std::optional<std::string> size;   // points, checked once the encoding is known
    std::optional<std::string> angle;  // tenths of a degree, likewise
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeout = false;
    bool gridGiven = false;  // --rows or --columns was typed
    bool fit = false;
    bool crlf = false;
};

struct UsageError {
    std::string message;  // one line, no trailing newline
};

std::variant<Options, UsageError> parseArguments(const std::vector<std::string>& args);

// The value of a number option as the window's boxes would read it, or
// nothing when the value holds no number at all.
std::optional<std::int32_t> countOption(const std::string& value, Encoding encoding);

const char* helpText();

}  // namespace punctavo::cli
