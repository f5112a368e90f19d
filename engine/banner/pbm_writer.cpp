#include <algorithm>

#include "engine/banner/art_writer.h"

namespace punctavo::banners {

PbmWriter::PbmWriter(ByteSink& out, std::int32_t scale) : out_(out), scale_(scale) {}

void PbmWriter::space(std::int32_t columns) { row_.insert(row_.end(), static_cast<std::size_t>(columns), false); }

void PbmWriter::cells(const Canvas& canvas, std::int32_t y) {
    for (std::size_t cell = canvas.rowStart(y); cell < canvas.rowStart(y + 1); ++cell) row_.push_back(canvas.ink(cell));
}

void PbmWriter::endRow() {
    width_ = std::max(width_, row_.size());
    rows_.push_back(std::move(row_));
    row_.clear();
}

void PbmWriter::finish() {
    // As in a PNG, art without any pixel is one pixel of the background.
    if (width_ == 0 || rows_.empty()) {
        rows_.assign(1, {false});
        width_ = 1;
        scale_ = 1;
    }
    const auto scale = static_cast<std::size_t>(scale_);
    const std::size_t width = width_ * scale;
    out_.write("P4\n" + std::to_string(width) + " " + std::to_string(rows_.size() * scale) + "\n");
    // Each line's pixels a bit each, the leftmost the top bit, the line padded to whole bytes.
    std::string line((width + 7) / 8, '\0');
    for (const auto& row : rows_) {
        std::fill(line.begin(), line.end(), '\0');
        for (std::size_t x = 0; x < width; ++x)
            if (x / scale < row.size() && row[x / scale]) line[x / 8] = static_cast<char>(line[x / 8] | 0x80 >> x % 8);
        for (std::size_t copy = 0; copy < scale; ++copy) out_.write(line);
    }
}

}  // namespace punctavo::banners
