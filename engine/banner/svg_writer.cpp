/*
 * Writes a banner as SVG, one unit per cell, with a one-unit-high rect for each run of ink in one
 * colour. The rects gather in rects_ while rows arrive, because the svg element ahead of them
 * needs the final width and row count. finish() then writes the head, the group and the gathered
 * rects, so it has to come last, after endRow() has closed the last row's run and counted that
 * row.
 */
#include "engine/banner/art_writer.h"

#include <algorithm>

namespace punctavo::banners {
SvgWriter::SvgWriter(ByteSink& out, InkColour colour, std::optional<Rgb> background, std::optional<Text> text,
                     std::int32_t scale)
    : out_(out), colour_(colour), background_(background), text_(std::move(text)), scale_(scale) {}

// A negative runStart_ means no run is open. The width comes from x_, so x_ must still stand just
// past the last ink cell: a run over columns 3 to 6 ends at x_ 7 and gives width 4.
void SvgWriter::endRun() {
    if (runStart_ < 0) return;
    std::string rect = "<rect x=\"" + std::to_string(runStart_) + "\" y=\"" + std::to_string(y_) + "\" width=\"" +
                       std::to_string(x_ - runStart_) + "\" height=\"1\"";
    if (colour_.varies()) rect += " fill=\"" + hexColour(runColour_) + "\"";
    rects_.write(rect + "/>\n");
    runStart_ = -1;
}

void SvgWriter::space(std::int32_t columns) {
    endRun();
    x_ += columns;
}

void SvgWriter::cells(const Canvas& canvas, std::int32_t y) {
    forEachLook(canvas, y, [&](std::size_t first, std::size_t end) {
        const bool ink = canvas.ink(first);
        const Rgb colour = ink ? canvas.inkColour(first).value_or(colour_.at(0, 1)) : Rgb{};
        // An open run goes on through neighbouring pieces of equal colour, so gradient cells that
        // come out alike share one rect.
        if (runStart_ >= 0 && (!ink || colour != runColour_)) endRun();
        if (ink && runStart_ < 0) {
            runStart_ = x_;
            runColour_ = colour;
        }
        x_ += static_cast<std::int32_t>(end - first);
    });
}

void SvgWriter::endRow() {
    endRun();
    width_ = std::max(width_, x_);
    x_ = 0;
    ++y_;
}

// `attributes` lands straight after a closing quote, so text in it must begin with a space. Width
// 80 at scale 10 gives an 800 pixel image over a viewBox of 80.
void writeSvgStart(ByteSink& out, std::int64_t width, std::int64_t height, std::int32_t scale, const char* attributes,
                   const std::optional<Text>& text, const std::optional<Rgb>& background) {
    const std::string viewWidth = std::to_string(width), viewHeight = std::to_string(height);
    out.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" +
              std::to_string(width * scale) + "\" height=\"" + std::to_string(height * scale) + "\" viewBox=\"0 0 " +
              viewWidth + " " + viewHeight + "\"" + attributes +
              (text ? " role=\"img\" aria-label=\"" + markupEscaped(*text) + "\">\n<title>" + markupEscaped(*text) +
                          "</title>\n"
                    : ">\n"));
    // SVG paints in document order, so this comes before the ink.
    if (background)
        out.write("<rect width=\"" + viewWidth + "\" height=\"" + viewHeight + "\" fill=\"" + hexColour(*background) +
                  "\"/>\n");
}

void SvgWriter::finish() {
    writeSvgStart(out_, width_, y_, scale_, " shape-rendering=\"crispEdges\"", text_, background_);
    // The group's fill is a row's first colour; where colours vary, every run names its own.
    out_.write("<g fill=\"" + hexColour(colour_.at(0, 1)) + "\">\n");
    rects_.drainTo(out_);
    out_.write("</g>\n</svg>\n");
}

}  // namespace punctavo::banners
