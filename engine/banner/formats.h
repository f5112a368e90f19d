#pragma once
// The output formats, each described once: its name, what a file of it is
// called and is, what it can show, and its writer. The format option's
// choices, the C API's table of formats and every front end read it.
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/banner/art_writer.h"

namespace punctavo::banners {

struct FormatEntry {
    Format format;
    const char* name;       // as the format option takes it
    const char* extension;  // of a file, without the dot
    const char* mediaType;
    const char* help;
    bool text = false;        // UTF-8 text; otherwise bytes
    bool colour = false;      // shows the ink and background colours
    bool everyPixel = false;  // every pixel drawn: no packing, symbols or frame
    bool scaled = false;      // every pixel a square of the scale's pixels
    bool lineEnds = false;    // its lines end as asked (LF or CR LF)
    bool titled = false;      // carries the art's text as its title and text alternative
    bool commented = false;   // can be wrapped in a source-code comment
    bool bitLayout = false;   // lays its bytes out as scan and bit order say
    bool arrayNamed = false;  // C whose array the name option names
    std::unique_ptr<ArtWriter> (*writer)(ByteSink& out, const WriterSettings& settings);

    // An image of bytes, each pixel a square of the scale's pixels.
    bool image() const { return everyPixel && !text; }
};

// In the order of the format option's choices.
std::span<const FormatEntry> formatTable();
const FormatEntry& formatOf(Format format);
const FormatEntry* formatNamed(std::string_view name);

inline bool drawsEveryPixel(Format format) { return formatOf(format).everyPixel; }

// "a, b and c" (or "or c").
std::string listed(const std::vector<const char*>& names, const char* last);

// The names of the formats that have a trait (a flag or image), as "a, b and c" (or "or c").
template <class Trait>
std::string formatNamesWhere(Trait trait, const char* last = " and ") {
    std::vector<const char*> names;
    for (const auto& entry : formatTable())
        if (std::invoke(trait, entry)) names.push_back(entry.name);
    return listed(names, last);
}

}  // namespace punctavo::banners
