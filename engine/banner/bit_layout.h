#pragma once
// How a display takes its pixels as bytes: the order of the pixels (scan) and
// which bit of a byte comes first. The c and json formats read it.
#include <cstdint>
#include <string>
#include <vector>

namespace punctavo::banners {

// rows: row by row, top first, each row padded to whole bytes.
// columns: column by column, left first, each column's rows, top first, padded
// to whole bytes. pages: band by band of 8 rows, top first, a byte a column,
// left first.
enum class Scan { Rows, Columns, Pages };
// Msb: the first pixel (leftmost of a row, top of a column or band) is the
// byte's top bit; Lsb: its bit 0.
enum class BitOrder { Msb, Lsb };

struct BitLayout {
    Scan scan = Scan::Rows;
    BitOrder order = BitOrder::Msb;
};

// The order of bits most displays that scan so take: pages lsb, rows and
// columns msb.
BitOrder usualBitOrder(Scan scan);

// The art's pixels, 1 for ink, row by row, each row as wide as the widest.
struct InkRows {
    std::size_t width = 0;
    std::vector<std::vector<bool>> rows;
    // The art had no pixel: one pixel of the background stands for it.
    bool blank = false;

    std::size_t height() const { return rows.size(); }
    bool ink(std::size_t x, std::size_t y) const { return x < rows[y].size() && rows[y][x]; }
};

// The pixels packed as the layout says, in runs of bytes: a row, a column or a
// band each.
std::vector<std::vector<std::uint8_t>> packed(const InkRows& art, BitLayout layout);

// The runs as the lines of a C array's body, at most 12 bytes a line: each run
// on lines of its own, but runs of one byte, which share lines.
std::string hexLines(const std::vector<std::vector<std::uint8_t>>& runs);

// The layout in words, for a comment above the bytes: "row by row, top first, 2
// bytes a row, ...".
std::string layoutWords(const InkRows& art, BitLayout layout);

}  // namespace punctavo::banners
