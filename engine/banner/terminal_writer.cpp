#include "engine/banner/art_writer.h"

namespace punctavo::cli {

TerminalWriter::TerminalWriter(ByteSink& out, std::string lineEnd, std::optional<InkColour> colour)
    : out_(out), lineEnd_(std::move(lineEnd)), colour_(colour) {}

void TerminalWriter::setColour(std::optional<Rgb> colour) {
    if (colour == current_) return;
    current_ = colour;
    if (!colour) {
        out_.write("\x1b[0m");
        return;
    }
    out_.write("\x1b[38;2;" + std::to_string(colour->red) + ';' + std::to_string(colour->green) + ';' +
               std::to_string(colour->blue) + 'm');
}

void TerminalWriter::space(std::int32_t columns) {
    setColour(std::nullopt);
    out_.write(std::string(static_cast<std::size_t>(columns), ' '));
}

void TerminalWriter::cell(const Text& symbol, bool ink) {
    if (colour_) setColour(ink ? std::optional(colour_->at(cellIndex_)) : std::nullopt);
    out_.write(symbol);
    ++cellIndex_;
}

void TerminalWriter::endRow() {
    setColour(std::nullopt);
    out_.write(lineEnd_);
    cellIndex_ = 0;
}

}  // namespace punctavo::cli
