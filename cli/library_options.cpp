#include "cli/library_options.h"

namespace punctavo::cli {

punctavo::Options libraryOptions(const Options& o, const Surroundings& around, std::int32_t width) {
    punctavo::Options l = o.drawing;
    if (!o.panel && !o.typed("width")) l.set("width", width);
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
