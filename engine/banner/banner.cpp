/*
 * Turns text into aligned blocks of drawn characters. With a width, characters collect in word_,
 * finished words wait in words_, settle() moves them into the open block_, and emit() passes its
 * art through waiting_ to writeBlocks(). Without a width, add() appends straight to block_, and
 * the art stays in waiting_ until print(), endLine() or finish() writes it, since alignment needs
 * the widest block. A caller that feeds parts through add() or addPart() ends with finish(), as a
 * paragraph may still be open. blankLines_ and printedAny_ carry over from call to call.
 */
#include "engine/banner/banner.h"

#include <algorithm>
#include <exception>

#include "engine/banner/art_too_large.h"

namespace punctavo::banners {
namespace {
// Only this character separates words; a tab counts as part of a word.
constexpr char32_t kSpace = U' ';
// A word this long is wider than any width: it is placed in parts of this many characters.
constexpr std::size_t kLongestWord = 256;
}  // namespace

// The renderer, packing and writer are held by reference and must outlive the printer; the layout
// is kept as its own copy.
BannerPrinter::BannerPrinter(const LineRenderer& renderer, const Packing& packing, BannerLayout layout,
                             ArtWriter& writer)
    : renderer_(renderer), packing_(packing), layout_(layout), writer_(writer) {}

void BannerPrinter::print(std::u32string_view text) {
    for (std::u32string_view rest = text; !rest.empty();) {
        const std::size_t end = std::min(rest.find_first_of(U"\r\n"), rest.size());
        add(rest.substr(0, end));
        lineBreak();
        // The minimum keeps the step inside the view when the last line has no break. A text that
        // ends in a break gives no further empty line.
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
        // add() sets lineHasText_ even for this joining space, so the flag is cleared after the
        // call, or the next empty line would not end the paragraph.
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
            // Spaces before a line's first word are dropped; later ones are drawn only if the word
            // after them joins the same block.
            if (!block_.empty() || !words_.empty()) gap_ += c;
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
    // The order matters: the last words must reach block_ before its art is taken, and emit() must
    // run before the test below because it sets lineHasInk_.
    settle();
    emit(takeBlockArt());
    // Blank lines count only once a block is there to keep them apart from.
    if (!lineHasInk_ && (printedAny_ || !waiting_.empty())) ++blankLines_;
    block_.clear(), gap_.clear();
    blockAdvance_ = 0;
    longWord_ = false;
    lineHasInk_ = lineHasText_ = paragraphOpen_ = false;
}

void BannerPrinter::placeWord() {
    if (longWord_) {
        // The rest of a long word: it goes on from where its last piece stopped.
        settle();
        // The earlier piece has left words_ for block_ by now, so what is still open and the new
        // piece are measured again as one word.
        word_.insert(0, block_);
        gap_.clear();
        std::u32string word = std::move(word_);
        word_.clear();
        const std::int64_t advance = renderer_.advance(word);
        startBlock(std::move(word), advance);
        return;
    }
    const std::int64_t gapAdvance = gap_.empty() ? 0 : renderer_.advance(gap_);
    const std::int64_t wordAdvance = renderer_.advance(word_);
    words_.push_back({std::move(gap_), std::move(word_), gapAdvance, wordAdvance});
    // A moved-from string has no specified content, so both are cleared before they collect again.
    gap_.clear(), word_.clear();
    // With room for 80 pixels, no open block, words of advance 30 and gaps of 5, the sum runs 30,
    // 65, 100, and the third word triggers settle().
    wordsAdvance_ += gapAdvance + wordAdvance;
    // Once the waiting words could fill the width, or match the block, they are placed.
    if (wordsAdvance_ >= std::max<std::int64_t>(packing_.pixelsWithin(layout_.width), blockAdvance_)) settle();
}

void BannerPrinter::settle() {
    for (std::size_t next = 0; next < words_.size();) {
        if (!block_.empty()) {
            // This may return the same index, but then block_ has been emptied, so the next round
            // opens a block with that word and the loop moves on.
            next = extendBlock(next);
            continue;
        }
        // The word's gap is left behind, so a wrapped block does not begin with spaces.
        startBlock(std::move(words_[next].word), words_[next].wordAdvance);
        ++next;
    }
    words_.clear();
    wordsAdvance_ = 0;
}

void BannerPrinter::startBlock(std::u32string word, std::int64_t advance) {
    block_ = std::move(word);
    blockAdvance_ = advance;
    blockArt_.reset();
    // breakWord() assigns block_ while it still reads its argument, so it gets a copy.
    if (!fits(measured(block_))) breakWord(std::u32string(block_));
}

std::size_t BannerPrinter::extendBlock(std::size_t first) {
    const auto joined = [&](std::size_t end) {
        std::u32string text = block_;
        for (std::size_t i = first; i < end; ++i) text += words_[i].gap + words_[i].word;
        return text;
    };
    // More words never draw narrower unless the spacing is negative: then words
    // are tried one at a time, else the advances guess how many fit and the
    // drawing searches from there by doubling steps.
    const bool steady = renderer_.spacing() >= 0;
    const std::size_t count = words_.size();
    // Both are end indexes into words_: first stands for the open block alone, and count + 1 means
    // that no failure has been seen.
    std::size_t fitting = first, failing = count + 1;  // word counts known to fit, and not to
    std::size_t tooLargeAt = 0;  // a count too large to draw at all
    std::exception_ptr tooLarge;
    const auto tryCount = [&](std::size_t end) {
        std::int64_t width = 0;
        try {
            width = measured(joined(end));
        } catch (const ArtTooLarge&) {
            // If a smaller count later fails on width alone, failing drops below tooLargeAt and
            // this exception is discarded.
            tooLargeAt = end, tooLarge = std::current_exception();
            failing = end;
            return false;
        }
        if (!fits(width)) {
            failing = end;
            return false;
        }
        fitting = end;
        return true;
    };
    std::size_t guess = first + 1;
    const std::int64_t within = packing_.pixelsWithin(layout_.width);
    std::int64_t advance = blockAdvance_ + words_[first].gapAdvance + words_[first].wordAdvance;
    for (; steady && guess < count && advance + words_[guess].gapAdvance + words_[guess].wordAdvance <= within;
         ++guess)
        advance += words_[guess].gapAdvance + words_[guess].wordAdvance;
    if (tryCount(guess)) {
        // From a guess of 4 that fits, the tries are 5, 7 and 11, capped at count, until one
        // fails; the bisection then closes the gap.
        for (std::size_t stride = 1; fitting < count && tryCount(std::min(count, fitting + stride));)
            if (steady) stride *= 2;
    } else {
        // With first 0 and a guess of 6 that fails, 5 is tried, then 3; if 3 fits, the bisection
        // only has 4 left to try.
        for (std::size_t stride = 1; steady && failing - first > stride && !tryCount(failing - stride); stride *= 2) {}
    }
    while (failing <= count && failing - fitting > 1) tryCount(fitting + (failing - fitting) / 2);
    // The first count that does not fit is one the word-by-word wrap would draw too.
    if (tooLarge && failing == tooLargeAt) std::rethrow_exception(tooLarge);

    if (fitting > first) {
        for (std::size_t i = first; i < fitting; ++i) blockAdvance_ += words_[i].gapAdvance + words_[i].wordAdvance;
        block_ = joined(fitting);
        blockArt_.reset();
    }
    // A word is left over, so the block is finished; emptying block_ makes settle() open the next
    // one. Otherwise the block stays open for words still to come.
    if (fitting < count) {
        emit(takeBlockArt());
        block_.clear();
    }
    return fitting;
}

// If three characters fit at a time, "abcdefg" emits "abc" and "def" and leaves "g" open. Each
// piece takes at least one character, so the loop ends.
void BannerPrinter::breakWord(std::u32string_view word) {
    for (std::size_t start = 0;;) {
        std::size_t end = start + 1;
        // A character wider than the width alone is cut at the width.
        std::optional<PixelGrid> cut;
        if (!fits(measured(word.substr(start, 1)))) {
            cut = leftColumns(renderer_.render(word.substr(start, 1)), packing_.pixelsWithin(layout_.width));
        } else {
            while (end < word.size() && fits(measured(word.substr(start, end + 1 - start)))) ++end;
        }
        if (end == word.size()) {
            block_ = word.substr(start);
            // A cut character must keep its art, as drawing it again from block_ would give its
            // full width.
            blockArt_ = std::move(cut);
            return;
        }
        emit(cut ? std::move(*cut) : renderer_.render(word.substr(start, end - start)));
        start = end;
    }
}

void BannerPrinter::startResult() {
    // The blocks still waiting for their line to end belong to the result to come.
    pixels_ = 0;
    for (const auto& block : waiting_)
        pixels_ += std::int64_t{block.art.width} * block.art.height * layout_.pixelLimit.perPixel;
}

void BannerPrinter::emit(PixelGrid block) {
    if (layout_.checkpoint) layout_.checkpoint();
    // Empty art leaves blankLines_ and lineHasInk_ alone, so closeLine() can count the line as
    // blank.
    if (block.empty()) return;
    const PixelLimit& limit = layout_.pixelLimit;
    pixels_ += std::int64_t{block.width} * block.height * limit.perPixel;
    // With most 1000 and perPixel 4, a first 20 x 10 block counts 800 and passes; a second makes
    // 1600 and throws before it is stored.
    if (limit.most > 0 && pixels_ > limit.most) throw ArtTooLarge(limit.refusal);
    waiting_.push_back({blankLines_, std::move(block)});
    blankLines_ = 0;
    lineHasInk_ = true;
    if (layout_.width > 0) writeBlocks();
}

PixelGrid BannerPrinter::takeBlockArt() {
    PixelGrid art = blockArt_ ? std::move(*blockArt_) : block_.empty() ? PixelGrid{} : renderer_.render(block_);
    // Moving the art out leaves the optional engaged, so it is reset to keep the emptied grid from
    // being taken for the next block's art.
    blockArt_.reset();
    return art;
}

void BannerPrinter::writeBlocks() {
    std::int32_t widest = 0;
    for (const auto& block : waiting_) widest = std::max(widest, packing_.columns(block.art.width));
    const std::int32_t within = layout_.width > 0 ? layout_.width : widest;
    for (const auto& block : waiting_) {
        // No blank lines give one endRow() call, one blank line gives two.
        if (printedAny_)
            for (std::int32_t row = 0; row <= block.blankLinesBefore; ++row) writer_.endRow();
        Canvas canvas = packing_.pack(block.art);
        applyFilters(canvas, layout_.filters);
        writeCanvas(canvas, indent(packing_.columns(block.art.width), within), writer_);
        printedAny_ = true;
    }
    waiting_.clear();
}

bool BannerPrinter::fits(std::int64_t inkWidth) const {
    return layout_.width == 0 || inkWidth <= packing_.pixelsWithin(layout_.width);
}

std::int64_t BannerPrinter::measured(std::u32string_view line) const {
    try {
        return renderer_.inkWidth(line);
    } catch (const ArtTooLarge& tooLarge) {
        // The ink would fit the width, so breaking at the width is no remedy and the exception
        // goes on; extendBlock() catches it while it searches.
        if (fits(tooLarge.inkWidth)) throw;
        return tooLarge.inkWidth;
    }
}

std::int32_t BannerPrinter::indent(std::int32_t blockColumns, std::int32_t within) const {
    // A block wider than the space gets no indent. Centring rounds down: 7 spare columns put 3 on
    // the left.
    const std::int32_t room = std::max(within - blockColumns, 0);
    switch (layout_.align) {
        case Align::Left: return 0;
        case Align::Center: return room / 2;
        case Align::Right: return room;
    }
    return 0;
}

}  // namespace punctavo::banners
