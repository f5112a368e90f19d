#pragma once
// The output formats, each described once: its name, what a file of it is
// called and is, what it can show, and its writer. The format option's
// choices, the C API's table of formats and every front end read it.
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/banner/art_writer.h"

namespace punctavo::banners {

struct FormatEntry {
    Format format;
    const char* name;       // as the format option takes it
    const char* extension;  // of a file, without the dot
    const char* mediaType;
    const char* help;
    bool text;             // UTF-8 text; otherwise bytes
    bool colour;           // shows the ink and background colours
    bool everyPixel;       // every pixel a square: no packing, symbols or frame
    bool lineEnds;         // its lines end as asked (LF or CR LF)
    bool titled;           // carries the art's text as its title and text alternative
    std::unique_ptr<ArtWriter> (*writer)(ByteSink& out, const WriterSettings& settings);
};

// In the order of the format option's choices.
std::span<const FormatEntry> formatTable();
const FormatEntry& formatOf(Format format);
const FormatEntry* formatNamed(std::string_view name);

inline bool drawsEveryPixel(Format format) { return formatOf(format).everyPixel; }

// The names of the formats that have a trait, as "a, b and c" (or "or c").
std::string formatNamesWhere(bool FormatEntry::*trait, const char* last = " and ");

}  // namespace punctavo::banners
