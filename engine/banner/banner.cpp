#include "engine/banner/banner.h"

#include <algorithm>

namespace punctavo::banners {
namespace {
constexpr char32_t kSpace = U' ';
// A word this long is wider than any width: it is placed in parts of this many characters.
constexpr std::size_t kLongestWord = 256;
}  // namespace

BannerPrinter::BannerPrinter(const LineRenderer& renderer, const Packing& packing, BannerLayout layout,
                             ArtWriter& writer)
    : renderer_(renderer), packing_(packing), layout_(layout), writer_(writer) {}

void BannerPrinter::print(std::u32string_view text) {
    for (std::u32string_view rest = text; !rest.empty();) {
        const std::size_t end = std::min(rest.find_first_of(U"\r\n"), rest.size());
        add(rest.substr(0, end));
        lineBreak();
        rest.remove_prefix(std::min(end + 1, rest.size()));
    }
    finish();
}

void BannerPrinter::finish() {
    if (paragraphOpen_) closeLine();
    writeBlocks();
}

void BannerPrinter::lineBreak() {
    if (layout_.paragraphs && lineHasText_) {
        add(std::u32string_view(&kSpace, 1));
        lineHasText_ = false;
        paragraphOpen_ = true;
        return;
    }
    closeLine();
}

void BannerPrinter::add(std::u32string_view part) {
    if (!part.empty()) lineHasText_ = true;
    // Without a width nothing wraps: the line is drawn whole.
    if (layout_.width == 0) {
        block_ += part;
        return;
    }
    for (const char32_t c : part) {
        if (c == kSpace) {
            if (!word_.empty()) placeWord();
            longWord_ = false;
            if (!block_.empty()) gap_ += c;
            continue;
        }
        word_ += c;
        if (word_.size() == kLongestWord) {
            placeWord();
            longWord_ = true;
        }
    }
}

void BannerPrinter::addPart(std::u32string_view part, bool endsLine) {
    for (auto end = part.find_first_of(U"\r\n"); end != std::u32string_view::npos; end = part.find_first_of(U"\r\n")) {
        add(part.substr(0, end));
        endLine();
        const bool crLf = part[end] == U'\r' && end + 1 < part.size() && part[end + 1] == U'\n';
        part.remove_prefix(end + (crLf ? 2 : 1));
    }
    add(part);
    if (endsLine) endLine();
}

void BannerPrinter::endLine() {
    lineBreak();
    writeBlocks();
}

void BannerPrinter::closeLine() {
    if (!word_.empty()) placeWord();
    if (layout_.width == 0 && !block_.empty()) blockArt_ = renderer_.render(block_);
    emit(std::move(blockArt_));
    // Blank lines count only once a block is there to keep them apart from.
    if (!lineHasInk_ && (printedAny_ || !waiting_.empty())) ++blankLines_;
    block_.clear(), gap_.clear(), blockArt_ = {};
    longWord_ = false;
    lineHasInk_ = lineHasText_ = paragraphOpen_ = false;
}

void BannerPrinter::placeWord() {
    if (longWord_) {
        // The rest of a long word: it goes on from where its last piece stopped.
        word_.insert(0, block_);
        block_.clear();
    } else if (!block_.empty()) {
        const std::u32string joined = block_ + gap_ + word_;
        PixelGrid art = renderer_.render(joined);
        gap_.clear();
        if (fits(art)) {
            block_ = joined;
            blockArt_ = std::move(art);
            word_.clear();
            return;
        }
        emit(std::move(blockArt_));
    }
    gap_.clear();
    block_ = std::move(word_);
    word_.clear();
    blockArt_ = renderer_.render(block_);
    if (!fits(blockArt_)) breakWord(std::u32string(block_));
}

void BannerPrinter::breakWord(std::u32string_view word) {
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
            block_ = word.substr(start);
            blockArt_ = std::move(piece);
            return;
        }
        emit(std::move(piece));
        start = end;
    }
}

void BannerPrinter::emit(PixelGrid block) {
    if (block.empty()) return;
    if (layout_.flip || layout_.flop) block = mirrored(block, layout_.flip, layout_.flop);
    waiting_.push_back({blankLines_, std::move(block)});
    blankLines_ = 0;
    lineHasInk_ = true;
    if (layout_.width > 0) writeBlocks();
}

void BannerPrinter::writeBlocks() {
    std::int32_t widest = 0;
    for (const auto& block : waiting_) widest = std::max(widest, packing_.columns(block.art.width));
    const std::int32_t within = layout_.width > 0 ? layout_.width : widest;
    for (const auto& block : waiting_) {
        if (printedAny_)
            for (std::int32_t row = 0; row <= block.blankLinesBefore; ++row) writer_.endRow();
        packing_.write(block.art, indent(packing_.columns(block.art.width), within), writer_);
        printedAny_ = true;
    }
    waiting_.clear();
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

}  // namespace punctavo::banners
