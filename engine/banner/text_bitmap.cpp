#include "engine/banner/text_bitmap.h"

#include <algorithm>
#include <vector>

#include "engine/banner/art_writer.h"
#include "engine/banner/packing.h"

namespace punctavo::banners {
namespace {

// The banner's cells as pixels: blank columns and rows as background.
class PixelRows : public ArtWriter {
public:
    void space(std::int32_t columns) override { rows_.back().insert(rows_.back().end(), columns, 0); }
    void cells(const Canvas& canvas, std::int32_t y) override {
        for (std::size_t cell = canvas.rowStart(y); cell < canvas.rowStart(y + 1); ++cell)
            rows_.back().push_back(canvas.ink(cell) ? 1 : 0);
    }
    void endRow() override { rows_.emplace_back(); }
    void finish() override {}

    // The rows ended so far, each as long as it was written.
    std::vector<std::vector<std::uint8_t>>& rows() {
        if (!rows_.empty() && rows_.back().empty()) rows_.pop_back();
        return rows_;
    }

private:
    std::vector<std::vector<std::uint8_t>> rows_{1};
};

}  // namespace

PixelGrid textBitmap(const LineRenderer& renderer, const BannerLayout& layout, std::u32string_view text) {
    // One single-column symbol per pixel: a block's columns are its pixels.
    const Packing onePerPixel(Pixels::Full, "#", " ");
    return printedBitmap([&](ArtWriter& cells) { BannerPrinter(renderer, onePerPixel, layout, cells).print(text); });
}

PixelGrid printedBitmap(const std::function<void(ArtWriter& writer)>& print) {
    PixelRows cells;
    print(cells);
    auto& rows = cells.rows();
    std::size_t width = 0;
    for (const auto& row : rows) width = std::max(width, row.size());
    PixelGrid grid;
    if (width == 0) return grid;
    grid.width = static_cast<std::int32_t>(width);
    grid.height = static_cast<std::int32_t>(rows.size());
    grid.ink.reserve(width * rows.size());
    for (auto& row : rows) {
        row.resize(width, 0);
        grid.ink.insert(grid.ink.end(), row.begin(), row.end());
    }
    return grid;
}

}  // namespace punctavo::banners
