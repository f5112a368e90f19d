/*
 * Checks the art's choices before drawing and returns the complaint as a string, leaving it to the
 * caller how to report it; an empty optional means there is nothing to complain about.
 */
#include "engine/banner/art_checks.h"

#include "engine/banner/choices.h"

namespace punctavo::banners {
namespace {

std::string columnCount(std::int32_t columns) {
    return std::to_string(columns) + (columns == 1 ? " column" : " columns");
}

}  // namespace

// The checks run in a fixed order and the first hit wins: png with both crlf and a border
// complains about crlf.
std::optional<std::string> artConflict(const ArtChoices& choices) {
    const Format format = choices.format;
    if (choices.coloured && format == Format::Text)
        return "--color and --background-color need --format ansi, html, svg or png";
    if (choices.crlf && (format == Format::Html || drawsEveryPixel(format)))
        return "--crlf applies to --format text and ansi only";
    if (choices.border && drawsEveryPixel(format))
        return "--border does not apply to --format " + std::string(nameOf(kFormatNames, format)) +
               ", which draws every pixel";
    return std::nullopt;
}

std::optional<std::string> badScale(std::int32_t scale) {
    if (scale >= 1) return std::nullopt;
    return "option --scale needs a number of pixels above 0, got " + std::to_string(scale);
}

std::optional<std::string> widthTooNarrow(std::int32_t width, const Packing& packing) {
    // Widths of 0 or less pass as unlimited. If one cell takes 3 columns, a width of 2 is refused
    // and 3 is accepted.
    if (width <= 0 || width >= packing.columns(1)) return std::nullopt;
    return "a width of " + columnCount(width) + " is narrower than one cell of " + columnCount(packing.columns(1)) +
           " (see --width)";
}

}  // namespace punctavo::banners
