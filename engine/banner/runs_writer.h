#pragma once
// The art as rows of runs instead of bytes: each run the symbols of cells
// that look alike (ink or not, the same colours), for callers that show the
// art themselves (a page's spans, a terminal library's styled text).
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/banner/art_writer.h"

namespace punctavo::banners {

struct CellRun {
    Text text;
    bool ink = false;
    std::optional<Rgb> colour, background;
};

using RunRows = std::vector<std::vector<CellRun>>;

// Cells as a terminal with 24-bit colour shows them: the background behind
// every cell of the art, none behind blank columns, the ink's colour on ink.
class RunsWriter : public ArtWriter {
public:
    // Past `mostBytes` of symbols the writer throws ArtTooLarge(refusal).
    RunsWriter(std::int64_t mostBytes, std::string refusal) : mostBytes_(mostBytes), refusal_(std::move(refusal)) {}

    void space(std::int32_t columns) override;
    void cells(const Canvas& canvas, std::int32_t y) override;
    void endRow() override;
    void finish() override {}

    RunRows& rows() { return rows_; }

private:
    // Appends to the row's last run when it looks the same.
    void add(std::string_view text, bool ink, std::optional<Rgb> colour, std::optional<Rgb> background);

    std::int64_t mostBytes_, bytes_ = 0;
    std::string refusal_;
    RunRows rows_;
    std::vector<CellRun> row_;
    Text run_;  // a run's symbols, the buffer kept from run to run
};

}  // namespace punctavo::banners
