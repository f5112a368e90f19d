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
    if (colours_.ink && !evenAlongRows(*colours_.ink)) return ArtWriter::cells(ink, symbols);
    const std::optional<Rgb> inkColour = colours_.ink ? std::optional(cellColour(*colours_.ink)) : std::nullopt;
    // Without an ink colour every cell has the same pen: the whole piece is one run.
    const auto write = [&](std::span<const bool> run) {
        setPen({run[0] ? inkColour : std::nullopt, colours_.background});
        run_.clear();
        appendSymbols(run_, run, symbols);
        out_.write(run_);
    };
    if (!ink.empty() && !inkColour) write(ink);
    else forEachRun(ink, write);
    nextCells(ink.size());
}

void TerminalWriter::endRow() {
    setPen({});
    out_.write(lineEnd_);
    nextRow();
}

}  // namespace punctavo::banners
