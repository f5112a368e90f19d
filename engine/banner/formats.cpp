#include "engine/banner/formats.h"

#include <algorithm>
#include <array>
#include <vector>

namespace punctavo::banners {
namespace {

// Without an ink colour, svg draws black.
InkColour colourOrBlack(const WriterSettings& s) { return s.colours.ink.value_or(*InkColour::named("black")); }

const std::array<FormatEntry, 7> kFormats{{
    {Format::Text, "text", "txt", "text/plain; charset=utf-8", "plain text, the terminal's own colours", true, false,
     false, true, false,
     [](ByteSink& out, const WriterSettings& s) -> std::unique_ptr<ArtWriter> {
         return std::make_unique<TerminalWriter>(out, s.lineEnd, s.colours.depth, false);
     }},
    {Format::Ansi, "ansi", "ans", "text/plain; charset=utf-8", "text with terminal colour codes", true, true, false,
     true, false,
     [](ByteSink& out, const WriterSettings& s) -> std::unique_ptr<ArtWriter> {
         return std::make_unique<TerminalWriter>(out, s.lineEnd, s.colours.depth, true);
     }},
    {Format::Irc, "irc", "txt", "text/plain; charset=utf-8", "text with mIRC colour codes, for IRC chat", true, true,
     false, true, false,
     [](ByteSink& out, const WriterSettings& s) -> std::unique_ptr<ArtWriter> {
         return std::make_unique<IrcWriter>(out, s.lineEnd);
     }},
    {Format::Html, "html", "html", "text/html; charset=utf-8", "a web page with the art in colour", true, true, false,
     false, true,
     [](ByteSink& out, const WriterSettings& s) -> std::unique_ptr<ArtWriter> {
         return std::make_unique<HtmlWriter>(out, s.colours.background, s.title);
     }},
    {Format::Svg, "svg", "svg", "image/svg+xml", "a picture that scales without blur, a square per pixel", true, true,
     true, false, true,
     [](ByteSink& out, const WriterSettings& s) -> std::unique_ptr<ArtWriter> {
         if (s.textCells)
             return std::make_unique<SvgTextWriter>(out, colourOrBlack(s), s.colours.background, s.title, s.scale);
         return std::make_unique<SvgWriter>(out, colourOrBlack(s), s.colours.background, s.title, s.scale);
     }},
    {Format::Png, "png", "png", "image/png", "an image, a square of pixels per pixel", false, true, true, false,
     false,
     [](ByteSink& out, const WriterSettings& s) -> std::unique_ptr<ArtWriter> {
         return std::make_unique<PngWriter>(out, s.colours.background, s.scale);
     }},
    {Format::Pbm, "pbm", "pbm", "image/x-portable-bitmap", "a netpbm bitmap, a bit per pixel, 1 for ink", false, false,
     true, false, false,
     [](ByteSink& out, const WriterSettings& s) -> std::unique_ptr<ArtWriter> {
         return std::make_unique<PbmWriter>(out, s.scale);
     }},
}};

}  // namespace

std::span<const FormatEntry> formatTable() { return kFormats; }

const FormatEntry& formatOf(Format format) {
    return *std::find_if(kFormats.begin(), kFormats.end(), [format](const auto& f) { return f.format == format; });
}

const FormatEntry* formatNamed(std::string_view name) {
    const auto found = std::find_if(kFormats.begin(), kFormats.end(), [name](const auto& f) { return name == f.name; });
    return found == kFormats.end() ? nullptr : &*found;
}

std::string formatNamesWhere(bool FormatEntry::*trait, const char* last) {
    std::vector<const char*> names;
    for (const auto& entry : kFormats)
        if (entry.*trait) names.push_back(entry.name);
    std::string list;
    for (std::size_t i = 0; i < names.size(); ++i)
        list += (i == 0 ? "" : i + 1 == names.size() ? last : ", ") + std::string(names[i]);
    return list;
}

std::unique_ptr<ArtWriter> makeWriter(Format format, ByteSink& out, const WriterSettings& settings) {
    return formatOf(format).writer(out, settings);
}

}  // namespace punctavo::banners
