/*
 * Collects the art as rows of ink flags and passes it to write() only in finish(), once the widest
 * row is known.
 */
#include <algorithm>

#include "engine/banner/art_writer.h"

namespace punctavo::banners {

void InkRowsWriter::space(std::int32_t columns) { row_.insert(row_.end(), static_cast<std::size_t>(columns), false); }

void InkRowsWriter::cells(const Canvas& canvas, std::int32_t y) {
    for (std::size_t cell = canvas.rowStart(y); cell < canvas.rowStart(y + 1); ++cell) row_.push_back(canvas.ink(cell));
}

void InkRowsWriter::endRow() {
    art_.width = std::max(art_.width, row_.size());
    art_.rows.push_back(std::move(row_));
    row_.clear();
}

void InkRowsWriter::finish() {
    // Art without rows or columns becomes inkless art of width 1, so write() never gets a zero
    // width.
    if (art_.width == 0 || art_.rows.empty()) art_ = {1, {{false}}, true};
    write(art_);
}

}  // namespace punctavo::banners
