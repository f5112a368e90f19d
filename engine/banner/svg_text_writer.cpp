#include "engine/banner/art_writer.h"

#include <algorithm>

namespace punctavo::banners {
namespace {
// A cell is 1 wide and 2 high; the text's baseline and size in the same units fit a monospace face's line in it.
constexpr std::int32_t kCellHeight = 2;
constexpr const char* kBaseline = "1.55";
constexpr const char* kFontSize = "1.8";
}  // namespace

SvgTextWriter::SvgTextWriter(ByteSink& out, InkColour colour, std::optional<Rgb> background, std::optional<Text> text,
                             std::int32_t scale)
    : out_(out), colour_(colour), background_(background), text_(std::move(text)), scale_(scale) {}

void SvgTextWriter::cells(const Canvas& canvas, std::int32_t y) {
    forEachLook(canvas, y, [&](std::size_t first, std::size_t end) {
        const auto count = static_cast<std::int32_t>(end - first);
        if (canvas.ink(first)) {
            appendSymbols(run_, canvas, first, end);
            texts_.write("<text x=\"" + std::to_string(x_) + "\" y=\"" +
                         std::to_string(y_ * kCellHeight) + "\" dy=\"" + kBaseline + "\" textLength=\"" +
                         std::to_string(count) + "\" lengthAdjust=\"spacingAndGlyphs\"");
            if (const auto colour = canvas.inkColour(first); colour && colour_.varies())
                texts_.write(" fill=\"" + hexColour(*colour) + "\"");
            texts_.write(">" + markupEscaped(run_) + "</text>\n");
            run_.clear();
        }
        x_ += count;
    });
}

void SvgTextWriter::endRow() {
    width_ = std::max(width_, x_);
    x_ = 0;
    ++y_;
}

void SvgTextWriter::finish() {
    // The view's units are cells across and half cells down: the scale is screen pixels of either.
    writeSvgStart(out_, width_, std::int64_t{y_} * kCellHeight, scale_, "", text_, background_);
    // Each run keeps its spaces and is stretched to its cells, whatever the face's advance.
    out_.write(std::string("<g fill=\"") + hexColour(colour_.at(0, 1)) +
               "\" font-family=\"DejaVu Sans Mono, monospace\" font-size=\"" + kFontSize +
               "\" xml:space=\"preserve\">\n");
    texts_.drainTo(out_);
    out_.write("</g>\n</svg>\n");
}

}  // namespace punctavo::banners
