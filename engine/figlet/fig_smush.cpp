/*
 * Decides for a single cell what two overlapping sub-characters become, with 0 meaning that they
 * cannot share it. On both axes a blank yields first, a rule set of 0 means universal smushing,
 * and otherwise the shared rules are tried before the axis's own. The first rule that matches
 * wins, so the order of the tests is part of the result.
 */
#include "engine/figlet/fig_smush.h"

#include <string_view>

#include "engine/figlet/fig_font.h"

namespace punctavo::figlet {
namespace {

// The rules' bits, horizontal (the vertical ones shifted down to these).
constexpr int equal = 1, underscore = 2, hierarchy = 4, oppositePair = 8, bigX = 16;

constexpr std::u32string_view underscoreGivesWayTo = U"|/\\[]{}()<>";

bool among(std::u32string_view set, char32_t c) { return set.find(c) != std::u32string_view::npos; }

// Hierarchy classes, later ones stronger; 0 for a sub-character of none.
int hierarchyClass(char32_t c) {
    constexpr std::u32string_view classes[] = {U"|", U"/\\", U"[]", U"{}", U"()", U"<>"};
    for (int i = 0; i < 6; ++i)
        if (among(classes[i], c)) return i + 1;
    return 0;
}

// The rules both axes share: equal character, underscore, hierarchy.
char32_t sharedRules(char32_t a, char32_t b, int rules) {
    if ((rules & equal) && a == b) return a;
    if (rules & underscore) {
        if (a == U'_' && among(underscoreGivesWayTo, b)) return b;
        if (b == U'_' && among(underscoreGivesWayTo, a)) return a;
    }
    if (rules & hierarchy) {
        // Two characters of one class are left to the later rules: [ and ] are both class 3, so
        // this rule does not join them, while | (1) against / (2) gives /.
        const int classA = hierarchyClass(a), classB = hierarchyClass(b);
        if (classA && classB && classA != classB) return classA > classB ? a : b;
    }
    return 0;
}

}  // namespace

char32_t smushHorizontally(char32_t left, char32_t right, const HorizontalJoin& join) {
    if (left == U' ') return right;
    if (right == U' ') return left;
    const char32_t hardblank = join.hardblank;
    if (join.rules == 0) {
        // Universal: a visible sub-character wins over a hardblank, else the later one.
        if (left == hardblank) return right;
        if (right == hardblank) return left;
        return join.laterIsLeft ? left : right;
    }
    // Settled before the shared rules, so the equal character rule alone never joins two
    // hardblanks; a hardblank against a visible character gives 0 here whatever bits are set.
    if (left == hardblank || right == hardblank)
        return (join.rules & layout_bits::hardblankRule) && left == right ? left : 0;
    if (const char32_t shared = sharedRules(left, right, join.rules)) return shared;
    if (join.rules & oppositePair) {
        const char32_t pair[] = {left, right};
        for (const std::u32string_view opposite : {U"[]", U"][", U"{}", U"}{", U"()", U")("})
            if (opposite == std::u32string_view(pair, 2)) return U'|';
    }
    if (join.rules & bigX) {
        if (left == U'/' && right == U'\\') return U'|';
        if (left == U'\\' && right == U'/') return U'Y';
        if (left == U'>' && right == U'<') return U'X';
    }
    return 0;
}

char32_t smushVertically(char32_t above, char32_t below, int rules) {
    if (above == U' ') return below;
    if (below == U' ') return above;
    if (rules == 0) return below;
    if (const char32_t shared = sharedRules(above, below, rules)) return shared;
    constexpr int horizontalLine = 8, verticalLine = 16;
    if ((rules & horizontalLine) && ((above == U'-' && below == U'_') || (above == U'_' && below == U'-'))) return U'=';
    // Two bars get this far only when the equal character rule is off, as it would already have
    // returned the same bar.
    if ((rules & verticalLine) && above == U'|' && below == U'|') return U'|';
    return 0;
}

}  // namespace punctavo::figlet
