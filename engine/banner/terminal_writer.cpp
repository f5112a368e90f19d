#include "engine/banner/art_writer.h"

namespace punctavo::banners {
namespace {
// Cells are gathered into pieces of about this size, or a row if shorter: a
// call to the sink for every cell costs more than the cell.
constexpr std::size_t kPieceBytes = 4096;
}  // namespace

TerminalWriter::TerminalWriter(ByteSink& out, std::string lineEnd, TerminalColours colours)
    : out_(out), lineEnd_(std::move(lineEnd)), colours_(std::move(colours)) {}

void TerminalWriter::setPen(Pen pen) {
    // Colours the terminal shows alike are one pen: a code only where what it shows changes.
    for (auto* colour : {&pen.ink, &pen.background})
        if (*colour) **colour = shownColour(**colour, colours_.depth);
    if (pen == current_) return;
    // A colour the new pen lacks is only undone by a reset.
    const bool reset = (current_.ink && !pen.ink) || (current_.background && !pen.background);
    current_ = pen;
    std::string sequence = reset ? "\x1b[0" : "\x1b[";
    for (const auto& [colour, background] : {std::pair{pen.ink, false}, std::pair{pen.background, true}}) {
        if (!colour) continue;
        if (sequence.back() != '[') sequence += ';';
        sequence += sgrColour(*colour, colours_.depth, background);
    }
    put(sequence + 'm');
}

void TerminalWriter::put(std::string_view bytes) {
    piece_ += bytes;
    if (piece_.size() >= kPieceBytes) passOn();
}

void TerminalWriter::passOn() {
    if (piece_.empty()) return;
    out_.write(piece_);
    piece_.clear();
}

void TerminalWriter::space(std::int32_t columns) {
    setPen({});
    piece_.append(static_cast<std::size_t>(columns), ' ');
    if (piece_.size() >= kPieceBytes) passOn();
}

void TerminalWriter::cell(const Text& symbol, bool ink) {
    // The background is behind every cell, ink or not: a half, quadrant or braille symbol leaves some of it showing.
    if (colours_.ink || colours_.background)
        setPen({ink && colours_.ink ? std::optional(cellColour(*colours_.ink)) : std::nullopt, colours_.background});
    put(symbol);
    nextCell();
}

void TerminalWriter::cells(std::span<const bool> ink, const CellSymbols& symbols) {
    // Ink whose colour varies along the row takes a pen per cell; every other run is written at once.
    const bool even = !colours_.ink || evenAlongRows(*colours_.ink);
    const std::optional<Rgb> inkColour = colours_.ink && even ? std::optional(cellColour(*colours_.ink)) : std::nullopt;
    const auto write = [&](std::span<const bool> run) {
        if (run[0] && !even) return ArtWriter::cells(run, symbols);
        setPen({run[0] ? inkColour : std::nullopt, colours_.background});
        put(writeSymbolsInto(run_, run, symbols));
        nextCells(run.size());
    };
    // Without an ink colour every cell has the same pen: the whole piece is one run.
    if (!colours_.ink && !ink.empty()) write(ink);
    else forEachRun(ink, write);
}

void TerminalWriter::endRow() {
    setPen({});
    put(lineEnd_);
    passOn();
    nextRow();
}

void TerminalWriter::finish() { passOn(); }

}  // namespace punctavo::banners
