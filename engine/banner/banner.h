#pragma once
// Lines of text as banners: each line drawn tight, wrapped at spaces into
// blocks no wider than the width, each block aligned, packed and written.
// A line is wrapped as it comes: words wait until their advances could fill
// the width, then join the open block as many at once as fit, so only the
// open block and about a width of words are ever held.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/banner/art_writer.h"
#include "engine/banner/line_renderer.h"
#include "engine/banner/packing.h"
#include "engine/banner/text_printer.h"
#include "engine/filters/filters.h"

namespace punctavo::banners {

enum class Align { Left, Center, Right };

// A limit on the pixels of one banner, counted block by block as each is
// drawn, before it is packed and written; past it the printer throws
// ArtTooLarge(refusal).
struct PixelLimit {
    std::int64_t most = 0;      // 0: none
    std::int64_t perPixel = 1;  // what one pixel of the text counts for: scale × scale in an image
    std::string refusal;
};

struct BannerLayout {
    std::int32_t width = 0;  // terminal columns; 0 for no limit
    Align align = Align::Left;
    bool paragraphs = false;  // lines joined as words are, an empty line ending a paragraph
    FilterSettings filters;   // what is done to each block's canvas
    PixelLimit pixelLimit;
    std::function<void()> checkpoint;  // called as each block is drawn; may throw to stop the printing
};

class BannerPrinter : public TextPrinter {
public:
    BannerPrinter(const LineRenderer& renderer, const Packing& packing, BannerLayout layout, ArtWriter& writer);

    // Prints the blocks of every line of the text (lines end at CR or LF) one
    // under the other, with one blank row before every block but the first
    // this printer writes; without a width, blocks align within the widest.
    // A line without ink between two blocks is one more blank row.
    void print(std::u32string_view text) override;
    // The same for one line that comes a part at a time: `part` holds no line
    // break, and endLine() prints what is left of the line.
    void add(std::u32string_view part);
    void endLine();
    // Part of a line that may hold line breaks (CR, LF, CR LF), each ending a
    // line there; `endsLine` ends the line after the part too.
    void addPart(std::u32string_view part, bool endsLine) override;
    // Prints the paragraph still open after the last line.
    void finish() override;
    void startResult() override;

private:
    // The end of a line: in paragraphs, a line with text joins the next as a
    // space does; any other line is closed.
    void lineBreak();
    // The word just read waits for the words after it; the rest of a long
    // word is placed at once.
    void placeWord();
    // Every waiting word joins the open block while the block fits, else the
    // block is printed and the word opens the next one.
    void settle();
    // The word opens a block of its own, broken into pieces when too wide.
    void startBlock(std::u32string word, std::int64_t advance);
    // Joins the waiting words from `first` on to the open block, as many as
    // fit; prints the block when a word is left over. Returns that word's index.
    std::size_t extendBlock(std::size_t first);
    // Breaks a word wider than the width into pieces as long as fit, prints
    // all but the last and leaves the last open, to be the start of the next block.
    void breakWord(std::u32string_view word);
    void closeLine();
    // With a width the block is printed at once; without one it waits for
    // the widest block of the text.
    void emit(PixelGrid block);
    // The open block's art, drawn when first asked for.
    PixelGrid takeBlockArt();
    void writeBlocks();
    bool fits(std::int64_t inkWidth) const;
    // The line's ink width. A line too large to draw whole is as wide as its
    // ink when that is wider than the width, to be broken like any other.
    std::int64_t measured(std::u32string_view line) const;
    std::int32_t indent(std::int32_t blockColumns, std::int32_t within) const;

    const LineRenderer& renderer_;
    const Packing& packing_;
    BannerLayout layout_;
    ArtWriter& writer_;
    std::int64_t pixels_ = 0;  // counted against the pixel limit since the result began
    std::u32string block_;  // the open block's text, from its first word
    std::optional<PixelGrid> blockArt_;  // nothing until drawn
    std::int64_t blockAdvance_ = 0;
    struct WaitingWord {
        std::u32string gap;  // the spaces before it
        std::u32string word;
        std::int64_t gapAdvance, wordAdvance;
    };
    std::vector<WaitingWord> words_;  // read but not yet placed
    std::int64_t wordsAdvance_ = 0;
    std::u32string gap_;    // the spaces after the last word
    std::u32string word_;   // the word being read
    bool longWord_ = false;  // word_ continues a word too long to hold whole
    struct Waiting {
        std::int32_t blankLinesBefore;
        PixelGrid art;
    };
    std::vector<Waiting> waiting_;
    std::int32_t blankLines_ = 0;  // lines without ink since the last block
    bool lineHasInk_ = false;      // the line being read has given a block
    bool lineHasText_ = false;     // the line being read has a character
    bool paragraphOpen_ = false;   // a line has joined the next
    bool printedAny_ = false;
};

}  // namespace punctavo::banners
