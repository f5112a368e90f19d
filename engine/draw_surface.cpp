/*
 * Keeps the panel's pixels in one array, row after row, and clears, fills, draws on and reads it.
 * Text is decoded, split into lines and drawn by the font through a canvas that points into that
 * array. The background is resolved anew at each fill, so a changed button face colour shows from
 * the next one on. Methods that change pixels notify the listener last, once the pixels are final.
 */
#include "engine/draw_surface.h"

#include <algorithm>
#include <limits>

#include "engine/cp936.h"

namespace punctavo {
namespace {

// Pixels between one line's cell and the next: a 12-pixel cell puts line tops 14 apart.
constexpr std::int32_t kLineGap = 2;

// Text goes downward from its line top unless the escapement turns it; turned
// about the top-left corner of its cell, no glyph pixel lies further from that
// corner than the line's advance plus its cell height. A line whose top is
// further below the surface than that cannot show and is not drawn.
bool mayReachSurface(const DrawingFont& font, std::int64_t lineTop, std::u32string_view line,
                     std::int32_t surfaceHeight) {
    // drawLine takes a 32-bit top, so this test makes the cast in writeText exact.
    if (lineTop > std::numeric_limits<std::int32_t>::max()) return false;
    const std::int64_t cell = std::max(font.cellHeight(), 0);
    // The cheap test comes first, so only lines that fail it are measured. On a 78-pixel surface,
    // a top of 100 with a cell of 12 gives 88; an advance of 20 brings it to 68, so the line is
    // drawn.
    if (lineTop - cell < surfaceHeight) return true;
    return lineTop - cell - std::max(font.lineAdvance(line), 0) < surfaceHeight;
}

}  // namespace

// pixels_ must stay declared after the sizes, background_ and buttonFace_, because its initialiser
// uses them all. Negative sizes give an empty surface.
DrawSurface::DrawSurface(std::int32_t width, std::int32_t height, Colour background, Colour textColour,
                         ColourResolver buttonFace, std::shared_ptr<const DrawingFont> font)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      background_(background),
      textColour_(textColour),
      buttonFace_(std::move(buttonFace)),
      font_(std::move(font)),
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), resolvedBackground()) {}

Colour DrawSurface::resolvedBackground() const {
    if (background_ != kButtonFaceColour) return background_;
    return buttonFace_ ? buttonFace_() : kStandaloneButtonFace;
}

void DrawSurface::notify(const PixelRect& area) {
    if (listener_) listener_(area);
}

void DrawSurface::clear() {
    std::fill(pixels_.begin(), pixels_.end(), resolvedBackground());
    notify({0, 0, width_, height_});
}

Colour DrawSurface::readPixel(std::int32_t x, std::int32_t y) const {
    if (x < 0 || x >= width_ || y < 0 || y >= height_) return kOutsideColour;
    return pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)];
}

void DrawSurface::readPixels(std::int32_t x, std::int32_t y, std::span<Colour> colours) const {
    const std::int64_t first = std::max<std::int64_t>(x, 0);
    // Summed in 64 bits, since x plus the count may pass the 32-bit range.
    const std::int64_t last = std::min<std::int64_t>(std::int64_t{x} + std::ssize(colours), width_);
    if (y < 0 || y >= height_ || first >= last) {
        std::fill(colours.begin(), colours.end(), kOutsideColour);
        return;
    }
    // Only the reads off either end of the row are outside.
    const auto row = pixels_.begin() + std::int64_t{y} * width_;
    const auto inside = colours.begin() + (first - x);
    std::fill(colours.begin(), inside, kOutsideColour);
    // std::copy returns the end of what it wrote, and the rest is filled from there: with width
    // 270, x = 268 and five colours, two are copied and three are outside.
    std::fill(std::copy(row + first, row + last, inside), colours.end(), kOutsideColour);
}

void DrawSurface::writeText(std::int32_t x, std::int32_t y, const Text& utf8) {
    if (utf8.empty() || !font_) return;
    const std::u32string text = decodeUtf8(utf8);
    PixelCanvas canvas{pixels_.data(), width_, height_};
    const std::int64_t lineStep = std::int64_t{std::max(font_->cellHeight(), 0)} + kLineGap;
    std::int64_t lineTop = y;  // 64 bits: a text of very many lines runs far below any surface
    for (const std::u32string_view line : splitLines(text)) {
        if (!line.empty() && mayReachSurface(*font_, lineTop, line, height_)) {
            font_->drawLine(canvas, x, static_cast<std::int32_t>(lineTop), line, textColour_);
        }
        // Empty and skipped lines advance too, so later lines keep their places.
        lineTop += lineStep;
    }
    // The whole surface is reported, as turned text may land far from (x, y).
    notify({0, 0, width_, height_});
}

void DrawSurface::fillBackground(const PixelRect& area) {
    const std::int64_t left = std::max<std::int64_t>(area.x, 0);
    const std::int64_t top = std::max<std::int64_t>(area.y, 0);
    const std::int64_t right = std::min<std::int64_t>(std::int64_t{area.x} + area.width, width_);
    const std::int64_t bottom = std::min<std::int64_t>(std::int64_t{area.y} + area.height, height_);
    // An area wholly outside, or without size, changes nothing and notifies nobody.
    if (left >= right || top >= bottom) return;
    const Colour colour = resolvedBackground();
    for (std::int64_t row = top; row < bottom; ++row) {
        auto first = pixels_.begin() + row * width_;
        std::fill(first + left, first + right, colour);
    }
    // Reports the clipped area: x = -5 with width 10 becomes 0 with width 5.
    notify({static_cast<std::int32_t>(left), static_cast<std::int32_t>(top), static_cast<std::int32_t>(right - left),
            static_cast<std::int32_t>(bottom - top)});
}

// Pixels already drawn stay as they are; with a null font writeText does nothing.
void DrawSurface::setFont(std::shared_ptr<const DrawingFont> font) { font_ = std::move(font); }

}  // namespace punctavo
