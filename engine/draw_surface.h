#pragma once
// The drawing panel's pixels with the three operations the composer uses.
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/colours.h"
#include "engine/composer.h"
#include "engine/text_renderer.h"
#include "engine/window_job.h"

namespace punctavo {

struct PixelRect {
    std::int32_t x = 0, y = 0, width = 0, height = 0;
};

class DrawSurface : public ComposerSurface {
public:
    // Supplies the colour that 0xFF000000 (button face) stands for, asked at every fill.
    using ColourResolver = std::function<Colour()>;
    using ChangeListener = std::function<void(const PixelRect& changed)>;

    static constexpr std::int32_t kPanelWidth = punctavo::kPanelWidth;
    static constexpr std::int32_t kPanelHeight = punctavo::kPanelHeight;

    // `background` and `textColour` as the settings record holds them; a
    // background of kButtonFaceColour is resolved through `buttonFace` at every fill.
    DrawSurface(std::int32_t width, std::int32_t height, Colour background, Colour textColour,
                ColourResolver buttonFace, std::shared_ptr<const DrawingFont> font);

    void clear() override;
    void writeText(std::int32_t x, std::int32_t y, const Text& text) override;
    Colour readPixel(std::int32_t x, std::int32_t y) const override;
    void readPixels(std::int32_t x, std::int32_t y, std::span<Colour> colours) const override;

    // Fills the part of `area` that lies on the surface with the background (repaint rule).
    void fillBackground(const PixelRect& area);
    void setFont(std::shared_ptr<const DrawingFont> font);

    std::int32_t width() const { return width_; }
    std::int32_t height() const { return height_; }
    const Colour* pixels() const { return pixels_.data(); }

    // Told after every change of pixels, with the area that may have changed.
    void setChangeListener(ChangeListener listener) { listener_ = std::move(listener); }

private:
    Colour resolvedBackground() const;
    void notify(const PixelRect& area);

    std::int32_t width_;
    std::int32_t height_;
    Colour background_;
    Colour textColour_;
    ColourResolver buttonFace_;
    std::shared_ptr<const DrawingFont> font_;
    std::vector<Colour> pixels_;
    ChangeListener listener_;
};

}  // namespace punctavo
