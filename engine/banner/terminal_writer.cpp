#include "engine/banner/art_writer.h"

namespace punctavo::banners {

TerminalWriter::TerminalWriter(ByteSink& out, std::string lineEnd, TerminalColours colours)
    : out_(out), lineEnd_(std::move(lineEnd)), colours_(std::move(colours)) {}

void TerminalWriter::setPen(Pen pen) {
    if (pen == current_) return;
    // A colour the new pen lacks is only undone by a reset.
    const bool reset = (current_.ink && !pen.ink) || (current_.background && !pen.background);
    current_ = pen;
    std::string codes = reset ? "0" : "";
    for (const auto& [colour, background] : {std::pair{pen.ink, false}, std::pair{pen.background, true}})
        if (colour) codes += (codes.empty() ? "" : ";") + sgrColour(*colour, colours_.depth, background);
    out_.write("\x1b[" + codes + "m");
}

void TerminalWriter::space(std::int32_t columns) {
    setPen({});
    out_.write(std::string(static_cast<std::size_t>(columns), ' '));
}

void TerminalWriter::cell(const Text& symbol, bool ink) {
    // The background is behind every cell, ink or not: a half, quadrant or braille symbol leaves some of it showing.
    setPen({ink && colours_.ink ? std::optional(cellColour(*colours_.ink)) : std::nullopt, colours_.background});
    out_.write(symbol);
    nextCell();
}

void TerminalWriter::cells(std::span<const bool> ink, const CellSymbols& symbols) {
    // Ink whose colour varies along the row takes a pen per cell; every other run is written at once.
    const bool even = !colours_.ink || evenAlongRows(*colours_.ink);
    const std::optional<Rgb> inkColour = colours_.ink && even ? std::optional(cellColour(*colours_.ink)) : std::nullopt;
    const auto write = [&](std::span<const bool> run) {
        if (run[0] && !even) return ArtWriter::cells(run, symbols);
        setPen({run[0] ? inkColour : std::nullopt, colours_.background});
        out_.write(writeSymbolsInto(run_, run, symbols));
        nextCells(run.size());
    };
    // Without an ink colour every cell has the same pen: the whole piece is one run.
    if (!colours_.ink && !ink.empty()) write(ink);
    else forEachRun(ink, write);
}

void TerminalWriter::endRow() {
    setPen({});
    out_.write(lineEnd_);
    nextRow();
}

}  // namespace punctavo::banners
