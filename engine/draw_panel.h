#pragma once
// The drawing panel without its window: surface, stored font and drawing font.
// Every FontSpec write stores the changed PanelFont and rebuilds the drawing font.
#include <cstdint>
#include <functional>

#include "engine/draw_panel_settings.h"
#include "engine/draw_surface.h"

namespace punctavo {

class DrawPanel : public FontSpec {
public:
    using DpiSource = std::function<std::int32_t()>;

    DrawPanel(const DrawPanelSettings& settings, DrawSurface::ColourResolver buttonFace,
              DpiSource screenDpiY, FontLibrary& fonts);

    DrawSurface& surface() { return surface_; }
    const DrawSurface& surface() const { return surface_; }
    const PanelFont& font() const { return font_; }

    void writeAngle(std::int32_t tenths) override;
    void writeBold(bool bold) override;
    void writeItalic(bool italic) override;
    void writeStrikeout(bool strikeout) override;
    void writeUnderline(bool underline) override;
    void writeSize(std::int32_t points) override;
    void writeName(const Cp936Text& name) override;

private:
    void store(const PanelFont& font);

    FontLibrary& fonts_;
    DpiSource dpiY_;
    PanelFont font_;
    DrawSurface surface_;
};

}  // namespace punctavo
