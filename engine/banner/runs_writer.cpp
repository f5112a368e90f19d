/*
 * Turns each row's cells and blank columns into runs, all through add(), which counts bytes and
 * merges lookalike neighbours; a row reaches rows_ only at endRow().
 */
#include "engine/banner/runs_writer.h"

#include "engine/banner/art_too_large.h"

namespace punctavo::banners {

void RunsWriter::add(std::string_view text, bool ink, std::optional<Rgb> colour, std::optional<Rgb> background) {
    // space(0) ends here, so no empty run is stored.
    if (text.empty()) return;
    bytes_ += static_cast<std::int64_t>(text.size());
    // The total spans all rows, blanks included, and is checked before the text is stored.
    if (bytes_ > mostBytes_) throw ArtTooLarge(refusal_);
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

void RunsWriter::cells(const Canvas& canvas, std::int32_t y) {
    forEachLook(canvas, y, [&](std::size_t first, std::size_t end) {
        run_.clear();
        appendSymbols(run_, canvas, first, end);
        const bool ink = canvas.ink(first);
        add(run_, ink, ink ? canvas.inkColour(first) : std::nullopt, canvas.background);
    });
}

void RunsWriter::endRow() {
    rows_.push_back(std::move(row_));
    // A moved-from vector has no guaranteed contents; clearing it makes the next row start empty.
    row_.clear();
}

}  // namespace punctavo::banners
