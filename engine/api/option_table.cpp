/*
 * Builds the one list of option descriptions and answers questions about it: which entry belongs
 * to a name or an enumerator, how a front end spells it, its choices as a phrase, and its help
 * with other options' names filled in. makeTable writes the entries through small lambdas that fix
 * the fields one kind of option shares; optionTable keeps the list in a static, and the lookups
 * return references or pointers into it. The entries must stand in the order of the Option
 * enumerators, because entryOf turns an enumerator straight into an index.
 */
#include "engine/api/option_table.h"

#include <algorithm>
#include <cctype>
#include <limits>

#include "engine/api/limits.h"
#include "engine/banner/art_writer.h"
#include "engine/banner/choices.h"
#include "engine/banner/colour.h"
#include "engine/banner/comments.h"
#include "engine/banner/formats.h"
#include "engine/filters/filters.h"
#include "engine/text_renderer.h"
#include "engine/window_job.h"

namespace punctavo::api {
namespace {

// Keeps the order of the pairs, because OptionReader::chosen takes the index of a name found here
// and uses it on the same Choices: sorting or skipping a name would pair it with another name's
// value. Just the pointers are copied, so the names must live as long as the table.
template <typename Value>
std::vector<const char*> choiceNames(const banners::Choices<Value>& choices) {
    std::vector<const char*> names;
    for (const auto& choice : choices) names.push_back(choice.first);
    return names;
}

// The position of a name here is the position of its row in formatTable, so a choice's index
// doubles as the format's index. Here too the entries point at the row's own text.
std::vector<const char*> formatNames() {
    std::vector<const char*> names;
    for (const auto& format : banners::formatTable()) names.push_back(format.name);
    return names;
}

// Follows the order of commentStyles, for the same reason: a set comment option is stored as an
// index and not as a name.
std::vector<const char*> commentNames() {
    std::vector<const char*> names;
    for (const auto& style : banners::commentStyles()) names.push_back(style.name);
    return names;
}

// With the flag the list starts with "rainbow", which the color option takes and background_color
// does not list; the colour names follow in the order colourNames gives them.
std::vector<const char*> namedColours(bool withRainbow) {
    // Static because the table stores c_str() pointers into these strings. A plain local would be
    // destroyed on return and leave the entries pointing at freed text. Both calls of this
    // function share the one list.
    static const std::vector<std::string> names = banners::colourNames();
    std::vector<const char*> listed;
    if (withRainbow) listed.push_back("rainbow");
    for (const auto& name : names) listed.push_back(name.c_str());
    return listed;
}

// The calls that set text in a font at a given size. Packing is left out because it starts from
// pixels already drawn, and the export because it takes no size in points, underline, strikeout or
// angle; what it does take is marked with kExportCalls.
constexpr unsigned kFontCalls = PUNCTAVO_CALLS_RENDER | PUNCTAVO_CALLS_BANNER | PUNCTAVO_CALLS_RUNS |
                                PUNCTAVO_CALLS_PANEL | PUNCTAVO_CALLS_PANEL_WRITE;
// The calls that break text into lines and blocks. The two panel calls are left out: they draw on
// a grid of rows and columns, so for them OptionReader reports width, align and the like as unset.
constexpr unsigned kLayoutCalls = PUNCTAVO_CALLS_RENDER | PUNCTAVO_CALLS_BANNER | PUNCTAVO_CALLS_RUNS;
// What the packer and the writers read: the art of banners, bitmaps and runs.
constexpr unsigned kCellCalls = PUNCTAVO_CALLS_BANNER | PUNCTAVO_CALLS_PACK | PUNCTAVO_CALLS_RUNS;
// What the writers of bytes read, the panel's too.
constexpr unsigned kByteCalls = PUNCTAVO_CALLS_BANNER | PUNCTAVO_CALLS_PACK | PUNCTAVO_CALLS_PANEL_WRITE;
// The colours, which the runs show too.
constexpr unsigned kColourCalls = kByteCalls | PUNCTAVO_CALLS_RUNS;
// The two calls that sample a grid; rows and columns are the options marked with exactly this
// mask.
constexpr unsigned kPanelCalls = PUNCTAVO_CALLS_PANEL | PUNCTAVO_CALLS_PANEL_WRITE;
// What draws a banner's pixels: bitmaps, banners and runs.
constexpr unsigned kPixelCalls = PUNCTAVO_CALLS_RENDER | PUNCTAVO_CALLS_BANNER | PUNCTAVO_CALLS_RUNS;
// What the export reads: a face at a size, and the font file's own options.
constexpr unsigned kExportCalls = kFontCalls | PUNCTAVO_CALLS_EXPORT;
// The table's upper bound for rows and columns, 2147483647, so that a value within the range fits
// a signed 32-bit integer.
constexpr std::int64_t kMostCount = std::numeric_limits<std::int32_t>::max();

// Adding an option means a new enumerator at the end of Option, Last moved to it, and a new entry
// at the end here. An entry put anywhere else shifts those after it, and entryOf would then answer
// with the wrong option.
std::vector<OptionEntry> makeTable() {
    using G = OptionGroup;
    // A flag is stored as an integer from 0 to 1 with "0" as its default, which is why
    // OptionReader::flag can simply test integer() against zero. It has no value name, since none
    // is shown for it in help.
    const auto flag = [](Option option, const char* name, std::string help, unsigned calls, G group) {
        return OptionEntry{option, name, PUNCTAVO_OPTION_FLAG, 0, 1, {}, "0", "", "", help, calls, group};
    };
    // A flag that asks for a filter, named and described by the filter's row.
    const auto filter = [&flag](Option option, const char* name, unsigned calls) {
        // The name passed in is just the key of the lookup; the option's name and help come from
        // the row found, so the two cannot drift apart. The group is Layout for each of them,
        // invert included.
        return flag(option, banners::filterNamed(name).name, banners::filterNamed(name).help, calls, G::Layout);
    };
    // The default is text even for numbers, hence std::to_string on the numeric constants. An
    // empty default means there is none, as with size and pixel_size: those must be tested with
    // isSet before they are read, because OptionReader::value serves options that have a default.
    const auto integer = [](Option option, const char* name, std::int64_t lowest, std::int64_t highest,
                            std::string byDefault, const char* valueName, const char* unit, std::string help,
                            unsigned calls, G group) {
        return OptionEntry{option,    name, PUNCTAVO_OPTION_INTEGER, lowest, highest, {}, std::move(byDefault),
                          valueName, unit, help,                    calls,  group};
    };
    // The range stays 0 to 0 and means nothing here; punctavo_option_range reports no range for a
    // choice. A default that is not empty must match one of the names exactly, or choiceList marks
    // none of them. Empty, as for comment and bit_order, means that no choice is made unless the
    // caller makes one.
    const auto choice = [](Option option, const char* name, std::vector<const char*> choices, std::string byDefault,
                           const char* valueName, std::string help, unsigned calls, G group) {
        return OptionEntry{option, name, PUNCTAVO_OPTION_CHOICE, 0, 0, std::move(choices), std::move(byDefault),
                          valueName, "", help, calls, group};
    };
    // Takes the type as an argument because it serves both plain texts and colours. Plain texts
    // pass no choices; colours pass their named colours, which are suggestions for help and
    // bindings and not the full set of accepted values, as color also takes FROM:TO.
    const auto text = [](Option option, const char* name, punctavo_option_type type, std::vector<const char*> choices,
                         std::string byDefault, const char* valueName, std::string help, unsigned calls, G group) {
        return OptionEntry{option, name, type, 0, 0, std::move(choices), std::move(byDefault),
                          valueName, "", help, calls, group};
    };
    // Made once because the help of both scan and bit_order lists the formats that have a bit
    // layout. The pointer to member tells formatNamesWhere which field of a format's row to test.
    const std::string bitLayoutFormats = banners::formatNamesWhere(&banners::FormatEntry::bitLayout);
    return {
        text(Option::Font, "font", PUNCTAVO_OPTION_TEXT, {}, "", "FACE",
             "font face: a family, monospace, sans-serif, serif, a family and style, a font file, or a FIGlet or "
             "TOIlet font by name (slant) or file (default: " PUNCTAVO_BANNER_FACE
             ", with faces for Chinese text for the characters it lacks; in a panel " +
                 std::string(kSongFamily) + ")",
             kExportCalls, G::Font),
        integer(Option::Size, "size", 1, kMostPoints, "", "POINTS", "points",
                "font size in points at 96 dpi (default: 14-pixel characters)", kFontCalls, G::Font),
        integer(Option::PixelSize, "pixel_size", 1, kMostPixels, "", "PIXELS", "pixels",
                "font size as the characters' height in pixels, instead of {size}", kExportCalls, G::Font),
        flag(Option::Bold, "bold", "bold", kExportCalls, G::Font),
        flag(Option::Italic, "italic", "italic", kExportCalls, G::Font),
        flag(Option::Underline, "underline", "underlined", kFontCalls, G::Font),
        flag(Option::Strikeout, "strikeout", "struck out", kFontCalls, G::Font),
        integer(Option::Angle, "angle", -kMostAngle, kMostAngle, "0", "TENTHS", "tenths of a degree",
                "turn the text by tenths of a degree, counter-clockwise", kFontCalls, G::Font),

        integer(Option::Width, "width", 0, kMostWidth, "0", "N", "columns",
                "no line wider than N columns (pixels in a bitmap): the text wraps at spaces into blocks; 0: no "
                "limit; with a FIGlet font, figlet's -w: lines of at most N - 1 columns",
                kLayoutCalls, G::Layout),
        flag(Option::Paragraph, "paragraph",
             "join the lines of the text into paragraphs, an empty line ending each, and wrap each at the {width}",
             kLayoutCalls, G::Layout),
        choice(Option::Align, "align", choiceNames(banners::kAlignNames), "left", "SIDE", "each block within the width",
               kLayoutCalls, G::Layout),
        integer(Option::Spacing, "spacing", -kMostSpacing, kMostSpacing, "0", "N", "pixels",
                "N pixels more (negative: fewer) between characters", kLayoutCalls, G::Layout),
        filter(Option::Border, "border", kCellCalls),
        filter(Option::Flip, "flip", kLayoutCalls),
        filter(Option::Flop, "flop", kLayoutCalls),
        choice(Option::Pixels, "pixels", choiceNames(banners::kPixelNames), "half", "PACKING",
               "1 x 1, 1 x 2, 2 x 2 or 2 x 4 pixels per symbol (full with {ink} or {background})",
               kCellCalls, G::Layout),
        text(Option::Ink, "ink", PUNCTAVO_OPTION_TEXT, {}, kDefaultInk, "SYMBOL",
             "symbol for an ink pixel; implies {pixels} full", kColourCalls | PUNCTAVO_CALLS_PANEL,
             G::Layout),
        text(Option::Background, "background", PUNCTAVO_OPTION_TEXT, {}, "", "SYMBOL",
             "symbol for any other pixel; implies {pixels} full (default: spaces as wide as the ink)",
             kColourCalls | PUNCTAVO_CALLS_PANEL, G::Layout),
        integer(Option::AmbiguousWidth, "ambiguous_width", 1, 2, "1", "N", "columns",
                "the columns a terminal gives the East Asian ambiguous symbols: the half and full blocks, box lines",
                kCellCalls, G::Layout),

        choice(Option::Format, "format", formatNames(), "text", "FORMAT",
               "what to write; ansi is text with terminal colours (the default with {color} or {background_color}), "
               "irc text with mIRC colour codes",
               kByteCalls, G::Output),
        text(Option::Color, "color", PUNCTAVO_OPTION_COLOR, namedColours(true), "", "COLOUR",
             banners::filterNamed("color").help, kColourCalls, G::Output),
        choice(Option::Gradient, "gradient", choiceNames(banners::kGradientNames), "horizontal", "WAY",
               "the way {color} rainbow or FROM:TO runs: across each block's columns or down its rows", kColourCalls,
               G::Output),
        text(Option::BackgroundColor, "background_color", PUNCTAVO_OPTION_COLOR, namedColours(false), "", "COLOUR",
             "colour of the background cells (ansi), the page (html) or the picture (svg, png)", kColourCalls,
             G::Output),
        choice(Option::ColorDepth, "color_depth", choiceNames(banners::kColourDepths), "24", "N",
               "how many colours the terminal shows (24: 24-bit colour)", kByteCalls, G::Output),
        flag(Option::Crlf, "crlf",
             "end lines with CR LF instead of LF ({format} " +
                 banners::formatNamesWhere(&banners::FormatEntry::lineEnds) + ")",
             kByteCalls,
             G::Output),
        integer(Option::Scale, "scale", 1, 1024, std::to_string(banners::kDefaultScale), "N", "pixels",
                "screen pixels per art pixel in {format} " +
                    banners::formatNamesWhere(&banners::FormatEntry::scaled),
                kByteCalls, G::Output),

        integer(Option::Rows, "rows", 0, kMostCount, std::to_string(kDefaultRows), "N", "rows",
                "rows of the window's panel to sample", kPanelCalls, G::Panel),
        integer(Option::Columns, "columns", 0, kMostCount, std::to_string(kDefaultColumns), "N", "columns",
                "columns of the window's panel to sample", kPanelCalls, G::Panel),

        filter(Option::Invert, "invert", kCellCalls),

        choice(Option::Comment, "comment", commentNames(), "", "STYLE",
               "wrap {format} text in a source-code comment of the style, each line's trailing spaces trimmed; "
               "what would end the comment early (*/ or /* in c and framed, -- in html, \"\"\" or a backslash in "
               "docstring, a backslash ending a line in c-line and hash) turns into a space at its last character; "
               "framed draws a box of /* and * around the art, framed-hash one of #",
               kByteCalls, G::Output),
        choice(Option::Scan, "scan", choiceNames(banners::kScanNames), "rows", "ORDER",
               "the order of the pixels in the bytes of {format} " + bitLayoutFormats +
                   ": row by row, each row padded to whole bytes; column by column, left first, each column's "
                   "rows top first in whole bytes (8 x 8 LED modules); or band by band of 8 rows, top first, a "
                   "byte a column (OLED pages); json writes bytes only with {scan} or {bit_order}",
               kByteCalls, G::Output),
        choice(Option::BitOrder, "bit_order", choiceNames(banners::kBitOrderNames), "", "ORDER",
               "which bit of a byte the first pixel (leftmost of a row, top of a column or band) is in {format} " +
                   bitLayoutFormats + ": msb the top bit, lsb bit 0 (default: lsb with {scan} pages, else msb)",
               kByteCalls, G::Output),
        text(Option::Name, "name", PUNCTAVO_OPTION_TEXT, {}, "art", "NAME",
             "the name of the array in {format} " + banners::formatNamesWhere(&banners::FormatEntry::arrayNamed) +
                 ", a C identifier; c's macros are it in capitals: ART_WIDTH and ART_HEIGHT",
             kByteCalls | PUNCTAVO_CALLS_EXPORT, G::Output),
        integer(Option::MaxPixels, "max_pixels", 1, kMostLimit, std::to_string(kDefaultMostPixels), "N", "pixels",
                "refuse art of more than N pixels, each block counted as it is drawn, before it is written (in "
                "{format} " + banners::formatNamesWhere(&banners::FormatEntry::image) +
                    " the image's pixels, {scale} counted)",
                kPixelCalls, G::Output),
        integer(Option::MaxBytes, "max_bytes", 1, kMostLimit, std::to_string(kDefaultMostBytes), "N", "bytes",
                "refuse art of more than N bytes, stopping before the bytes that would pass them are made",
                PUNCTAVO_CALLS_BANNER | PUNCTAVO_CALLS_RUNS, G::Output),
        choice(Option::Layout, "layout", choiceNames(banners::kHorizontalLayoutNames), "font", "LAYOUT",
               "how a FIGlet font's characters meet: as the font says, full width, fitted until they touch, "
               "smushed into each other by the font's rules, or overlapped by one column",
               kLayoutCalls, G::Layout),
        choice(Option::VerticalLayout, "vertical_layout", choiceNames(banners::kVerticalLayoutNames), "full",
               "LAYOUT", "how a FIGlet font's lines meet: full height, fitted until they touch, or smushed",
               kLayoutCalls, G::Layout),
        text(Option::Chars, "chars", PUNCTAVO_OPTION_TEXT, {}, "32-126", "LIST",
             "the characters of an exported font: code points and ranges, as 65, 0x41 or U+0041, joined by commas",
             PUNCTAVO_CALLS_EXPORT, G::Export),
        flag(Option::AllowMissing, "allow_missing",
             "leave out of an exported font the characters the face lacks instead of failing", PUNCTAVO_CALLS_EXPORT,
             G::Export),
        choice(Option::ExportFont, "export_font", {"gfx", "bdf"}, "gfx", "LAYOUT",
               "the layout of the font file an export writes: a C header of PROGMEM arrays in the GFXfont layout of Arduino display "
               "libraries (GFXglyph and GFXfont as they declare them), or an X BDF font; {pixel_size} 1 to 127",
               PUNCTAVO_CALLS_EXPORT, G::Export),
    };
}

}  // namespace

// The table is built on the first call, which the language makes thread-safe, and stays unchanged
// until the program ends. The C API relies on that when it hands out name, default and choice
// pointers that callers never free.
std::span<const OptionEntry> optionTable() {
    static const std::vector<OptionEntry> table = makeTable();
    return table;
}

// Nothing is searched or checked: Option::PixelSize has the value 2 and pixel_size is the third
// entry. This holds as long as each enumerator has its entry at its own position.
const OptionEntry& entryOf(Option option) { return optionTable()[static_cast<std::size_t>(option)]; }

// Compares whole names, case included, in the library's spelling alone: "background_color" is
// found, "background-color" and "backgroundColor" are not. The pointer returned leads into the
// static table and needs no freeing.
const OptionEntry* entryNamed(std::string_view name) {
    const auto table = optionTable();
    const auto found =
        std::find_if(table.begin(), table.end(), [name](const OptionEntry& entry) { return name == entry.name; });
    return found == table.end() ? nullptr : &*found;
}

// Works on a copy of the table's name. For color_depth the three spellings are color_depth,
// --color-depth and colorDepth.
std::string spelled(const OptionEntry& entry, Naming naming) {
    std::string name = entry.name;
    switch (naming) {
        case Naming::Library: return name;
        case Naming::CommandLine:
            std::replace(name.begin(), name.end(), '_', '-');
            return "--" + name;
        case Naming::CamelCase:
            // Each turn removes one underscore and capitalises the letter that slid into its
            // place, so the loop ends when none is left. In color_depth the underscore is at 5;
            // once it is erased, position 5 holds the d, which becomes D.
            for (auto under = name.find('_'); under != std::string::npos; under = name.find('_')) {
                name.erase(under, 1);
                // An underscore at the very end leaves nothing to capitalise: after the erase its
                // position equals the size, and the write is skipped.
                if (under < name.size()) name[under] = static_cast<char>(std::toupper(name[under]));
            }
            return name;
    }
    // Reached just for a value that is none of the enumerators; the name then stays in the
    // library's spelling.
    return name;
}

std::string spelled(Option option, Naming naming) { return spelled(entryOf(option), naming); }

// For export_font with markDefault this gives "gfx (default) or bdf"; an option without choices
// gives an empty string.
std::string choiceList(const OptionEntry& entry, bool markDefault) {
    std::string list;
    for (std::size_t i = 0; i < entry.choices.size(); ++i) {
        // The separator is written before a name, so the first gets none, and the last, where i +
        // 1 equals the count, gets "or" in place of the comma.
        if (i > 0) list += i + 1 == entry.choices.size() ? " or " : ", ";
        list += entry.choices[i];
        // byDefault is a std::string, so this compares the characters and not two pointers. An
        // empty default matches no name, and nothing is marked.
        if (markDefault && entry.byDefault == entry.choices[i]) list += " (default)";
    }
    return list;
}

// Copies the help and swaps each {name} for that option's spelling: "instead of {size}" becomes
// "instead of --size" for the command line.
std::string helpOf(const OptionEntry& entry, Naming naming) {
    std::string help;
    std::size_t from = 0;
    // from is the first character not yet copied, just past the last closing brace, and each
    // search starts there, so text already handled is not looked at again.
    for (auto open = entry.help.find('{'); open != std::string::npos; open = entry.help.find('{', from)) {
        // A help text has to close each brace it opens; the position found here is used without a
        // further test.
        const auto close = entry.help.find('}', open);
        help += entry.help.substr(from, open - from);
        const OptionEntry* named = entryNamed(std::string_view(entry.help).substr(open + 1, close - open - 1));
        // Braces around something that is not an option's name are copied as they stand, braces
        // included.
        help += named != nullptr ? spelled(*named, naming) : entry.help.substr(open, close + 1 - open);
        from = close + 1;
    }
    // The rest after the last brace, or the whole text when it holds none, as from is then still
    // 0.
    return help + entry.help.substr(from);
}

}  // namespace punctavo::api
