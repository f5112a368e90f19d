/*
 * Turns option values, given as text or as integers, into checked and typed OptionValues, and
 * reads them back for one call. Text goes through typedText, which picks the check by the entry's
 * type; integers go through valueFromInteger. The table's defaults are parsed by the same
 * typedText, so they obey the same rules as a caller's values. OptionReader prefers a value that
 * was set and falls back to those defaults. A value that fails its check is thrown as an ApiError
 * that names the option in the caller's naming.
 */
#include "engine/api/option_set.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cctype>
#include <cstdio>
#include <set>

#include "engine/api/api_error.h"
#include "engine/banner/colour.h"
#include "engine/banner/terminal_columns.h"
#include "engine/cp936.h"
#include "engine/numbers.h"
#include "engine/api/api_options.h"

namespace punctavo::api {
namespace {

[[noreturn]] void refuse(punctavo_status status, std::string message) { throw ApiError{status, std::move(message)}; }

std::string rangeMessage(const OptionEntry& entry, Naming naming, std::string_view typed) {
    // The unit must be a string, empty for none: its first character decides whether a space goes
    // before it.
    return "option " + spelled(entry, naming) + " needs " + std::to_string(entry.lowest) + " to " +
           std::to_string(entry.highest) + (*entry.unit ? " " : "") + entry.unit + ", got '" + std::string(typed) + "'";
}

// Where a command line user finds a colour's names.
std::string colourNamesHint(const OptionEntry& entry, Naming naming) {
    // The first two characters of the command line spelling, its dashes, are cut off: --color
    // would give "--list-values color".
    return naming == Naming::CommandLine ? "--list-values " + spelled(entry, naming).substr(2) : "";
}

// Which option an unknown colour was given to.
std::string colourOption(const OptionEntry& entry, Naming naming) { return "option " + spelled(entry, naming) + ": "; }

// A symbol as a message shows it: control and zero-width characters escaped, so it stays on one line and is seen.
std::string shownSymbol(const Text& symbol) {
    std::string shown;
    for (const char32_t c : decodeUtf8(symbol)) {
        const Text character = encodeUtf8(std::u32string(1, c));
        // The order matters: tab, newline and return get their short forms before the general
        // control test would turn them into \x09, \x0a and \x0d. A null pointer means the
        // character is shown as it is.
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
        // Both arguments are evaluated before append runs, so the buffer is already filled when it
        // is read, and snprintf's result is its length. The short forms hold no conversion and
        // leave the number unused.
        shown.append(escaped, std::snprintf(escaped, sizeof escaped, escape, static_cast<unsigned>(c)));
    }
    return shown;
}

// An ink or background symbol takes columns and holds no control character:
// anything else breaks the rows apart or collapses the art. The empty symbol
// stays, as in the window's boxes, where the panel job draws nothing for it;
// the calls that pack cells refuse it (artSettings).
void checkSymbol(const OptionEntry& entry, Naming naming, const Text& symbol) {
    const std::u32string characters = decodeUtf8(symbol);
    // Columns are counted for the whole symbol, so a letter with a combining mark passes while a
    // zero-width character alone does not.
    if (symbol.empty() || (std::none_of(characters.begin(), characters.end(), isControl) &&
                           banners::terminalColumns(symbol) > 0))
        return;
    refuse(PUNCTAVO_ERROR_OUT_OF_RANGE, unprintedSymbol(entry.option, naming, symbol));
}

// A name C can give an array: a letter or underscore, then letters, digits
// and underscores, and no keyword of the language.
void checkIdentifier(const OptionEntry& entry, Naming naming, const Text& name) {
    // Matched whole and by case, so "Int" and "int_" pass. The views point at string literals,
    // which outlive the set.
    static const std::set<std::string_view> keywords{
        "alignas", "alignof", "auto", "bool", "break", "case", "char", "const", "constexpr", "continue",
        "default", "do", "double", "else", "enum", "extern", "false", "float", "for", "goto", "if", "inline",
        "int", "long", "nullptr", "register", "restrict", "return", "short", "signed", "sizeof", "static",
        "static_assert", "struct", "switch", "thread_local", "true", "typedef", "typeof", "typeof_unqual",
        "union", "unsigned", "void", "volatile", "while", "_Alignas", "_Alignof", "_Atomic", "_BitInt", "_Bool",
        "_Complex", "_Decimal128", "_Decimal32", "_Decimal64", "_Generic", "_Imaginary", "_Noreturn",
        "_Static_assert", "_Thread_local"};
    const auto letter = [](char c) { return std::isalpha(static_cast<unsigned char>(c)) || c == '_'; };
    // The empty test comes first because front() needs a character. "_9px" passes and "9px" does
    // not.
    const bool formed = !name.empty() && letter(name.front()) && std::all_of(name.begin(), name.end(), [&](char c) {
        return letter(c) || std::isdigit(static_cast<unsigned char>(c));
    });
    if (!formed)
        refuse(PUNCTAVO_ERROR_OUT_OF_RANGE, "option " + spelled(entry, naming) +
                                                " needs a C identifier (letters, digits and _, not a digit first), "
                                                "got '" + shownSymbol(name) + "'");
    if (keywords.contains(name))
        refuse(PUNCTAVO_ERROR_OUT_OF_RANGE,
               "option " + spelled(entry, naming) + " needs a C identifier, got the keyword '" + name + "'");
}

[[noreturn]] void refuseFlag(const OptionEntry& entry, Naming naming, std::string_view typed) {
    refuse(PUNCTAVO_ERROR_OUT_OF_RANGE,
           "option " + spelled(entry, naming) + " needs 0 or 1, got '" + std::string(typed) + "'");
}

std::int64_t checkedInteger(const OptionEntry& entry, Naming naming, std::int64_t value, std::string_view typed) {
    // Flags share the range test but get the message that asks for 0 or 1.
    if (value < entry.lowest || value > entry.highest) {
        if (entry.type == PUNCTAVO_OPTION_FLAG) refuseFlag(entry, naming, typed);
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
    // Cut towards zero before the range test, so with a highest value of 127 "127.9" is taken as
    // 127 and "128" is refused.
    const double number = std::trunc(TextToNumber(typed));
    // Written as a negation so that NaN, which fails every comparison, is refused too. The cast
    // below must stay after this test, since converting a double outside the 64-bit range is
    // undefined. Limits up to 2^53, such as kMostLimit, are exact as doubles.
    if (!(number >= static_cast<double>(entry.lowest) && number <= static_cast<double>(entry.highest)))
        refuse(PUNCTAVO_ERROR_OUT_OF_RANGE, rangeMessage(entry, naming, typed));
    return static_cast<std::int64_t>(number);
}

ChoiceValue typedChoice(const OptionEntry& entry, Naming naming, const Text& value) {
    const auto found = std::find_if(entry.choices.begin(), entry.choices.end(),
                                    [&](const char* choice) { return value == choice; });
    if (found == entry.choices.end())
        refuse(PUNCTAVO_ERROR_UNKNOWN_NAME,
               "option " + spelled(entry, naming) + " needs " + choiceList(entry) + ", got '" + value + "'");
    // The value is the position in the entry's choices, so it has meaning only together with the
    // same entry.
    return {static_cast<std::size_t>(found - entry.choices.begin())};
}

OptionValue typedColour(const OptionEntry& entry, Naming naming, const Text& value) {
    // The ink colour has its own type and names; any other colour option is a plain RGB value.
    // Both keep the typed word, which textOf gives back.
    if (entry.option == Option::Color) {
        if (auto colour = banners::InkColour::named(value)) return InkColourValue{value, *colour};
        refuse(PUNCTAVO_ERROR_UNKNOWN_NAME,
               colourOption(entry, naming) + banners::unknownInkColour(value, colourNamesHint(entry, naming)));
    }
    if (auto rgb = banners::namedRgb(value)) return RgbValue{value, *rgb};
    refuse(PUNCTAVO_ERROR_UNKNOWN_NAME,
           colourOption(entry, naming) + banners::unknownBackgroundColour(value, colourNamesHint(entry, naming)));
}

OptionValue typedText(const OptionEntry& entry, Naming naming, const Text& value) {
    switch (entry.type) {
        case PUNCTAVO_OPTION_CHOICE: return typedChoice(entry, naming, value);
        case PUNCTAVO_OPTION_COLOR: return typedColour(entry, naming, value);
        case PUNCTAVO_OPTION_TEXT:
            if (entry.option == Option::Font && value.empty())
                refuse(PUNCTAVO_ERROR_UNKNOWN_FACE, "option " + spelled(entry, naming) + " needs a face name");
            if (entry.option == Option::Ink || entry.option == Option::Background) checkSymbol(entry, naming, value);
            if (entry.option == Option::Name) checkIdentifier(entry, naming, value);
            return value;
        case PUNCTAVO_OPTION_FLAG:
            if (value != "0" && value != "1") refuseFlag(entry, naming, value);
            // Stored as a 64-bit integer, the alternative that numbers use, so integer() can read
            // flags as well.
            return std::int64_t{value == "1"};
        case PUNCTAVO_OPTION_INTEGER: return typedInteger(entry, naming, value);
    }
    return value;
}

// Every option's default in typed form, read once from the table.
const std::array<std::optional<OptionValue>, punctavo_options::kCount>& defaults() {
    // Built on the first use and kept for the life of the program. An entry with an empty default
    // stays without a value, which integer() and text() test for. A default that breaks its own
    // option's rule throws from here.
    static const auto typed = [] {
        std::array<std::optional<OptionValue>, punctavo_options::kCount> values;
        for (const OptionEntry& entry : optionTable())
            if (!entry.byDefault.empty())
                values[static_cast<std::size_t>(entry.option)] = typedText(entry, Naming::Library, entry.byDefault);
        return values;
    }();
    return typed;
}

}  // namespace

std::string unprintedSymbol(Option option, Naming naming, const Text& symbol) {
    return "option " + spelled(option, naming) + " needs a symbol that prints, got '" + shownSymbol(symbol) + "'";
}

OptionValue valueFromText(const OptionEntry& entry, Naming naming, std::string_view typed) {
    // Invalid bytes are replaced before any check, so the stored text and the messages that quote
    // it are valid UTF-8.
    return typedText(entry, naming, validUtf8(typed));
}

OptionValue valueFromInteger(const OptionEntry& entry, Naming naming, std::int64_t value) {
    const std::string typed = std::to_string(value);
    // A number picks a choice by its spelling, not its position: 2 matches the choice written "2"
    // and is refused where there is none.
    if (entry.type == PUNCTAVO_OPTION_CHOICE) return typedChoice(entry, naming, typed);
    if (entry.type != PUNCTAVO_OPTION_INTEGER && entry.type != PUNCTAVO_OPTION_FLAG)
        refuse(PUNCTAVO_ERROR_WRONG_TYPE,
               "option " + spelled(entry, naming) + " takes " +
                   (entry.type == PUNCTAVO_OPTION_COLOR ? "a colour" : "a text") + ", not a number");
    return checkedInteger(entry, naming, value, typed);
}

std::string textOf(const OptionEntry& entry, const OptionValue& value) {
    struct Shown {
        const OptionEntry& entry;
        std::string operator()(std::int64_t number) const { return std::to_string(number); }
        std::string operator()(const Text& text) const { return text; }
        std::string operator()(ChoiceValue choice) const { return entry.choices[choice.index]; }
        std::string operator()(const InkColourValue& colour) const { return colour.typed; }
        std::string operator()(const RgbValue& colour) const { return colour.typed; }
    };
    // std::visit needs an overload for each alternative of OptionValue, so a new one does not
    // compile until it is added to Shown.
    return std::visit(Shown{entry}, value);
}

// calls is a set of bits, and sharing one with the reader's call is enough.
bool OptionReader::reads(Option option) const { return (entryOf(option).calls & call_) != 0; }

bool OptionReader::isSet(Option option) const {
    // A value stored for an option this call does not read counts as unset, so the reader falls
    // back to the default.
    return options_ != nullptr && reads(option) && options_->values[static_cast<std::size_t>(option)].has_value();
}

const OptionValue& OptionReader::value(Option option) const {
    const auto index = static_cast<std::size_t>(option);
    // The option must be set or have a default, because an empty optional must not be
    // dereferenced; integer() and text() test this first. The reference points into the options or
    // the static defaults, so it must not outlive the options.
    return isSet(option) ? *options_->values[index] : *defaults()[index];
}

std::int64_t OptionReader::integer(Option option) const {
    if (!isSet(option) && !defaults()[static_cast<std::size_t>(option)]) return 0;
    // std::get throws std::bad_variant_access when the option holds another type, so the caller
    // must ask for the type the table gives it.
    return std::get<std::int64_t>(value(option));
}

std::optional<Text> OptionReader::text(Option option) const {
    if (!isSet(option) && !defaults()[static_cast<std::size_t>(option)]) return std::nullopt;
    return std::get<Text>(value(option));
}

std::optional<banners::InkColour> OptionReader::inkColour() const {
    // Only a colour the caller set is returned; a default in the table is not consulted, and the
    // same holds for the background below.
    if (!isSet(Option::Color)) return std::nullopt;
    return std::get<InkColourValue>(value(Option::Color)).colour;
}

std::optional<banners::Rgb> OptionReader::backgroundColour() const {
    if (!isSet(Option::BackgroundColor)) return std::nullopt;
    return std::get<RgbValue>(value(Option::BackgroundColor)).rgb;
}

Naming OptionReader::naming() const { return options_ != nullptr ? options_->naming : Naming::Library; }

}  // namespace punctavo::api
