#include "engine/figlet/fig_layout.h"

#include <algorithm>
#include <climits>
#include <cstdint>

#include "engine/figlet/fig_smush.h"
#include "engine/figlet/fig_vertical.h"

namespace punctavo::figlet {
namespace {

using Rows = std::vector<std::u32string>;

constexpr char32_t blank = U' ';

// How characters move together, from the settings and the font.
struct Joining {
    bool moves = false;    // fitting or smushing
    bool smushes = false;  // one column further where the rules allow
    int rules = 0;         // the horizontal smushing rules; none: universal
};

Joining joiningOf(const FigFont& font, HorizontalLayout layout) {
    const int bits = font.layout();
    const int rules = bits & layout_bits::horizontalRules;
    switch (layout) {
    case HorizontalLayout::Full: return {};
    case HorizontalLayout::Fitted: return {true, false, 0};
    case HorizontalLayout::Smushed: return {true, true, rules};
    case HorizontalLayout::Overlapped: return {true, true, 0};
    case HorizontalLayout::Font: break;
    }
    if (bits & layout_bits::horizontalSmushing) return {true, true, rules};
    return {(bits & layout_bits::horizontalFitting) != 0, false, 0};
}

// One output line of FIGcharacters in the making, and the printed lines,
// with figlet's rules for where a line breaks.
class LineComposer {
public:
    LineComposer(const FigFont& font, const FigLayoutSettings& settings)
        : font_(font), joining_(joiningOf(font, settings.horizontal)),
          rightToLeft_(settings.printDirection.value_or(font.printDirection) == 1),
          outputWidth_(settings.width),
          limit_(settings.width > 0 ? settings.width - 1 : INT_MAX),
          characterLimit_(settings.width > 0 ? std::size_t(settings.width) * 4 + 100 : SIZE_MAX),
          align_(settings.align != FigAlign::Auto ? settings.align : rightToLeft_ ? FigAlign::Right : FigAlign::Left),
          noGlyph_(font.height) {
        clearLine();
    }

    void compose(std::u32string_view text, bool paragraph) {
        bool lastWasLineEnd = false;
        for (std::size_t i = 0; i < text.size(); ++i) {
            char32_t c = asTyped(text[i]);
            // In paragraph mode a line feed inside a paragraph is a space.
            if (text[i] == U'\n' && paragraph && !lastWasLineEnd && (i + 1 == text.size() || !isSpace(text[i + 1]))) c = blank;
            lastWasLineEnd = c == U'\n';
            if (!isIgnored(c)) take(c);
        }
        if (length_ != 0) printLine();
    }

    std::vector<Rows> takeLines() { return std::move(lines_); }

private:
    // figlet reads a tab as a space and the other white space as a line end.
    static bool isSpace(char32_t c) { return c == U' ' || (c >= U'\t' && c <= U'\r'); }
    static char32_t asTyped(char32_t c) { return c == U'\t' ? blank : c != blank && isSpace(c) ? U'\n' : c; }
    // figlet passes over the other control characters of ASCII.
    static bool isIgnored(char32_t c) { return (c < U' ' && c != U'\n') || c == 0x7F; }

    // Where a break may fall: figlet's word-break states.
    enum class Break { LineStart, Word, SpaceAfterWord, WordAfterSpace, Wrapped };

    void take(char32_t c) {
        if (break_ == Break::Wrapped) {
            if (c == blank) return;
            break_ = Break::LineStart;
            if (c == U'\n') return;
        }
        if (c == U'\n') {
            printLine();
            break_ = Break::LineStart;
            return;
        }
        while (!addCharacter(c)) {
            if (length_ == 0) {
                printAlone(c);
                break_ = Break::Wrapped;
                return;
            }
            // A space that does not fit ends the line, its spaces dropped; a
            // character that does not fit moves to the next line with the rest
            // of its word.
            if (c == blank) {
                if (break_ == Break::SpaceAfterWord) splitLine();
                else printLine();
                break_ = Break::Wrapped;
                return;
            }
            if (pastASpace()) splitLine();
            else printLine();
            break_ = break_ == Break::WordAfterSpace ? Break::Word : Break::LineStart;
        }
        if (c != blank) break_ = pastASpace() ? Break::WordAfterSpace : Break::Word;
        else if (break_ != Break::LineStart) break_ = Break::SpaceAfterWord;
    }

    bool pastASpace() const { return break_ == Break::SpaceAfterWord || break_ == Break::WordAfterSpace; }

    const Rows& glyphOf(char32_t c) {
        const Rows* glyph = font_.glyphOf(c);
        return glyph ? *glyph : noGlyph_;
    }

    static int width(const Rows& glyph) { return glyph.empty() ? 0 : int(glyph[0].size()); }

    // How many columns the glyph moves left into the line, as figlet counts them.
    int overlap(const Rows& glyph, int glyphWidth, const HorizontalJoin& join) const {
        int amount = glyphWidth;
        for (int row = 0; row < font_.height; ++row) {
            const std::u32string& line = rows_[row];
            const std::u32string& own = glyph[row];
            int leftEdge, rightEdge, leftLength;
            char32_t leftInk, rightInk;
            if (!rightToLeft_) {
                leftLength = length_;
                leftEdge = std::max(lastInk_[row], 0);
                leftInk = leftEdge < int(line.size()) ? line[leftEdge] : 0;
                const std::size_t first = own.find_first_not_of(blank);
                rightEdge = first == std::u32string::npos ? int(own.size()) : int(first);
                rightInk = first == std::u32string::npos ? 0 : own[first];
            } else {
                // The line's rows are kept reversed: lastInk_ is its first ink on the left.
                leftLength = glyphWidth;
                const std::size_t last = own.find_last_not_of(blank);
                leftEdge = last == std::u32string::npos ? 0 : int(last);
                leftInk = own.empty() ? 0 : own[leftEdge];
                rightEdge = lastInk_[row] < 0 ? int(line.size()) : int(line.size()) - 1 - lastInk_[row];
                rightInk = lastInk_[row] < 0 ? 0 : line[lastInk_[row]];
            }
            int rowAmount = rightEdge + leftLength - 1 - leftEdge;
            if (leftInk == 0 || leftInk == blank) ++rowAmount;
            else if (rightInk != 0 && joinOf(leftInk, rightInk, join) != 0) ++rowAmount;
            amount = std::min(amount, rowAmount);
        }
        return amount;
    }

    char32_t joinOf(char32_t left, char32_t right, const HorizontalJoin& join) const {
        if (left == blank) return right;
        if (right == blank) return left;
        // A character narrower than two columns, or fitting alone, never smushes.
        if (!joining_.smushes || previousWidth_ < 2 || currentWidth_ < 2) return 0;
        return smushHorizontally(left, right, join);
    }

    bool addCharacter(char32_t c) {
        const Rows& glyph = glyphOf(c);
        previousWidth_ = currentWidth_;
        currentWidth_ = width(glyph);
        const HorizontalJoin join{joining_.rules, font_.hardblank, rightToLeft_};
        const int amount = joining_.moves ? overlap(glyph, currentWidth_, join) : 0;
        if (std::int64_t(length_) + currentWidth_ - amount > limit_ || characters_.size() + 1 > characterLimit_) return false;
        for (int row = 0; row < font_.height; ++row) {
            std::u32string& line = rows_[row];
            const std::u32string& own = glyph[row];
            const int start = rightToLeft_ ? int(line.size()) - amount : length_ - amount;
            for (int k = 0; k < amount; ++k) {
                const int at = start + k;
                if (at < 0 || at >= int(line.size())) continue;  // no line there: the glyph's blank edge goes
                if (!rightToLeft_) {
                    if (k < int(own.size())) line[at] = keep(line[at], joinOf(line[at], own[k], join));
                } else {
                    const int column = currentWidth_ - 1 - k;  // the glyph's column over line column `at`
                    if (column >= 0 && column < int(own.size())) line[at] = keep(line[at], joinOf(own[column], line[at], join));
                }
            }
            if (!rightToLeft_) line.append(own, std::min<std::size_t>(amount, own.size()));
            else
                for (int column = std::min<int>(currentWidth_ - amount, int(own.size())) - 1; column >= 0; --column) line += own[column];
            updateLastInk(row, std::max(start, 0));
        }
        length_ = int(rows_[0].size());
        characters_ += c;
        return true;
    }

    // Where no rule joins two sub-characters that meet, the line's stays.
    static char32_t keep(char32_t lines, char32_t joined) { return joined != 0 ? joined : lines; }

    void updateLastInk(int row, int from) {
        const std::u32string& line = rows_[row];
        for (int at = int(line.size()) - 1; at >= from; --at)
            if (line[at] != blank) {
                lastInk_[row] = at;
                return;
            }
    }

    // A character too wide for an empty line goes out alone, cut to the width
    // (from its right in right-to-left print); the line stays as it was.
    void printAlone(char32_t c) {
        Rows printed;
        for (const std::u32string& row : glyphOf(c)) {
            const bool cut = outputWidth_ > 1 && rightToLeft_ && int(row.size()) > limit_;
            printed.push_back(shown(cut ? row.substr(row.size() - limit_) : row));
        }
        lines_.push_back(std::move(printed));
    }

    // Breaks the line at its last space: what stands before the spaces is
    // printed, the word after them begins the next line.
    void splitLine() {
        const std::u32string characters = std::move(characters_);
        const std::size_t lastSpace = characters.rfind(blank);
        const std::size_t beforeSpaces = lastSpace == std::u32string::npos ? lastSpace : characters.find_last_not_of(blank, lastSpace);
        const std::size_t firstLength = beforeSpaces == std::u32string::npos ? 0 : beforeSpaces + 1;
        clearLine();
        for (std::size_t i = 0; i < firstLength; ++i) addCharacter(characters[i]);
        printLine();
        if (lastSpace != std::u32string::npos)
            for (std::size_t i = lastSpace + 1; i < characters.size(); ++i) addCharacter(characters[i]);
    }

    void printLine() {
        Rows printed;
        for (std::u32string& row : rows_) {
            if (rightToLeft_) std::reverse(row.begin(), row.end());
            printed.push_back(shown(row));
        }
        lines_.push_back(std::move(printed));
        clearLine();
    }

    void clearLine() {
        rows_.assign(font_.height, {});
        lastInk_.assign(font_.height, -1);
        length_ = 0;
        characters_.clear();
    }

    // A row as figlet prints it: hardblanks as spaces, cut to the width, aligned.
    std::u32string shown(std::u32string row) const {
        std::replace(row.begin(), row.end(), font_.hardblank, blank);
        if (outputWidth_ > 1 && int(row.size()) > limit_) row.resize(limit_);
        if (outputWidth_ <= 0) return row;
        const int room = limit_ - int(row.size());
        const int pad = align_ == FigAlign::Center ? (room + 1) / 2 : align_ == FigAlign::Right ? room : 0;
        return pad > 0 ? std::u32string(pad, blank) + row : row;
    }

    const FigFont& font_;
    const Joining joining_;
    const bool rightToLeft_;
    const int outputWidth_, limit_;
    const std::size_t characterLimit_;
    const FigAlign align_;
    const Rows noGlyph_;  // drawn for a character the font lacks, without a character 0

    Rows rows_;                // the line in the making; kept reversed in right-to-left print
    std::vector<int> lastInk_; // each row's last non-blank column, -1 for none
    int length_ = 0;           // the line's width, as its first row's
    std::u32string characters_;
    int previousWidth_ = 0, currentWidth_ = 0;
    Break break_ = Break::LineStart;
    std::vector<Rows> lines_;
};

}  // namespace

std::vector<std::u32string> layOut(const FigFont& font, std::u32string_view text, const FigLayoutSettings& settings) {
    LineComposer composer(font, settings);
    composer.compose(text, settings.paragraph);
    return stackLines(composer.takeLines(), settings.vertical, (font.layout() & layout_bits::verticalRules) >> 8);
}

}  // namespace punctavo::figlet
