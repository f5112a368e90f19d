#pragma once
// The library's options, each described once: its name, the kind of value it
// takes, its range or choices, its default, its help line and the calls that
// read it. The C API checks values from here, punctavo-cli declares its
// drawing options from here, and the bindings make their keywords from here.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "punctavo/punctavo.h"

namespace punctavo::api {

// In table order; an option a later version adds comes last, so that every
// option keeps its index.
enum class Option : std::size_t {
    Font, Size, PixelSize, Bold, Italic, Underline, Strikeout, Angle,
    Width, Paragraph, Align, Spacing, Border, Flip, Flop, Pixels, Ink, Background, AmbiguousWidth,
    Format, Color, Gradient, BackgroundColor, ColorDepth, Crlf, Scale,
    Rows, Columns,
    Invert,
    Comment, Scan, BitOrder, Name,
    MaxPixels, MaxBytes,
    Layout, VerticalLayout,
    Chars, AllowMissing, ExportFont,
    Last = ExportFont
};

// Where an option stands among the others, as help pages group them.
enum class OptionGroup { Font, Layout, Output, Panel, Export };

struct OptionEntry {
    Option option;
    const char* name;  // as C and Python spell it: "background_color"
    punctavo_option_type type;
    std::int64_t lowest = 0, highest = 0;      // integers
    std::vector<const char*> choices;          // choices; colours: the named colours
    std::string byDefault;                     // the default as text, "" for none
    const char* valueName;                     // what the value is, in help: "N", "POINTS"
    const char* unit;                          // an integer's unit in messages: "points", "" for none
    std::string help;                          // one line; "{name}" stands for another option
    unsigned calls;                            // PUNCTAVO_CALLS_* bits
    OptionGroup group;
};

std::span<const OptionEntry> optionTable();
const OptionEntry& entryOf(Option option);
// None for a name no option has.
const OptionEntry* entryNamed(std::string_view name);

// How one front end spells an option's name in what it tells its users.
enum class Naming {
    Library,      // background_color, as the table names it
    CommandLine,  // --background-color
    CamelCase,    // backgroundColor
};

std::string spelled(const OptionEntry& entry, Naming naming);
std::string spelled(Option option, Naming naming);
// The choices as "a, b or c"; with `markDefault`, "(default)" after the default.
std::string choiceList(const OptionEntry& entry, bool markDefault = false);
// The option's help, the options it names spelled as `naming` spells them.
std::string helpOf(const OptionEntry& entry, Naming naming);

}  // namespace punctavo::api
