#pragma once
// The values of the options, behind the C API's opaque punctavo_options:
// each option unset or set to a value read once, when it was set, into its
// typed form.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "engine/api/option_table.h"
#include "engine/banner/choices.h"
#include "engine/banner/colour.h"
#include "engine/text.h"

namespace punctavo::api {

// A choice, as the index of its name among the option's choices.
struct ChoiceValue {
    std::size_t index;
};
// A colour with the text it was given as, which options_get hands back.
struct InkColourValue {
    Text typed;
    banners::InkColour colour;
};
struct RgbValue {
    Text typed;
    banners::Rgb rgb;
};
// Integers and flags; texts; choices; ink colours; background colours.
using OptionValue = std::variant<std::int64_t, Text, ChoiceValue, InkColourValue, RgbValue>;

}  // namespace punctavo::api

struct punctavo_options {
    static constexpr std::size_t kCount = static_cast<std::size_t>(punctavo::api::Option::Last) + 1;

    std::array<std::optional<punctavo::api::OptionValue>, kCount> values;
    // How messages about these options spell their names.
    punctavo::api::Naming naming = punctavo::api::Naming::Library;
};

namespace punctavo::api {

// Each throws an ApiError, naming the option as `naming` spells it, for a
// value the option cannot take.
OptionValue valueFromText(const OptionEntry& entry, Naming naming, std::string_view typed);
OptionValue valueFromInteger(const OptionEntry& entry, Naming naming, std::int64_t value);
// The value as text, as it was set.
std::string textOf(const OptionEntry& entry, const OptionValue& value);

// Why an ink or background symbol (`option`) is refused: it does not print.
std::string unprintedSymbol(Option option, Naming naming, const Text& symbol);

// The options one call reads, each set value or else its default, in typed
// form. An option the table says the call does not read reads as unset, so
// the table's calls are what each call reads.
class OptionReader {
public:
    // `call`: the call's PUNCTAVO_CALLS_* bit.
    OptionReader(const punctavo_options* options, unsigned call) : options_(options), call_(call) {}

    // The call's PUNCTAVO_CALLS_* bit.
    unsigned call() const { return call_; }
    // Whether the call reads the option at all.
    bool reads(Option option) const;
    bool isSet(Option option) const;
    // An integer or flag option.
    std::int64_t integer(Option option) const;
    bool flag(Option option) const { return integer(option) != 0; }
    // A text option; none when unset without a default.
    std::optional<Text> text(Option option) const;
    // A choice option's value among `choices`, which hold its names in the table's order.
    template <typename Value>
    Value chosen(Option option, const banners::Choices<Value>& choices) const {
        return choices[std::get<ChoiceValue>(value(option)).index].second;
    }
    std::size_t choiceIndex(Option option) const { return std::get<ChoiceValue>(value(option)).index; }
    std::optional<banners::InkColour> inkColour() const;
    std::optional<banners::Rgb> backgroundColour() const;
    Naming naming() const;
    // The option as the naming spells it.
    std::string named(Option option) const { return spelled(option, naming()); }

private:
    // The value set, else the default; only for options that have one.
    const OptionValue& value(Option option) const;

    const punctavo_options* options_;  // null: every option unset
    unsigned call_;
};

}  // namespace punctavo::api
