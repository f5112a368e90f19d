#pragma once
// Text in a FIGlet font on the banner's canvas: each sub-character of the
// rows figlet prints is one cell, ink where it is not a space.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/banner/art_writer.h"
#include "engine/banner/text_printer.h"
#include "engine/figlet/fig_font.h"
#include "engine/figlet/fig_layout.h"
#include "engine/filters/filters.h"

namespace punctavo::banners {

// The rows as one canvas. Shorter rows are padded to the longest with cells
// that print nothing, so each row is written as figlet prints it; where the
// filters need the rows square (flip, invert, border), with spaces.
Canvas figletCanvas(const std::vector<std::u32string>& rows, const FilterSettings& filters);

// Lines laid out in a FIGlet font as figlet lays them out, each line's rows
// one canvas through the filters to the writer, one under the other. Each
// line is printed as it ends; paragraphs, which figlet joins across lines,
// are laid out together at the end.
class FigletPrinter : public TextPrinter {
public:
    FigletPrinter(std::shared_ptr<const figlet::FigFont> font, figlet::FigLayoutSettings layout,
                  FilterSettings filters, ArtWriter& writer);
    void print(std::u32string_view text) override;
    void addPart(std::u32string_view part, bool endsLine) override;
    void finish() override;

private:
    void endLine();
    void printRows(std::u32string_view text);

    std::shared_ptr<const figlet::FigFont> font_;
    figlet::FigLayoutSettings layout_;
    FilterSettings filters_;
    ArtWriter& writer_;
    std::u32string open_;  // the line being read; in paragraphs, every line so far
};

}  // namespace punctavo::banners
