#include "cli/library_options.h"

#include <charconv>

#include "cli/failure.h"

namespace punctavo::cli {
namespace {

// The width of a terminal that cannot be asked: the classic terminal's.
constexpr std::int32_t kDefaultWidth = 80;

std::int32_t defaultWidth(const Surroundings& around, std::ostream& err) {
    if (around.terminalWidth) return *around.terminalWidth;
    // Empty, as unset: a shell's way of clearing it for one command.
    if (!around.columns || around.columns->empty()) return kDefaultWidth;
    const std::string& typed = *around.columns;
    std::int64_t lowest = 0, highest = 0;
    punctavo_option_range(punctavo_option_find("width"), &lowest, &highest);
    std::int64_t columns = 0;
    const auto [end, error] = std::from_chars(typed.data(), typed.data() + typed.size(), columns);
    const bool number = end == typed.data() + typed.size() && error != std::errc::invalid_argument;
    if (number && error == std::errc() && columns >= lowest && columns <= highest)
        return static_cast<std::int32_t>(columns);
    const std::string needs =
        number ? std::to_string(lowest) + " to " + std::to_string(highest) + " columns" : "a number of columns";
    report(err, "warning: $COLUMNS needs " + needs + ", got '" + typed + "'; using " + std::to_string(kDefaultWidth) +
                    " columns");
    return kDefaultWidth;
}

}  // namespace

punctavo::Options libraryOptions(const Options& o, const Surroundings& around, std::ostream& err) {
    punctavo::Options l = o.drawing;
    if (!o.panel && !o.typed("width")) l.set("width", defaultWidth(around, err));
    // In a terminal no colour where NO_COLOR asks for none, 24-bit where COLORTERM offers it.
    // (A colour without --format asks for ansi.)
    if (around.noColour && (!o.typed("format") || o.format.name == "ansi")) {
        l.unset("color");
        l.unset("background_color");
    }
    const bool trueColour = around.colourTerm == "truecolor" || around.colourTerm == "24bit";
    if (!o.typed("color_depth")) l.set("color_depth", trueColour ? 24 : 256);
    return l;
}

}  // namespace punctavo::cli
