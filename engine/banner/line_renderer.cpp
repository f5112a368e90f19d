/*
 * Turns a line of text into a grid of ink pixels, or just measures it. placedPieces() splits the
 * line into pieces, sets each along the possibly turned baseline and finds a canvas that holds
 * their ink; render() draws them there, then crops to the pixels that came out black. inkWidth()
 * uses the same placement but avoids drawing where the font knows its exact bounds. Both therefore
 * throw ArtTooLarge for a line whose canvas would be too big.
 */
#include "engine/banner/line_renderer.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>
#include <numbers>
#include <stdexcept>
#include <string>

#include "engine/banner/art_too_large.h"
#include "engine/cp936.h"
#include "engine/draw_surface.h"
#include "engine/banner/visual_line.h"

namespace punctavo::banners {
namespace {

// 64 million pixels: a 256 MB canvas, far beyond any banner a terminal shows.
constexpr std::int64_t kMostPixels = 64 * 1024 * 1024;

// Every pixel of `surface` that reads exactly black, as one rectangle.
PixelRect inkBounds(const DrawSurface& surface) {
    // The starting values lose to any real pixel, and a right edge still at -1 means no ink was
    // found.
    std::int32_t left = std::numeric_limits<std::int32_t>::max(), top = left;
    std::int32_t right = -1, bottom = -1;
    const Colour* pixels = surface.pixels();
    for (std::int32_t y = 0; y < surface.height(); ++y) {
        // A row's ink runs from its first black pixel to its last: the middle is not read.
        const Colour* row = pixels + static_cast<std::size_t>(y) * surface.width();
        const Colour* end = row + surface.width();
        const Colour* first = std::find(row, end, kBlack);
        if (first == end) continue;
        // The reverse search stops at `first` at the latest, and base() points one past the pixel
        // found, hence the - 1 below. Black at 2 and 5 gives left 2, right 5 and a width of 4.
        const Colour* last = std::find(std::make_reverse_iterator(end), std::make_reverse_iterator(first), kBlack).base();
        left = std::min(left, static_cast<std::int32_t>(first - row));
        right = std::max(right, static_cast<std::int32_t>(last - 1 - row));
        top = std::min(top, y);
        bottom = y;
    }
    if (right < 0) return {};
    return {left, top, right - left + 1, bottom - top + 1};
}

}  // namespace

// Keeps the height and `top`, so the cut grid still sits at the same level; a width at or beyond
// the grid's returns it whole.
PixelGrid leftColumns(const PixelGrid& grid, std::int32_t width) {
    if (width >= grid.width) return grid;
    PixelGrid left{width, grid.height, {}, grid.top};
    left.ink.reserve(static_cast<std::size_t>(width) * static_cast<std::size_t>(grid.height));
    for (std::int32_t y = 0; y < grid.height; ++y)
        for (std::int32_t x = 0; x < width; ++x) left.ink.push_back(grid.at(x, y));
    return left;
}

LineRenderer::LineRenderer(std::shared_ptr<const DrawingFont> font, std::int32_t escapement, std::int32_t spacing)
    : font_(std::move(font)), escapement_(escapement), spacing_(spacing) {}

std::vector<LineRenderer::PlacedPiece> LineRenderer::placedPieces(std::u32string_view line,
                                                                  PixelBounds& canvas) const {
    // The line's cell starts at (0, 0).
    const double turn = escapement_ * std::numbers::pi / (PanelFont::kFullTurn / 2);
    std::vector<PlacedPiece> inked;
    PixelBounds ink;
    for (LinePiece& piece : visualPieces(*font_, line, spacing_)) {
        // The pen's distance is projected onto the turned baseline, and y is negated because rows
        // count downwards: a pen of 10 at a quarter turn lands at (0, -10).
        const auto x = static_cast<std::int32_t>(std::lround(piece.pen * std::cos(turn)));
        const auto y = -static_cast<std::int32_t>(std::lround(piece.pen * std::sin(turn)));
        const PixelBounds bounds = font_->inkBounds(x, y, piece.text);
        // Pieces without ink, such as blanks, are neither drawn nor allowed to widen the canvas.
        if (bounds.empty()) continue;
        ink = ink | bounds;
        inked.push_back({x, y, std::move(piece.text)});
    }
    // Cleared first, so a line without ink leaves an empty canvas, which render() tests for.
    canvas = {};
    if (ink.empty()) return inked;
    // The canvas holds just the ink, and a pixel more on every side: moved onto
    // it, a turned glyph may round to the next pixel.
    canvas = {ink.left - 1, ink.top - 1, ink.right + 1, ink.bottom + 1};
    const std::int64_t width = canvas.right - canvas.left, height = canvas.bottom - canvas.top;
    // Dividing avoids a product that could overflow. The height is at least 3 here, ink plus
    // margins, so never zero. At a height of 8192 a width of 8192 passes and 8193 throws.
    if (width > kMostPixels / height)
        throw ArtTooLarge("the text is too large to draw: a line of " + std::to_string(width) + " x " +
                              std::to_string(height) + " pixels is more than the " + std::to_string(kMostPixels) +
                              " drawn at once; a smaller size or spacing, or a width to wrap at, draws it",
                          ink.right - ink.left);
    return inked;
}

PixelGrid LineRenderer::render(std::u32string_view line) const {
    PixelBounds canvas;
    const std::vector<PlacedPiece> inked = placedPieces(line, canvas);
    if (canvas.empty()) return {};
    const std::int64_t width = canvas.right - canvas.left, height = canvas.bottom - canvas.top;
    // placedPieces() has already limited the area, so both sides fit in 32 bits.
    DrawSurface surface(static_cast<std::int32_t>(width), static_cast<std::int32_t>(height), kStandaloneButtonFace,
                        kBlack, {}, font_);
    for (const PlacedPiece& piece : inked)
        surface.writeText(static_cast<std::int32_t>(piece.x - canvas.left),
                          static_cast<std::int32_t>(piece.y - canvas.top), encodeUtf8(piece.text));
    // The box is measured on the drawn pixels, since the canvas has margins and its bounds may be
    // wider than the ink.
    const PixelRect box = inkBounds(surface);
    // The box's first row is moved back to the line's coordinates, then the ascent is taken off:
    // canvas.top -1, box.y 3 and ascent 10 give a top of -8.
    PixelGrid grid{box.width, box.height, {}, static_cast<std::int32_t>(canvas.top + box.y - font_->ascent())};
    grid.ink.resize(static_cast<std::size_t>(box.width) * static_cast<std::size_t>(box.height));
    for (std::int32_t y = 0; y < box.height; ++y) {
        const Colour* row = surface.pixels() + static_cast<std::size_t>(box.y + y) * surface.width() + box.x;
        std::transform(row, row + box.width, grid.ink.begin() + static_cast<std::ptrdiff_t>(y) * box.width,
                       [](Colour pixel) { return pixel == kBlack; });
    }
    return grid;
}

std::int32_t LineRenderer::inkWidth(std::u32string_view line) const {
    PixelBounds canvas;
    const std::vector<PlacedPiece> inked = placedPieces(line, canvas);
    PixelBounds ink;
    for (const PlacedPiece& piece : inked) {
        // Where render puts it: a turned glyph's pixel may round either way elsewhere.
        const auto bounds = font_->exactInkBounds(static_cast<std::int32_t>(piece.x - canvas.left),
                                                  static_cast<std::int32_t>(piece.y - canvas.top), piece.text);
        // One piece without exact bounds leaves the union unknown, so the whole line is drawn and
        // measured instead.
        if (!bounds) return render(line).width;
        ink = ink | *bounds;
    }
    return static_cast<std::int32_t>(ink.right - ink.left);
}

std::int64_t LineRenderer::advance(std::u32string_view line) const {
    // Spacing counts once per character, the last included: 5 characters at spacing 2 add 10. The
    // product is taken in 64 bits.
    return font_->lineAdvance(line) + std::int64_t{spacing_} * std::ssize(line);
}

}  // namespace punctavo::banners
