#include "engine/banner/fig_art.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <utility>

#include "engine/banner/art_too_large.h"
#include "engine/cp936.h"

namespace punctavo::banners {
namespace {

// A row shorter than the longest ends in cells of this symbol.
constexpr char32_t kNothing = 0;
// 16 million cells, a 128 MB canvas: far beyond any banner a terminal shows.
constexpr std::size_t kMostCells = std::size_t{1} << 24;
// What a space shows as ink in the negative.
constexpr char32_t kFullBlock = U'\u2588';

// Sub-characters that are each other's mirror, left to right and top to bottom.
constexpr std::pair<char32_t, char32_t> kMirroredLeftRight[] = {
    {U'/', U'\\'}, {U'(', U')'}, {U'<', U'>'}, {U'[', U']'}, {U'{', U'}'}, {U'b', U'd'}, {U'p', U'q'}};
constexpr std::pair<char32_t, char32_t> kMirroredTopBottom[] = {
    {U'/', U'\\'}, {U'^', U'v'}, {U'_', U'\u203E'}, {U'\'', U','}, {U'b', U'p'}, {U'd', U'q'}, {U'M', U'W'}};

template <std::size_t N>
char32_t mirrorOf(char32_t c, const std::pair<char32_t, char32_t> (&pairs)[N]) {
    for (const auto& [one, other] : pairs) {
        if (c == one) return other;
        if (c == other) return one;
    }
    return c;
}

// The canvas's symbols: the space first (no ink), then each sub-character as it is first met.
class SymbolsOf {
public:
    SymbolsOf() {
        ascii_.fill(kUnseen);
        index(U' ');
    }
    std::uint32_t index(char32_t c) {
        // Most sub-characters are ASCII: looked up at once, each cell asks.
        if (c < ascii_.size()) {
            if (ascii_[c] == kUnseen) ascii_[c] = add(c);
            return ascii_[c];
        }
        const auto [at, added] = indices_.try_emplace(c, 0);
        if (added) at->second = add(c);
        return at->second;
    }
    // The table, each symbol's mirrors and negative among its symbols too.
    std::shared_ptr<const SymbolTable> table() {
        auto table = std::make_shared<SymbolTable>();
        for (std::size_t i = 0; i < chars_.size(); ++i) {
            const char32_t c = chars_[i];
            table->flipped.push_back(index(mirrorOf(c, kMirroredLeftRight)));
            table->flopped.push_back(index(mirrorOf(c, kMirroredTopBottom)));
            table->inverted.push_back(c == U' ' ? index(kFullBlock) : 0);
        }
        for (const char32_t c : chars_) table->texts.push_back(c == kNothing ? Text() : encodeUtf8(std::u32string(1, c)));
        return table;
    }

private:
    static constexpr std::uint32_t kUnseen = UINT32_MAX;

    std::uint32_t add(char32_t c) {
        chars_.push_back(c);
        return static_cast<std::uint32_t>(chars_.size() - 1);
    }

    std::array<std::uint32_t, 128> ascii_;
    std::map<char32_t, std::uint32_t> indices_;  // the others
    std::vector<char32_t> chars_;
};

std::size_t longest(const std::vector<std::u32string>& rows) {
    std::size_t width = 0;
    for (const auto& row : rows) width = std::max(width, row.size());
    return width;
}

}  // namespace

Canvas figletCanvas(const std::vector<std::u32string>& rows, const FilterSettings& filters) {
    const char32_t padding = filters.flip || filters.invert || filters.border ? U' ' : kNothing;
    SymbolsOf symbols;
    Canvas canvas;
    canvas.width = canvas.blockWidth = static_cast<std::int32_t>(longest(rows));
    canvas.height = canvas.blockHeight = static_cast<std::int32_t>(rows.size());
    if (canvas.height > 0 && static_cast<std::size_t>(canvas.width) > kMostCells / rows.size())
        throw ArtTooLarge("the text is too large to draw");
    canvas.cells.reserve(canvas.size());
    for (const auto& row : rows) {
        for (const char32_t c : row) canvas.cells.push_back({symbols.index(c), c != U' '});
        const Cell pad{symbols.index(padding), false};
        canvas.cells.insert(canvas.cells.end(), static_cast<std::size_t>(canvas.width) - row.size(), pad);
    }
    canvas.symbols = symbols.table();
    return canvas;
}

FigletPrinter::FigletPrinter(std::shared_ptr<const figlet::FigFont> font, figlet::FigLayoutSettings layout,
                             FilterSettings filters, ArtWriter& writer)
    : font_(std::move(font)), layout_(layout), filters_(std::move(filters)), writer_(writer) {}

void FigletPrinter::print(std::u32string_view text) {
    addPart(text, false);
    finish();
}

void FigletPrinter::addPart(std::u32string_view part, bool endsLine) {
    for (auto end = part.find_first_of(U"\r\n"); end != std::u32string_view::npos; end = part.find_first_of(U"\r\n")) {
        open_ += part.substr(0, end);
        endLine();
        const bool crLf = part[end] == U'\r' && end + 1 < part.size() && part[end + 1] == U'\n';
        part.remove_prefix(end + (crLf ? 2 : 1));
    }
    open_ += part;
    if (endsLine) endLine();
}

void FigletPrinter::endLine() {
    open_ += U'\n';
    if (layout_.paragraph) return;
    // The line with its end: an empty line is a line of blank rows.
    printRows(open_);
    open_.clear();
}

void FigletPrinter::finish() {
    if (!open_.empty()) printRows(open_);
    open_.clear();
}

void FigletPrinter::printRows(std::u32string_view text) {
    const std::vector<std::u32string> rows = figlet::layOut(*font_, text, layout_);
    if (rows.empty()) return;
    Canvas canvas = figletCanvas(rows, filters_);
    applyFilters(canvas, filters_);
    writeCanvas(canvas, 0, writer_);
}

}  // namespace punctavo::banners
