/*
 * Checks what a caller gives for an option against its table entry, stores it in options.values,
 * and reads it back with the table's default behind it. Text is made valid UTF-8 and goes to
 * checkedText, which branches on the entry's type; a number goes to checkedInteger, or to
 * checkedText as decimal digits when the option is a choice. The checks run before the slot is
 * assigned, which is how a refused value leaves the earlier one in place. OptionReader relies on
 * the setters storing an int64 for integers and flags and a Text for the other types, because
 * std::get throws on the wrong alternative.
 */
#include "engine/api/option_set.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/api/api_error.h"
#include "engine/banner/colour.h"
#include "engine/banner/terminal_columns.h"
#include "engine/cp936.h"
#include "engine/numbers.h"
#include "engine/api/api_options.h"

namespace punctavo::api {
namespace {

[[noreturn]] void refuse(punctavo_status status, std::string message) { throw ApiError{status, std::move(message)}; }

// The unit must not be null, since its first character decides whether a space goes before it. For
// pixel_size on the command line and a typed 0 this gives "option --pixel-size needs 1 to 2048
// pixels, got '0'".
std::string rangeMessage(const OptionEntry& entry, Naming naming, std::string_view typed) {
    return "option " + spelled(entry, naming) + " needs " + std::to_string(entry.lowest) + " to " +
           std::to_string(entry.highest) + (*entry.unit ? " " : "") + entry.unit + ", got '" + std::string(typed) + "'";
}

// Where a command line user finds a colour's names.
std::string colourNamesHint(const OptionEntry& entry, Naming naming) {
    // The command line spelling starts with "--", which substr(2) drops: background_color gives
    // "--list-values background-color".
    return naming == Naming::CommandLine ? "--list-values " + spelled(entry, naming).substr(2) : "";
}

// Which option an unknown colour was given to.
std::string colourOption(const OptionEntry& entry, Naming naming) { return "option " + spelled(entry, naming) + ": "; }

// A symbol as a message shows it: control and zero-width characters escaped, so it stays on one line and is seen.
std::string shownSymbol(const Text& symbol) {
    std::string shown;
    for (const char32_t c : decodeUtf8(symbol)) {
        const Text character = encodeUtf8(std::u32string(1, c));
        // The order matters: tab, line feed and carriage return get their short forms before the
        // general test for ASCII controls, which would show them in hex. An escape character
        // becomes \x1b.
        const char* escape = c == U'\t'                                 ? "\\t"
                             : c == U'\n'                               ? "\\n"
                             : c == U'\r'                               ? "\\r"
                             : c < 0x80 && isControl(c)                 ? "\\x%02x"
                             : banners::terminalColumns(character) == 0 ? "\\u%04x"
                                                                        : nullptr;
        if (escape == nullptr) {
            shown += character;
            continue;
        }
        char escaped[16];
        shown.append(escaped, std::snprintf(escaped, sizeof escaped, escape, static_cast<unsigned>(c)));
    }
    return shown;
}

// An ink or background symbol takes columns and holds no control character:
// anything else breaks the rows apart or collapses the art. The empty symbol
// stays, as in the window's boxes, where the panel job draws nothing for it.
void checkSymbol(const OptionEntry& entry, Naming naming, const Text& symbol) {
    const std::u32string characters = decodeUtf8(symbol);
    if (symbol.empty() || (std::none_of(characters.begin(), characters.end(), isControl) &&
                           banners::terminalColumns(symbol) > 0))
        return;
    refuse(PUNCTAVO_ERROR_OUT_OF_RANGE,
           "option " + spelled(entry, naming) + " needs a symbol that prints, got '" + shownSymbol(symbol) + "'");
}

// `typed` serves only the message. A flag's entry has the range 0 to 1, so the same comparison
// covers it and only the wording differs.
std::int64_t checkedInteger(const OptionEntry& entry, Naming naming, std::int64_t value, std::string_view typed) {
    if (value < entry.lowest || value > entry.highest) {
        if (entry.type == PUNCTAVO_OPTION_FLAG)
            refuse(PUNCTAVO_ERROR_OUT_OF_RANGE,
                   "option " + spelled(entry, naming) + " needs 0 or 1, got '" + std::string(typed) + "'");
        refuse(PUNCTAVO_ERROR_OUT_OF_RANGE, rangeMessage(entry, naming, typed));
    }
    return value;
}

// A number as the window's boxes read one ("12.9" counts 12, full-width
// digits count), without wrapping: a value beyond the range is refused as typed.
std::int64_t typedInteger(const OptionEntry& entry, Naming naming, const Text& typed) {
    if (!holdsNumber(typed))
        refuse(PUNCTAVO_ERROR_OUT_OF_RANGE,
               "option " + spelled(entry, naming) + " needs a number, got '" + typed + "'");
    // The fraction goes before the range is checked, so 2048.9 passes as 2048 for pixel_size while
    // 0.9 becomes 0 and is refused.
    const double number = std::trunc(TextToNumber(typed));
    // Written as a negated "inside the range" so that a NaN is refused too. It has to come before
    // the cast, which is undefined for a double that int64 can't hold.
    if (!(number >= static_cast<double>(entry.lowest) && number <= static_cast<double>(entry.highest)))
        refuse(PUNCTAVO_ERROR_OUT_OF_RANGE, rangeMessage(entry, naming, typed));
    return static_cast<std::int64_t>(number);
}

punctavo_options::Value checkedText(const OptionEntry& entry, Naming naming, const Text& value) {
    switch (entry.type) {
        case PUNCTAVO_OPTION_CHOICE:
            if (std::find_if(entry.choices.begin(), entry.choices.end(),
                             [&](const char* choice) { return value == choice; }) == entry.choices.end())
                refuse(PUNCTAVO_ERROR_UNKNOWN_NAME, "option " + spelled(entry, naming) + " needs " + choiceList(entry) +
                                                        ", got '" + value + "'");
            return value;
        case PUNCTAVO_OPTION_COLOR:
            // The ink and the background have different parsers. Both are used here only to test
            // the name: the text itself is stored, not the colour parsed from it.
            if (entry.option == Option::Color && !banners::InkColour::named(value))
                refuse(PUNCTAVO_ERROR_UNKNOWN_NAME,
                       colourOption(entry, naming) + banners::unknownInkColour(value, colourNamesHint(entry, naming)));
            if (entry.option == Option::BackgroundColor && !banners::namedRgb(value))
                refuse(PUNCTAVO_ERROR_UNKNOWN_NAME,
                       colourOption(entry, naming) +
                           banners::unknownBackgroundColour(value, colourNamesHint(entry, naming)));
            return value;
        case PUNCTAVO_OPTION_TEXT:
            // With an empty face refused, a font option that is set always holds some text.
            if (entry.option == Option::Font && value.empty())
                refuse(PUNCTAVO_ERROR_UNKNOWN_FACE, "option " + spelled(entry, naming) + " needs a face name");
            if (entry.option == Option::Ink || entry.option == Option::Background) checkSymbol(entry, naming, value);
            return value;
        case PUNCTAVO_OPTION_FLAG:
            // Stricter than the integers: the text must be exactly 0 or 1, so "01" and "1.0" are
            // refused.
            if (value != "0" && value != "1")
                refuse(PUNCTAVO_ERROR_OUT_OF_RANGE,
                       "option " + spelled(entry, naming) + " needs 0 or 1, got '" + value + "'");
            return std::int64_t{value == "1"};
        case PUNCTAVO_OPTION_INTEGER: return typedInteger(entry, naming, value);
    }
    return value;
}

}  // namespace

void setFromText(punctavo_options& options, const OptionEntry& entry, std::string_view typed) {
    // Invalid bytes are replaced before the checks, so both the stored text and any message
    // quoting it are valid UTF-8.
    options.values[static_cast<std::size_t>(entry.option)] = checkedText(entry, options.naming, validUtf8(typed));
}

void setFromInteger(punctavo_options& options, const OptionEntry& entry, std::int64_t value) {
    auto& slot = options.values[static_cast<std::size_t>(entry.option)];
    const std::string typed = std::to_string(value);
    // Choices are stored as text even when they look like numbers: 24 for color_depth is looked up
    // as "24" among the choices.
    if (entry.type == PUNCTAVO_OPTION_CHOICE) {
        slot = checkedText(entry, options.naming, typed);
        return;
    }
    if (entry.type != PUNCTAVO_OPTION_INTEGER && entry.type != PUNCTAVO_OPTION_FLAG)
        refuse(PUNCTAVO_ERROR_UNKNOWN_NAME, "option " + spelled(entry, options.naming) + " takes a text, not a number");
    slot = checkedInteger(entry, options.naming, value, typed);
}

bool OptionReader::isSet(Option option) const {
    return options_ != nullptr && options_->values[static_cast<std::size_t>(option)].has_value();
}

// For integer and flag options only. An option with no default gives 0 when unset; for size and
// pixel_size that lies below their lowest value, 1, so it can't be mistaken for a set one.
std::int64_t OptionReader::integer(Option option) const {
    if (isSet(option)) return std::get<std::int64_t>(*options_->values[static_cast<std::size_t>(option)]);
    const std::string& byDefault = entryOf(option).byDefault;
    return byDefault.empty() ? 0 : std::stoll(byDefault);
}

// A text set to empty comes back as an empty text, not as none, so a caller can tell an empty
// background from one never set.
std::optional<Text> OptionReader::text(Option option) const {
    if (isSet(option)) return std::get<Text>(*options_->values[static_cast<std::size_t>(option)]);
    const std::string& byDefault = entryOf(option).byDefault;
    if (byDefault.empty()) return std::nullopt;
    return byDefault;
}

Naming OptionReader::naming() const { return options_ != nullptr ? options_->naming : Naming::Library; }

}  // namespace punctavo::api
