#include "engine/figlet/fig_vertical.h"

#include <algorithm>

#include "engine/figlet/fig_smush.h"

namespace punctavo::figlet {
namespace {

using Rows = std::vector<std::u32string>;

constexpr char32_t blank = U' ';
constexpr int verticalLineRule = 16;

char32_t at(const std::u32string& row, std::size_t column) { return column < row.size() ? row[column] : blank; }

std::size_t widest(const Rows& rows, std::size_t from) {
    std::size_t width = 0;
    for (std::size_t i = from; i < rows.size(); ++i) width = std::max(width, rows[i].size());
    return width;
}

// How many rows `below` moves up into the art's last rows until they touch.
int fitted(const Rows& art, const Rows& below, int most) {
    const std::size_t top = art.size() - most;
    const std::size_t width = std::max(widest(art, top), widest(below, 0));
    int overlap = most;
    for (std::size_t column = 0; column < width && overlap > 0; ++column) {
        int gapAbove = 0, gapBelow = 0;
        while (gapAbove < most && at(art[art.size() - 1 - gapAbove], column) == blank) ++gapAbove;
        while (gapBelow < most && at(below[gapBelow], column) == blank) ++gapBelow;
        overlap = std::min(overlap, gapAbove + gapBelow);
    }
    return overlap;
}

// Whether `below`, moved up `overlap` rows to touch and one row further,
// smushes into the art there.
bool smushes(const Rows& art, const Rows& below, int overlap, int rules) {
    for (int i = 0; i < overlap; ++i) {
        const std::u32string& upper = art[art.size() - overlap + i];
        const std::u32string& lower = below[i];
        for (std::size_t column = 0; column < std::max(upper.size(), lower.size()); ++column) {
            const char32_t a = at(upper, column), b = at(lower, column);
            if (a != blank && b != blank && smushVertically(a, b, rules) == 0) return false;
        }
    }
    return true;
}

// Whether `below`, moved up `overlap` rows, past touching, has met or passed
// only vertical bars with vertical bars: vertical line supersmushing.
bool supersmushes(const Rows& art, const Rows& below, int overlap) {
    const std::size_t top = art.size() - overlap;
    const std::size_t width = std::max(widest(art, top), widest(below, 0));
    for (std::size_t column = 0; column < width; ++column) {
        // From the region's bottom up: the art seen so far is what the lower
        // line's sub-character at this row has met.
        bool artInk = false, artAllBars = true;
        for (std::size_t row = art.size(); row-- > top;) {
            const char32_t a = at(art[row], column), b = at(below[row - top], column);
            if (a != blank) {
                artInk = true;
                artAllBars = artAllBars && a == U'|';
            }
            if (b != blank && artInk && (b != U'|' || !artAllBars)) return false;
        }
    }
    return true;
}

void stack(Rows& art, Rows below, int overlap, int rules) {
    for (int i = 0; i < overlap; ++i) {
        std::u32string& upper = art[art.size() - overlap + i];
        const std::u32string& lower = below[i];
        upper.resize(std::max(upper.size(), lower.size()), blank);
        for (std::size_t column = 0; column < lower.size(); ++column) {
            const char32_t joined = smushVertically(upper[column], lower[column], rules);
            if (joined != 0) upper[column] = joined;
        }
    }
    art.insert(art.end(), std::make_move_iterator(below.begin() + overlap), std::make_move_iterator(below.end()));
}

}  // namespace

Rows stackLines(std::vector<Rows> lines, VerticalLayout layout, int rules) {
    Rows art;
    for (Rows& below : lines) {
        const int most = int(std::min(art.size(), below.size()));
        int overlap = layout == VerticalLayout::Full ? 0 : fitted(art, below, most);
        if (layout == VerticalLayout::Smushed && overlap < most && smushes(art, below, overlap + 1, rules)) {
            ++overlap;
            if (rules & verticalLineRule)
                while (overlap < most && supersmushes(art, below, overlap + 1)) ++overlap;
        }
        stack(art, std::move(below), overlap, rules);
    }
    return art;
}

}  // namespace punctavo::figlet
