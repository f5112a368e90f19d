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
    // Every text below is UTF-8 once parsing is done, whatever --encoding says.
    std::optional<Text> text;  // joined TEXT arguments; none: read standard input
    Text rows = "30";
    Text columns = "50";
    Text ink = "**";
    Text background = "  ";
    std::optional<Text> face;
    std::optional<Text> size;   // points
    std::optional<Text> angle;  // tenths of a degree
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
std::optional<std::int32_t> countOption(const Text& value);

const char* helpText();

}  // namespace punctavo::cli
