/*
 * Cuts a line at its tabs, drops the other control characters from each segment and asks
 * visualRuns for the segment's runs from left to right. One pen position runs through all
 * segments, moved on by each piece's advance and by each tab. An empty line gives no pieces.
 */
#include "engine/banner/visual_line.h"

#include <unigbrk.h>

#include <algorithm>
#include <iterator>

#include "engine/bidi_runs.h"

namespace punctavo {
namespace {

constexpr char32_t kTab = U'\t';
constexpr std::u32string_view kTabStop = U"        ";  // eight spaces

// The control characters other than the tab.
bool leftOut(char32_t c) { return isControl(c) && c != kTab; }

// The text's user-perceived characters, in visual order.
std::vector<std::u32string> graphemes(const std::u32string& text, bool rightToLeft) {
    std::vector<char> breaks(text.size());
    u32_grapheme_breaks(reinterpret_cast<const std::uint32_t*>(text.data()), text.size(), breaks.data());
    std::vector<std::u32string> clusters;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (i == 0 || breaks[i]) clusters.emplace_back();
        clusters.back() += text[i];
    }
    // Whole clusters change places while the characters inside each keep their order, so a
    // combining mark stays behind its base.
    if (rightToLeft) std::reverse(clusters.begin(), clusters.end());
    return clusters;
}

}  // namespace

std::vector<LinePiece> visualPieces(const DrawingFont& font, std::u32string_view line, std::int32_t spacing) {
    std::vector<LinePiece> pieces;
    const std::int32_t tabWidth = font.lineAdvance(kTabStop);
    std::int32_t pen = 0;
    for (std::size_t start = 0; start <= line.size();) {
        // Without a further tab this is the line's end, and start then becomes size + 1, which
        // ends the loop.
        const std::size_t tab = std::min(line.find(kTab, start), line.size());
        std::u32string segment;
        std::copy_if(line.begin() + start, line.begin() + tab, std::back_inserter(segment),
                     [](char32_t c) { return !leftOut(c); });
        for (const BidiRun& run : visualRuns(segment)) {
            const std::u32string text = segment.substr(run.start, run.end - run.start);
            for (std::u32string& piece : spacing == 0 ? std::vector{text} : graphemes(text, run.rightToLeft)) {
                pieces.push_back({std::move(piece), pen});
                // The text has been moved into pieces, so its advance is measured there.
                pen += font.lineAdvance(pieces.back().text) + spacing;
            }
        }
        // A pen already on a stop moves to the next one: with a tab width of 64, both 64 and 70 go
        // to 128. A font whose spaces have no advance would divide by zero, so there the tab moves
        // nothing.
        if (tab < line.size() && tabWidth > 0) pen = (pen / tabWidth + 1) * tabWidth;
        start = tab + 1;
    }
    return pieces;
}

}  // namespace punctavo
