#include "cli/library_options.h"

#include <algorithm>
#include <string>

#include "engine/banner/choices.h"

namespace punctavo::cli {

punctavo::Options libraryOptions(const Options& o, const Surroundings& around, std::int32_t width) {
    punctavo::Options l;
    if (o.font) l.font = o.font->c_str();
    if (o.size) l.size = *o.size;  // points
    l.bold = o.bold;
    l.italic = o.italic;
    l.underline = o.underline;
    l.strikeout = o.strikeout;
    l.angle = o.angle.value_or(0);

    l.width = width;
    l.align = banners::nameOf(banners::kAlignNames, o.align);
    l.flip = o.flip;
    l.flop = o.flop;
    l.border = o.border;
    l.spacing = o.spacing;
    l.pixels = banners::nameOf(banners::kPixelNames, o.pixels);
    l.ink = o.ink.c_str();
    l.background = o.background.c_str();
    l.ambiguous_width = o.ambiguousWidth;
    // The window samples no rows (or columns) for a count of 0 or below.
    l.rows = std::max(o.rows, 0);
    l.columns = std::max(o.columns, 0);

    l.format = banners::nameOf(banners::kFormatNames, o.format);
    l.crlf = o.crlf;
    l.scale = o.scale;
    // In a terminal no colour where NO_COLOR asks for none, 24-bit where COLORTERM offers it.
    if (!(around.noColour && o.format == banners::Format::Ansi)) {
        if (o.colour) l.color = o.colour->c_str();
        if (o.backgroundColour) l.background_color = o.backgroundColour->c_str();
    }
    const bool trueColour = around.colourTerm == "truecolor" || around.colourTerm == "24bit";
    const auto depth =
        o.colourDepth.value_or(trueColour ? banners::ColourDepth::TrueColour : banners::ColourDepth::Palette256);
    l.color_depth = std::stoi(banners::nameOf(banners::kColourDepths, depth));
    return l;
}

}  // namespace punctavo::cli
