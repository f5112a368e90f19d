#pragma once
// The values of the options, behind the C API's opaque punctavo_options:
// each option unset or set to a value that passed the table's checks.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "engine/api/option_table.h"
#include "engine/text.h"

struct punctavo_options {
    using Value = std::variant<std::int64_t, punctavo::Text>;  // integers and flags; texts, choices and colours
    static constexpr std::size_t kCount = static_cast<std::size_t>(punctavo::api::Option::Columns) + 1;

    std::array<std::optional<Value>, kCount> values;
    // How messages about these options spell their names.
    punctavo::api::Naming naming = punctavo::api::Naming::Library;
};

namespace punctavo::api {

// Each throws an ApiError, naming the option as the options' naming spells
// it, for a value it cannot take, and then leaves the option as it was.
void setFromText(punctavo_options& options, const OptionEntry& entry, std::string_view typed);
void setFromInteger(punctavo_options& options, const OptionEntry& entry, std::int64_t value);

// The options a call reads, with defaults for those not set.
class OptionReader {
public:
    explicit OptionReader(const punctavo_options* options) : options_(options) {}

    bool isSet(Option option) const;
    // An integer or flag option, set or by default.
    std::int64_t integer(Option option) const;
    bool flag(Option option) const { return integer(option) != 0; }
    // A text, choice or colour option; none when unset without a default.
    std::optional<Text> text(Option option) const;
    Naming naming() const;
    // The option as the naming spells it.
    std::string named(Option option) const { return spelled(option, naming()); }

private:
    const punctavo_options* options_;  // null: every option unset
};

}  // namespace punctavo::api
