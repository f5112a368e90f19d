#pragma once
// Lines of text as banners: each line drawn tight, wrapped at spaces into
// blocks no wider than the width, each block aligned, packed and written.
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/banner/art_writer.h"
#include "engine/banner/line_renderer.h"
#include "engine/banner/packing.h"

namespace punctavo::cli {

enum class Align { Left, Center, Right };

struct BannerLayout {
    std::int32_t width = 0;  // terminal columns; 0 for no limit
    Align align = Align::Left;
};

class BannerPrinter {
public:
    BannerPrinter(const LineRenderer& renderer, const Packing& packing, BannerLayout layout, ArtWriter& writer);

    // Prints the blocks of every line of the text (lines end at CR or LF) one
    // under the other, with one blank row before every block but the first
    // this printer writes; without a width, blocks align within the widest.
    // A line without ink prints nothing.
    void print(std::u32string_view text);

private:
    // The line's blocks in order: whole words while they fit, a word wider
    // than the width broken between characters, a glyph wider than it cut.
    std::vector<PixelGrid> wrap(std::u32string_view line) const;
    // Breaks a word wider than the width into pieces as long as fit, adds all
    // but the last to `blocks` and leaves the last in `last`, to be the start
    // of the next block; returns where the last piece starts in the word.
    std::size_t breakWord(std::u32string_view word, std::vector<PixelGrid>& blocks, PixelGrid& last) const;
    bool fits(const PixelGrid& grid) const;
    std::int32_t indent(std::int32_t blockColumns, std::int32_t within) const;

    const LineRenderer& renderer_;
    const Packing& packing_;
    BannerLayout layout_;
    ArtWriter& writer_;
    bool printedAny_ = false;
};

}  // namespace punctavo::cli
