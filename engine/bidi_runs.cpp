/*
 * Gets an embedding level for each character from FriBidi, joins neighbours of equal level into
 * runs and puts the runs in the order they are seen. Only whole runs move: the text inside a
 * right-to-left run stays in logical order, and the caller learns of its direction from the flag,
 * set for odd levels.
 */
#include "engine/bidi_runs.h"

#include <fribidi.h>

#include <algorithm>

namespace punctavo {
namespace {

struct LevelRun {
    std::size_t start, end;
    FriBidiLevel level;
};

}  // namespace

// Rule L2: from the highest level down to the lowest odd one, every sequence
// of runs at that level or above is reversed.
std::vector<BidiRun> visualRuns(std::u32string_view text) {
    if (text.empty()) return {};
    // Below the Hebrew block every character is left to right or neutral.
    if (std::all_of(text.begin(), text.end(), [](char32_t c) { return c < 0x0590; })) return {{0, text.size(), false}};
    const auto length = static_cast<FriBidiStrIndex>(text.size());
    const auto* chars = reinterpret_cast<const FriBidiChar*>(text.data());
    std::vector<FriBidiCharType> types(text.size());
    std::vector<FriBidiBracketType> brackets(text.size());
    std::vector<FriBidiLevel> levels(text.size());
    fribidi_get_bidi_types(chars, length, types.data());
    fribidi_get_bracket_types(chars, length, types.data(), brackets.data());
    // Leaves the paragraph's direction to be found from the text itself.
    FriBidiParType direction = FRIBIDI_PAR_ON;
    // 0 means that FriBidi failed; the text is then treated as a single left-to-right run.
    if (fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), length, &direction, levels.data()) == 0)
        return {{0, text.size(), false}};

    std::vector<LevelRun> runs;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (runs.empty() || runs.back().level != levels[i]) runs.push_back({i, i, levels[i]});
        runs.back().end = i + 1;
    }
    // Starts above every level, so that without an odd level the loop below does nothing and the
    // runs stay as they are.
    int highest = 0, lowestOdd = FRIBIDI_BIDI_MAX_EXPLICIT_LEVEL + 2;
    for (const LevelRun& run : runs) {
        highest = std::max<int>(highest, run.level);
        if (run.level % 2 == 1) lowestOdd = std::min<int>(lowestOdd, run.level);
    }
    // Runs A to E with levels 0 1 2 1 0: level 2 reverses C alone, level 1 reverses B C D, which
    // gives A D C B E.
    for (int level = highest; level >= lowestOdd; --level) {
        for (auto first = runs.begin(); first != runs.end();) {
            const auto below = [level](const LevelRun& run) { return run.level < level; };
            // When no run at this level is left, first and last are both the end; the reversal is
            // empty and the loop stops.
            first = std::find_if_not(first, runs.end(), below);
            const auto last = std::find_if(first, runs.end(), below);
            std::reverse(first, last);
            first = last;
        }
    }
    std::vector<BidiRun> visual;
    for (const LevelRun& run : runs) visual.push_back({run.start, run.end, run.level % 2 == 1});
    return visual;
}

}  // namespace punctavo
