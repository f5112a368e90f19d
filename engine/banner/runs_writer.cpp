#include "engine/banner/runs_writer.h"

namespace punctavo::banners {

RunsWriter::RunsWriter(TerminalColours colours) : colours_(std::move(colours)) {}

void RunsWriter::add(std::string_view text, bool ink, std::optional<Rgb> colour, std::optional<Rgb> background) {
    if (text.empty()) return;
    if (!row_.empty() && row_.back().ink == ink && row_.back().colour == colour &&
        row_.back().background == background) {
        row_.back().text += text;
        return;
    }
    row_.push_back({Text(text), ink, colour, background});
}

void RunsWriter::space(std::int32_t columns) {
    add(std::string(static_cast<std::size_t>(columns), ' '), false, std::nullopt, std::nullopt);
}

void RunsWriter::cell(const Text& symbol, bool ink) {
    add(symbol, ink, ink && colours_.ink ? std::optional(cellColour(*colours_.ink)) : std::nullopt,
        colours_.background);
    nextCell();
}

void RunsWriter::cells(std::span<const bool> ink, const CellSymbols& symbols) {
    const bool even = !colours_.ink || evenAlongRows(*colours_.ink);
    const std::optional<Rgb> inkColour = colours_.ink && even ? std::optional(cellColour(*colours_.ink)) : std::nullopt;
    forEachRun(ink, [&](std::span<const bool> run) {
        if (run[0] && !even) return ArtWriter::cells(run, symbols);
        add(writeSymbolsInto(run_, run, symbols), run[0], run[0] ? inkColour : std::nullopt, colours_.background);
        nextCells(run.size());
    });
}

void RunsWriter::endRow() {
    rows_.push_back(std::move(row_));
    row_.clear();
    nextRow();
}

}  // namespace punctavo::banners
