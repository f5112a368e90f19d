#pragma once
// What punctavo-cli was asked to do: its arguments parsed, decoded and checked.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <punctavo/punctavo.hpp>

#include "cli/output_stream.h"
#include "engine/text.h"

namespace punctavo::cli {

enum class Action { Draw, ListFonts, ListValues, Help, Version, ExportFont };

// Every text here is UTF-8, whatever --encoding says. The drawing options
// are the library's, each checked by the library as it was typed; the rest
// are punctavo-cli's own.
struct Options {
    Action action = Action::Draw;
    Encoding encoding = Encoding::Utf8;
    std::optional<Text> text;  // joined TEXT arguments; none: read standard input
    // The library's options as typed (--pixels full settled for code page 936),
    // their messages naming them as options of punctavo-cli.
    punctavo::Options drawing;
    // The library's row of the format asked for (--format, else its default).
    punctavo::Format format;
    bool crlf = false;
    // The window's job instead of a banner.
    bool panel = false;
    std::optional<Text> sample;  // --list-fonts draws it in every face
    Text valuesOf;               // the option --list-values lists the values of
    // --export-font's layout and --chars, which the library's export_font and chars take.
    Text exportLayout;
    std::optional<Text> chars;

    // A drawing option's value: the one typed, else the library's default.
    std::string value(const char* name) const { return drawing.value(name); }
    bool typed(const char* name) const { return drawing.isSet(name); }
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

// A named option as declared: "-r" (or "" for none), "--rows", and whether a value follows it.
struct DeclaredOption {
    std::string shortName;
    std::string longName;
    bool takesValue;
};

// Every named option, from the same declarations.
std::vector<DeclaredOption> declaredOptions();

// The encoding of what is written: code page 936 applies to the formats a
// terminal shows as they are (text, ansi and irc), not to pages and pictures.
Encoding outputEncoding(const Options& o);

}  // namespace punctavo::cli
