#include "engine/banner/banner.h"

#include <algorithm>

namespace punctavo::cli {
namespace {
constexpr char32_t kSpace = U' ';
constexpr auto kNone = std::u32string_view::npos;
}  // namespace

BannerPrinter::BannerPrinter(const LineRenderer& renderer, const Packing& packing, BannerLayout layout,
                             ArtWriter& writer)
    : renderer_(renderer), packing_(packing), layout_(layout), writer_(writer) {}

void BannerPrinter::print(std::u32string_view text) {
    std::vector<PixelGrid> blocks;
    for (std::u32string_view rest = text; !rest.empty();) {
        const std::size_t end = std::min(rest.find_first_of(U"\r\n"), rest.size());
        for (PixelGrid& block : wrap(rest.substr(0, end))) blocks.push_back(std::move(block));
        rest.remove_prefix(std::min(end + 1, rest.size()));
    }
    std::int32_t widest = 0;
    for (const auto& block : blocks) widest = std::max(widest, packing_.columns(block.width));
    const std::int32_t within = layout_.width > 0 ? layout_.width : widest;
    for (const auto& block : blocks) {
        if (printedAny_) writer_.endRow();
        packing_.write(block, indent(packing_.columns(block.width), within), writer_);
        printedAny_ = true;
    }
}

bool BannerPrinter::fits(const PixelGrid& grid) const {
    return layout_.width == 0 || packing_.columns(grid.width) <= layout_.width;
}

std::int32_t BannerPrinter::indent(std::int32_t blockColumns, std::int32_t within) const {
    const std::int32_t room = std::max(within - blockColumns, 0);
    switch (layout_.align) {
        case Align::Left: return 0;
        case Align::Center: return room / 2;
        case Align::Right: return room;
    }
    return 0;
}

std::vector<PixelGrid> BannerPrinter::wrap(std::u32string_view line) const {
    std::vector<PixelGrid> blocks;
    PixelGrid block = renderer_.render(line);
    if (fits(block)) {
        if (!block.empty()) blocks.push_back(std::move(block));
        return blocks;
    }
    block = {};
    std::size_t blockStart = kNone;  // where the open block's text starts in the line
    for (std::size_t wordStart = line.find_first_not_of(kSpace); wordStart != kNone;
         wordStart = line.find_first_not_of(kSpace, wordStart)) {
        const std::size_t wordEnd = std::min(line.find(kSpace, wordStart), line.size());
        const std::u32string_view word = line.substr(wordStart, wordEnd - wordStart);
        if (blockStart != kNone) {
            PixelGrid joined = renderer_.render(line.substr(blockStart, wordEnd - blockStart));
            if (fits(joined)) {
                block = std::move(joined);
                wordStart = wordEnd;
                continue;
            }
            if (!block.empty()) blocks.push_back(std::move(block));
        }
        block = renderer_.render(word);
        blockStart = wordStart;
        if (!fits(block)) blockStart += breakWord(word, blocks, block);
        wordStart = wordEnd;
    }
    if (blockStart != kNone && !block.empty()) blocks.push_back(std::move(block));
    return blocks;
}

std::size_t BannerPrinter::breakWord(std::u32string_view word, std::vector<PixelGrid>& blocks,
                                     PixelGrid& last) const {
    for (std::size_t start = 0;;) {
        PixelGrid piece = renderer_.render(word.substr(start, 1));
        std::size_t end = start + 1;
        if (!fits(piece)) {
            piece = leftColumns(piece, packing_.pixelsWithin(layout_.width));
        } else {
            for (; end < word.size(); ++end) {
                PixelGrid longer = renderer_.render(word.substr(start, end + 1 - start));
                if (!fits(longer)) break;
                piece = std::move(longer);
            }
        }
        if (end == word.size()) {
            last = std::move(piece);
            return start;
        }
        if (!piece.empty()) blocks.push_back(std::move(piece));
        start = end;
    }
}

}  // namespace punctavo::cli
