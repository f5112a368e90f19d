#include "engine/draw_panel.h"

namespace punctavo {
namespace {

// A panel whose record brings no font of its own draws in the default
// user-interface font, described here as a 12-pixel character height with the
// face left to the renderer.
PanelFont defaultUiFont() {
    PanelFont font;
    font.height = -12;
    return font;
}

}  // namespace

DrawPanel::DrawPanel(const DrawPanelSettings& settings, DrawSurface::ColourResolver buttonFace,
                     DpiSource screenDpiY, FontLibrary& fonts)
    : fonts_(fonts),
      dpiY_(std::move(screenDpiY)),
      font_(settings.font.value_or(defaultUiFont())),
      surface_(DrawSurface::kPanelWidth, DrawSurface::kPanelHeight, settings.background, settings.textColour,
               std::move(buttonFace), fonts_.build(font_)) {}

void DrawPanel::store(const PanelFont& font) {
    font_ = font;
    surface_.setFont(fonts_.build(font_));
}

void DrawPanel::writeAngle(std::int32_t tenths) { store(withAngle(font_, tenths)); }
void DrawPanel::writeBold(bool bold) { store(withBold(font_, bold)); }
void DrawPanel::writeItalic(bool italic) { store(withItalic(font_, italic)); }
void DrawPanel::writeStrikeout(bool strikeout) { store(withStrikeout(font_, strikeout)); }
void DrawPanel::writeUnderline(bool underline) { store(withUnderline(font_, underline)); }
void DrawPanel::writeName(const Cp936Text& name) { store(withName(font_, name)); }

void DrawPanel::writeSize(std::int32_t points) {
    // The resolution is asked at every write: the screen's may have changed since the last one.
    store(withSize(font_, points, dpiY_ ? dpiY_() : 0));
}

}  // namespace punctavo
