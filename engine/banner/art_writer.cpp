/*
 * Picks the writer class for a format and hands it the settings that class uses, then sets the
 * gradient, which the constructors do not take. It also holds the plain way to write a run of
 * cells, one cell() call each, for writers that do not override it.
 */
#include "engine/banner/art_writer.h"

namespace punctavo::banners {
namespace {

std::unique_ptr<ArtWriter> formatWriter(Format format, ByteSink& out, const WriterSettings& settings) {
    const TerminalColours& colours = settings.colours;
    const InkColour colourOrBlack = colours.ink.value_or(*InkColour::named("black"));
    switch (format) {
        // Given empty colours on purpose, so that text stays free of colour codes even when the
        // settings hold some.
        case Format::Text: return std::make_unique<TerminalWriter>(out, settings.lineEnd, TerminalColours{});
        case Format::Ansi: return std::make_unique<TerminalWriter>(out, settings.lineEnd, colours);
        case Format::Irc: return std::make_unique<IrcWriter>(out, settings.lineEnd, colours);
        case Format::Html: return std::make_unique<HtmlWriter>(out, colourOrBlack, colours.background, settings.title);
        case Format::Svg:
            return std::make_unique<SvgWriter>(out, colourOrBlack, colours.background, settings.title, settings.scale);
        case Format::Png: return std::make_unique<PngWriter>(out, colourOrBlack, colours.background, settings.scale);
    }
    return nullptr;
}

}  // namespace

void ArtWriter::cells(std::span<const bool> ink, const CellSymbols& symbols) {
    for (const bool cell : ink) this->cell(cell ? symbols.ink : symbols.background, cell);
}

std::unique_ptr<ArtWriter> makeWriter(Format format, ByteSink& out, const WriterSettings& settings) {
    auto writer = formatWriter(format, out, settings);
    // Has to happen before the first cell, whose colour may depend on it.
    writer->setGradient(settings.gradient);
    return writer;
}

}  // namespace punctavo::banners
