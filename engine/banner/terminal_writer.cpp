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

void TerminalWriter::endRow() {
    setPen({});
    put(lineEnd_);
    passOn();
    nextRow();
}

void TerminalWriter::finish() { passOn(); }

}  // namespace punctavo::banners
