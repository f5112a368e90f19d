#include <algorithm>

#include "engine/banner/art_writer.h"

namespace punctavo::banners {

void PbmWriter::write(const InkRows& art) {
    const auto scale = static_cast<std::size_t>(art.blank ? 1 : scale_);
    const std::size_t width = art.width * scale;
    out_.write("P4\n" + std::to_string(width) + " " + std::to_string(art.height() * scale) + "\n");
    // Each line's pixels a bit each, the leftmost the top bit, the line padded to
    // whole bytes.
    std::string line((width + 7) / 8, '\0');
    for (std::size_t y = 0; y < art.height(); ++y) {
        std::fill(line.begin(), line.end(), '\0');
        for (std::size_t x = 0; x < width; ++x)
            if (art.ink(x / scale, y)) line[x / 8] = static_cast<char>(line[x / 8] | 0x80 >> x % 8);
        for (std::size_t copy = 0; copy < scale; ++copy) out_.write(line);
    }
}

}  // namespace punctavo::banners
