/*
 * Packs ink pixels into bytes in the order a display scans them, and puts the result into text.
 * packed() makes the runs of bytes, hexLines() prints such runs as array lines, and layoutWords()
 * describes the same layout in words. packed() and layoutWords() must be given the same art and
 * layout for the description to match the bytes.
 */
#include "engine/banner/bit_layout.h"

namespace punctavo::banners {

BitOrder usualBitOrder(Scan scan) { return scan == Scan::Pages ? BitOrder::Lsb : BitOrder::Msb; }

std::vector<std::vector<std::uint8_t>> packed(const InkRows& art, BitLayout layout) {
    const std::size_t width = art.width, height = art.height();
    // Each run is a line of pixels (a row, a column, or a band's column after
    // column) cut into bytes of 8.
    const bool byRow = layout.scan == Scan::Rows;
    // For art 10 wide and 12 high, rows give 12 runs of 2 bytes, columns 10 runs of 2, and pages 2
    // runs of 10.
    const std::size_t runs = byRow ? height : layout.scan == Scan::Columns ? width : (height + 7) / 8;
    const std::size_t runBytes = byRow ? (width + 7) / 8 : layout.scan == Scan::Columns ? (height + 7) / 8 : width;
    std::vector<std::vector<std::uint8_t>> bytes(runs, std::vector<std::uint8_t>(runBytes, 0));
    for (std::size_t y = 0; y < height; ++y)
        for (std::size_t x = 0; x < width; ++x) {
            // Bytes start at zero, so background pixels, the missing end of a short row and the
            // padding all stay 0.
            if (!art.ink(x, y)) continue;
            // The run, the byte within it, and the pixel's place among the byte's 8.
            const std::size_t run = byRow ? y : layout.scan == Scan::Columns ? x : y / 8;
            const std::size_t byte = byRow ? x / 8 : layout.scan == Scan::Columns ? y / 8 : x;
            const std::size_t place = byRow ? x % 8 : y % 8;
            // In pages, the pixel at x 9, y 10 falls in run 1, byte 9, place 2: 0x20 with Msb,
            // 0x04 with Lsb.
            bytes[run][byte] |= static_cast<std::uint8_t>(layout.order == BitOrder::Msb ? 0x80 >> place : 1 << place);
        }
    return bytes;
}

std::string hexLines(const std::vector<std::vector<std::uint8_t>>& runs) {
    constexpr std::size_t kLineBytes = 12;
    constexpr char kDigits[] = "0123456789abcdef";
    // Runs of one byte each share lines.
    std::vector<std::vector<std::uint8_t>> lineRuns;
    // Thirty runs of one byte become lines of 12, 12 and 6.
    for (const auto& run : runs)
        if (run.size() == 1 && !lineRuns.empty() && lineRuns.back().size() < kLineBytes)
            lineRuns.back().push_back(run[0]);
        else
            lineRuns.push_back(run);
    std::string lines;
    for (const auto& run : lineRuns)
        for (std::size_t i = 0; i < run.size(); ++i) {
            lines += i % kLineBytes == 0 ? "    " : " ";
            lines += {'0', 'x', kDigits[run[i] >> 4], kDigits[run[i] & 15], ','};
            // The line ends at its twelfth byte or at the end of the run, so a run of 14 bytes
            // takes lines of 12 and 2.
            if (i % kLineBytes == kLineBytes - 1 || i + 1 == run.size()) lines += '\n';
        }
    return lines;
}

std::string layoutWords(const InkRows& art, BitLayout layout) {
    const std::string first = layout.order == BitOrder::Msb ? "the top bit" : "bit 0";
    const auto count = [](std::size_t n, const char* one) {
        return std::to_string(n) + " " + one + (n == 1 ? "" : "s");
    };
    // The byte counts round up as in packed(): a row of 8 pixels is "1 byte", one of 9 is "2
    // bytes".
    switch (layout.scan) {
        case Scan::Rows:
            return "row by row, top first, " + count((art.width + 7) / 8, "byte") + " a row, the leftmost pixel " +
                   first;
        case Scan::Columns:
            return "column by column, left first, " + count((art.height() + 7) / 8, "byte") +
                   " a column, the top pixel " + first;
        case Scan::Pages:
            break;
    }
    return "in bands of 8 rows, top first, a byte a column, left first, the "
           "band's top row " +
           first;
}

}  // namespace punctavo::banners
