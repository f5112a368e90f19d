#include <algorithm>
#include <array>
#include <cstdio>

#include "engine/banner/art_writer.h"

namespace punctavo::banners {
namespace {

// mIRC's colours 0 to 15, as mIRC itself shows them.
constexpr std::array<Rgb, 16> kMircColours{{{0xFF, 0xFF, 0xFF},
                                            {0x00, 0x00, 0x00},
                                            {0x00, 0x00, 0x7F},
                                            {0x00, 0x93, 0x00},
                                            {0xFF, 0x00, 0x00},
                                            {0x7F, 0x00, 0x00},
                                            {0x9C, 0x00, 0x9C},
                                            {0xFC, 0x7F, 0x00},
                                            {0xFF, 0xFF, 0x00},
                                            {0x00, 0xFC, 0x00},
                                            {0x00, 0x93, 0x93},
                                            {0x00, 0xFF, 0xFF},
                                            {0x00, 0x00, 0xFC},
                                            {0xFF, 0x00, 0xFF},
                                            {0x7F, 0x7F, 0x7F},
                                            {0xD2, 0xD2, 0xD2}}};
// The chat client's own colour, where only the other one is set.
constexpr int kClientsColour = 99;
constexpr char kColour = '\x03';
constexpr const char* kReset = "\x0f";

int nearestMirc(Rgb rgb) {
    const auto nearest = std::min_element(kMircColours.begin(), kMircColours.end(), [rgb](Rgb a, Rgb b) {
        return colourDistance(rgb, a) < colourDistance(rgb, b);
    });
    return static_cast<int>(nearest - kMircColours.begin());
}

// Always two digits: a digit in the art after the code must not join it.
std::string twoDigits(int number) {
    char digits[3];
    std::snprintf(digits, sizeof digits, "%02d", number);
    return digits;
}

}  // namespace

IrcWriter::IrcWriter(ByteSink& out, std::string lineEnd) : out_(out), lineEnd_(std::move(lineEnd)) {}

void IrcWriter::setPen(Pen pen, std::string_view next) {
    if (pen == current_) return;
    // Only a reset takes a background away; an ink taken away is the client's own colour again.
    const bool reset = (current_.background && !pen.background) || (!pen.ink && !pen.background);
    std::string codes = reset ? kReset : "";
    if (pen.ink || pen.background) {
        codes += kColour + twoDigits(pen.ink.value_or(kClientsColour));
        // A comma after the code would be read as the start of a background colour.
        if (pen.background || next.starts_with(','))
            codes += "," + twoDigits(pen.background.value_or(kClientsColour));
    }
    current_ = pen;
    out_.write(codes);
}

void IrcWriter::space(std::int32_t columns) {
    setPen({}, " ");
    out_.write(std::string(static_cast<std::size_t>(columns), ' '));
}

void IrcWriter::cells(const Canvas& canvas, std::int32_t y) {
    const auto background = canvas.background ? std::optional(nearestMirc(*canvas.background)) : std::nullopt;
    forEachLook(canvas, y, [&](std::size_t first, std::size_t end) {
        const auto ink = canvas.ink(first) ? canvas.inkColour(first) : std::nullopt;
        const std::string_view symbols = symbolsOf(run_, canvas, first, end);
        setPen({ink ? std::optional(nearestMirc(*ink)) : std::nullopt, background}, symbols);
        out_.write(symbols);
    });
}

void IrcWriter::endRow() {
    setPen({}, "");
    out_.write(lineEnd_);
}

}  // namespace punctavo::banners
