#include "engine/banner/visual_line.h"

#include <fribidi.h>
#include <unigbrk.h>

#include <algorithm>
#include <iterator>

namespace punctavo {
namespace {

constexpr char32_t kTab = U'\t';
constexpr std::u32string_view kTabStop = U"        ";  // eight spaces

// The control characters other than the tab.
bool leftOut(char32_t c) { return isControl(c) && c != kTab; }

struct Run {
    std::size_t start, end;  // in the text
    FriBidiLevel level;
};

// The text's runs of one embedding level, in visual order (rule L2: from the
// highest level down to the lowest odd one, every sequence of runs at that
// level or above is reversed).
std::vector<Run> visualRuns(std::u32string_view text) {
    const auto length = static_cast<FriBidiStrIndex>(text.size());
    const auto* chars = reinterpret_cast<const FriBidiChar*>(text.data());
    std::vector<FriBidiCharType> types(text.size());
    std::vector<FriBidiBracketType> brackets(text.size());
    std::vector<FriBidiLevel> levels(text.size());
    fribidi_get_bidi_types(chars, length, types.data());
    fribidi_get_bracket_types(chars, length, types.data(), brackets.data());
    FriBidiParType direction = FRIBIDI_PAR_ON;
    if (fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), length, &direction, levels.data()) == 0)
        return {{0, text.size(), 0}};

    std::vector<Run> runs;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (runs.empty() || runs.back().level != levels[i]) runs.push_back({i, i, levels[i]});
        runs.back().end = i + 1;
    }
    int highest = 0, lowestOdd = FRIBIDI_BIDI_MAX_EXPLICIT_LEVEL + 2;
    for (const Run& run : runs) {
        highest = std::max<int>(highest, run.level);
        if (run.level % 2 == 1) lowestOdd = std::min<int>(lowestOdd, run.level);
    }
    for (int level = highest; level >= lowestOdd; --level) {
        for (auto first = runs.begin(); first != runs.end();) {
            const auto below = [level](const Run& run) { return run.level < level; };
            first = std::find_if_not(first, runs.end(), below);
            const auto last = std::find_if(first, runs.end(), below);
            std::reverse(first, last);
            first = last;
        }
    }
    return runs;
}

// The text's user-perceived characters, in visual order.
std::vector<std::u32string> graphemes(const std::u32string& text, bool rightToLeft) {
    std::vector<char> breaks(text.size());
    u32_grapheme_breaks(reinterpret_cast<const std::uint32_t*>(text.data()), text.size(), breaks.data());
    std::vector<std::u32string> clusters;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (i == 0 || breaks[i]) clusters.emplace_back();
        clusters.back() += text[i];
    }
    if (rightToLeft) std::reverse(clusters.begin(), clusters.end());
    return clusters;
}

}  // namespace

std::vector<LinePiece> visualPieces(const DrawingFont& font, std::u32string_view line, std::int32_t spacing) {
    std::vector<LinePiece> pieces;
    const std::int32_t tabWidth = font.lineAdvance(kTabStop);
    std::int32_t pen = 0;
    for (std::size_t start = 0; start <= line.size();) {
        const std::size_t tab = std::min(line.find(kTab, start), line.size());
        std::u32string segment;
        std::copy_if(line.begin() + start, line.begin() + tab, std::back_inserter(segment),
                     [](char32_t c) { return !leftOut(c); });
        for (const Run& run : segment.empty() ? std::vector<Run>{} : visualRuns(segment)) {
            const std::u32string text = segment.substr(run.start, run.end - run.start);
            for (std::u32string& piece : spacing == 0 ? std::vector{text} : graphemes(text, run.level % 2 == 1)) {
                pieces.push_back({std::move(piece), pen});
                pen += font.lineAdvance(pieces.back().text) + spacing;
            }
        }
        if (tab < line.size() && tabWidth > 0) pen = (pen / tabWidth + 1) * tabWidth;
        start = tab + 1;
    }
    return pieces;
}

}  // namespace punctavo
