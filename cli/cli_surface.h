#pragma once
// The surface the composer sees in punctavo-cli: for --fit it draws at an
// origin inside a larger canvas and presents the bounding box of the ink as if
// it started at pixel (1, 1).
#include "conversion/draw_surface.h"

namespace punctavo::cli {

class CliSurface : public ComposerSurface {
public:
    // `origin` is added to every write position; with `fit` reads are
    // shifted so that pixel (1, 1) is the top-left pixel of the ink.
    CliSurface(DrawSurface& surface, PixelRect origin, bool fit);

    void clear() override;
    void writeText(std::int32_t x, std::int32_t y, const Text& text) override;
    Colour readPixel(std::int32_t x, std::int32_t y) const override;

    // The ink's bounding box after the last writeText (width 0 when there is no ink).
    const PixelRect& ink() const { return ink_; }

private:
    DrawSurface& surface_;
    PixelRect origin_;
    bool fit_;
    PixelRect ink_;
};

// Every pixel of `surface` that reads exactly black, as one rectangle.
PixelRect inkBounds(const DrawSurface& surface);

}  // namespace punctavo::cli
