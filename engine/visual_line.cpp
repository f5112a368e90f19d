/*
 * Splits a line at its tabs into pieces of drawable text, each with the pen position where it
 * starts, and measures the line from its last piece.
 */
#include "engine/visual_line.h"

#include <algorithm>
#include <iterator>

namespace punctavo {
namespace {

constexpr char32_t kTab = U'\t';
constexpr std::u32string_view kTabStop = U"        ";  // eight spaces

// The control characters (Unicode category Cc) other than the tab.
bool leftOut(char32_t c) { return (c < 0x20 && c != kTab) || (c >= 0x7F && c < 0xA0); }

}  // namespace

std::vector<LinePiece> visualPieces(const DrawingFont& font, std::u32string_view line) {
    std::vector<LinePiece> pieces;
    const std::int32_t tabWidth = font.lineAdvance(kTabStop);
    std::int32_t pen = 0;
    for (std::size_t start = 0; start <= line.size();) {
        const std::size_t tab = std::min(line.find(kTab, start), line.size());
        std::u32string segment;
        std::copy_if(line.begin() + start, line.begin() + tab, std::back_inserter(segment),
                     [](char32_t c) { return !leftOut(c); });
        // Adjacent tabs or only control characters leave no piece, yet a tab still moves the pen.
        if (!segment.empty()) {
            pieces.push_back({segment, pen});
            pen += font.lineAdvance(pieces.back().text);
        }
        // With tabWidth 32, a pen at 70 or at 64 goes to 96; a zero width would divide by zero.
        if (tab < line.size() && tabWidth > 0) pen = (pen / tabWidth + 1) * tabWidth;
        start = tab + 1;
    }
    return pieces;
}

std::int32_t piecesAdvance(const DrawingFont& font, const std::vector<LinePiece>& pieces) {
    // Tabs after the last piece add nothing to the advance.
    return pieces.empty() ? 0 : pieces.back().pen + font.lineAdvance(pieces.back().text);
}

}  // namespace punctavo
