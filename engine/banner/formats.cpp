/*
 * Holds one constant table of the output formats and looks rows up in it by enum value or by name.
 * Each row pairs the traits that callers read with a captureless lambda that builds the writer, so
 * makeWriter() needs no switch: it finds the row and calls its lambda. All the lambdas get the
 * same settings struct, and each passes on just the fields its writer takes. Traits a row does not
 * set stay false.
 */
#include "engine/banner/formats.h"

#include <algorithm>
#include <array>
#include <vector>

#include "engine/banner/comments.h"

namespace punctavo::banners {
namespace {

// Without an ink colour, svg draws black.
InkColour colourOrBlack(const WriterSettings& s) { return s.colours.ink.value_or(*InkColour::named("black")); }

using Made = std::unique_ptr<ArtWriter>;

// The row order is the order formatTable() gives out. The designators must follow the order of
// FormatEntry's members. The size is part of the type: one row too many does not compile, but one
// too few leaves a last entry with a null name and writer, so the number changes together with the
// rows.
const std::array<FormatEntry, 10> kFormats{{
    {.format = Format::Text,
     .name = "text",
     .extension = "txt",
     .mediaType = "text/plain; charset=utf-8",
     .help = "plain text, the terminal's own colours",
     .text = true,
     .lineEnds = true,
     .commented = true,
     .writer = [](ByteSink& out, const WriterSettings& s) -> Made {
         // A comment setting swaps in another writer for the same format; no other row looks at
         // it.
         if (s.comment) return std::make_unique<CommentWriter>(out, *s.comment, s.lineEnd, s.ambiguousColumns);
         // The ansi row builds the same writer; the last argument, false here and true there, is
         // all that differs.
         return std::make_unique<TerminalWriter>(out, s.lineEnd, s.colours.depth, false);
     }},
    {.format = Format::Ansi,
     .name = "ansi",
     .extension = "ans",
     .mediaType = "text/plain; charset=utf-8",
     .help = "text with terminal colour codes",
     .text = true,
     .colour = true,
     .lineEnds = true,
     .writer = [](ByteSink& out, const WriterSettings& s) -> Made {
         return std::make_unique<TerminalWriter>(out, s.lineEnd, s.colours.depth, true);
     }},
    {.format = Format::Irc,
     .name = "irc",
     .extension = "txt",
     .mediaType = "text/plain; charset=utf-8",
     .help = "text with mIRC colour codes, for IRC chat",
     .text = true,
     .colour = true,
     .lineEnds = true,
     .writer = [](ByteSink& out, const WriterSettings& s) -> Made {
         // No colours are passed: IrcWriter takes ink and background from each canvas it draws.
         return std::make_unique<IrcWriter>(out, s.lineEnd);
     }},
    {.format = Format::Html,
     .name = "html",
     .extension = "html",
     .mediaType = "text/html; charset=utf-8",
     .help = "a web page with the art in colour",
     .text = true,
     .colour = true,
     .titled = true,
     .writer = [](ByteSink& out, const WriterSettings& s) -> Made {
         // The constructor writes the page's head, so the background and the title must be known
         // here; ink colours come later, with each canvas.
         return std::make_unique<HtmlWriter>(out, s.colours.background, s.title);
     }},
    {.format = Format::Svg,
     .name = "svg",
     .extension = "svg",
     .mediaType = "image/svg+xml",
     .help = "a picture that scales without blur, a square per pixel",
     .text = true,
     .colour = true,
     .everyPixel = true,
     .scaled = true,
     .titled = true,
     .writer = [](ByteSink& out, const WriterSettings& s) -> Made {
         // Both writers take the same arguments; textCells alone decides between them.
         if (s.textCells)
             return std::make_unique<SvgTextWriter>(out, colourOrBlack(s), s.colours.background, s.title, s.scale);
         return std::make_unique<SvgWriter>(out, colourOrBlack(s), s.colours.background, s.title, s.scale);
     }},
    {.format = Format::Png,
     .name = "png",
     .extension = "png",
     .mediaType = "image/png",
     .help = "an image, a square of pixels per pixel",
     .colour = true,
     .everyPixel = true,
     .scaled = true,
     .writer = [](ByteSink& out, const WriterSettings& s) -> Made {
         return std::make_unique<PngWriter>(out, s.colours.background, s.scale);
     }},
    {.format = Format::Pbm,
     .name = "pbm",
     .extension = "pbm",
     .mediaType = "image/x-portable-bitmap",
     .help = "a netpbm bitmap, a bit per pixel, 1 for ink",
     .everyPixel = true,
     .scaled = true,
     .writer = [](ByteSink& out, const WriterSettings& s) -> Made {
         // With everyPixel set and text left false, image() holds for this row and for png. The
         // svg row is scaled too, but as text it is no image by that test.
         return std::make_unique<PbmWriter>(out, s.scale);
     }},
    {.format = Format::C,
     .name = "c",
     .extension = "h",
     .mediaType = "text/x-c; charset=utf-8",
     .help = "a C header for a display: the width, the height and an array of "
             "bytes, a bit per pixel, 1 for ink",
     .text = true,
     .everyPixel = true,
     .bitLayout = true,
     .arrayNamed = true,
     .writer = [](ByteSink& out, const WriterSettings& s) -> Made {
         // This writer needs a layout, so an unset one becomes the default BitLayout.
         return std::make_unique<CWriter>(out, s.name, s.layout.value_or(BitLayout{}));
     }},
    {.format = Format::Xbm,
     .name = "xbm",
     .extension = "xbm",
     .mediaType = "image/x-xbitmap",
     .help = "an X bitmap, C that image programs read too, a bit per pixel, 1 "
             "for ink",
     .text = true,
     .everyPixel = true,
     .arrayNamed = true,
     .writer = [](ByteSink& out, const WriterSettings& s) -> Made { return std::make_unique<XbmWriter>(out, s.name); }},
    {.format = Format::Json,
     .name = "json",
     .extension = "json",
     .mediaType = "application/json",
     .help = "the width, the height and each row as a string of 0 and 1 (1 for "
             "ink), or bytes as scan and bit "
             "order say",
     .text = true,
     .everyPixel = true,
     .bitLayout = true,
     .writer = [](ByteSink& out, const WriterSettings& s) -> Made {
         // The optional goes through unresolved, because JsonWriter writes another shape when
         // there is no layout.
         return std::make_unique<JsonWriter>(out, s.layout);
     }},
}};

}  // namespace

// The span views the static table, so callers may keep it, and pointers to its entries, without
// owning anything.
std::span<const FormatEntry> formatTable() { return kFormats; }

const FormatEntry& formatOf(Format format) {
    // The result is dereferenced without a test for the end, so each Format value passed in needs
    // its row in kFormats.
    return *std::find_if(kFormats.begin(), kFormats.end(), [format](const auto& f) { return f.format == format; });
}

const FormatEntry* formatNamed(std::string_view name) {
    // With a string_view on the left, == compares characters and not pointers. The match is exact:
    // "PNG" does not find "png" and gives null.
    const auto found = std::find_if(kFormats.begin(), kFormats.end(), [name](const auto& f) { return name == f.name; });
    return found == kFormats.end() ? nullptr : &*found;
}

// Three names with " and " give "svg, png and pbm", two give "svg and png"; no names give an empty
// string.
std::string listed(const std::vector<const char*>& names, const char* last) {
    std::string list;
    // The first place is tested before the last one: a single name is both, and must not start
    // with `last`.
    for (std::size_t i = 0; i < names.size(); ++i)
        list += (i == 0 ? "" : i + 1 == names.size() ? last : ", ") + std::string(names[i]);
    return list;
}

// The caller owns the writer. For html, the page's head is already in `out` when this returns.
std::unique_ptr<ArtWriter> makeWriter(Format format, ByteSink& out, const WriterSettings& settings) {
    return formatOf(format).writer(out, settings);
}

}  // namespace punctavo::banners
