#include "engine/banner/art_writer.h"

namespace punctavo::banners {
namespace {
// Cells are gathered into pieces of about this size, or a row if shorter: a
// call to the sink for every cell costs more than the cell.
constexpr std::size_t kPieceBytes = 4096;
}  // namespace

TerminalWriter::TerminalWriter(ByteSink& out, std::string lineEnd, ColourDepth depth, bool coloured)
    : out_(out), lineEnd_(std::move(lineEnd)), depth_(depth), coloured_(coloured) {}

void TerminalWriter::setPen(Pen pen) {
    // Colours the terminal shows alike are one pen: a code only where what it shows changes.
    for (auto* colour : {&pen.ink, &pen.background})
        if (*colour) **colour = shownColour(**colour, depth_);
    if (pen == current_) return;
    // A colour the new pen lacks is only undone by a reset.
    const bool reset = (current_.ink && !pen.ink) || (current_.background && !pen.background);
    current_ = pen;
    std::string sequence = reset ? "\x1b[0" : "\x1b[";
    for (const auto& [colour, background] : {std::pair{pen.ink, false}, std::pair{pen.background, true}}) {
        if (!colour) continue;
        if (sequence.back() != '[') sequence += ';';
        sequence += sgrColour(*colour, depth_, background);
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

void TerminalWriter::cells(const Canvas& canvas, std::int32_t y) {
    // The background is behind every cell, ink or not: a half, quadrant or braille symbol leaves some of it showing.
    const std::optional<Rgb> background = coloured_ ? canvas.background : std::nullopt;
    // Without an ink colour every cell has the same pen: the whole row is one run.
    if (!coloured_ || !canvas.colour) {
        setPen({std::nullopt, background});
        appendSymbols(piece_, canvas, canvas.rowStart(y), canvas.rowStart(y + 1));
        if (piece_.size() >= kPieceBytes) passOn();
        return;
    }
    forEachLook(canvas, y, [&](std::size_t first, std::size_t end) {
        setPen({coloured_ && canvas.ink(first) ? canvas.inkColour(first) : std::nullopt, background});
        appendSymbols(piece_, canvas, first, end);
        if (piece_.size() >= kPieceBytes) passOn();
    });
}

void TerminalWriter::endRow() {
    setPen({});
    put(lineEnd_);
    passOn();
}

void TerminalWriter::finish() { passOn(); }

}  // namespace punctavo::banners
