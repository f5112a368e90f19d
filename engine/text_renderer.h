#pragma once
// The text renderer behind DrawSurface::writeText: fontconfig (or, in the
// WebAssembly build, the font files registered with it) picks faces,
// HarfBuzz shapes, FreeType draws monochrome glyphs (bitmap strikes where a
// face has them), so every glyph pixel is exactly ink. This is the renderer's
// only header for the rest of the program.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/colours.h"
#include "engine/panel_font.h"
#include "engine/text.h"

namespace punctavo {

// A block of pixels that glyphs are drawn into; writes outside are dropped.
struct PixelCanvas {
    Colour* pixels = nullptr;  // row-major, `width` per row
    std::int32_t width = 0;
    std::int32_t height = 0;
};

// Pixels from (left, top) up to, not including, (right, bottom).
struct PixelBounds {
    std::int64_t left = 0, top = 0, right = 0, bottom = 0;

    bool empty() const { return left >= right || top >= bottom; }
    // The smallest bounds holding both; empty bounds add nothing.
    PixelBounds operator|(const PixelBounds& other) const {
        if (other.empty()) return *this;
        if (empty()) return other;
        return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
                std::max(bottom, other.bottom)};
    }
};

// A font built from a PanelFont, ready to draw lines of text.
class DrawingFont {
public:
    virtual ~DrawingFont() = default;
    // Ascent plus descent of one line, in pixels.
    virtual std::int32_t cellHeight() const = 0;
    // How far the baseline lies below the top of the line's cell, in pixels.
    virtual std::int32_t ascent() const = 0;
    // The horizontal advance of one line before any rotation, in pixels.
    virtual std::int32_t lineAdvance(std::u32string_view line) const = 0;
    // Draws one line (no line breaks) in `colour`, the top-left corner of its
    // character cell at (x, y), rotated about that point by the escapement.
    virtual void drawLine(PixelCanvas& canvas, std::int32_t x, std::int32_t y,
                          std::u32string_view line, Colour colour) const = 0;
    // Holds every pixel drawLine would set for the same line at (x, y) on a
    // canvas large enough; empty when it sets none.
    virtual PixelBounds inkBounds(std::int32_t x, std::int32_t y, std::u32string_view line) const = 0;
    // The smallest bounds holding every pixel drawLine would set for the same
    // line at (x, y) on a canvas large enough, found without drawing; nothing
    // when the font cannot tell short of drawing.
    virtual std::optional<PixelBounds> exactInkBounds(std::int32_t, std::int32_t, std::u32string_view) const {
        return std::nullopt;
    }
    // False only for the font built when no installed face can be opened at
    // all: it keeps the cell height and draws nothing.
    virtual bool hasFace() const = 0;
};

// The Song face that "宋体", "SimSun" and an empty face name stand for: it
// covers code page 936, has bitmap strikes for crisp small sizes, and its
// Latin letters are exactly half as wide as its Chinese ones.
inline constexpr const char* kSongFamily = "AR PL UMing CN";

// Height a PanelFont height of 0 stands for: a character height of 16 pixels (12 points at 96 dpi).
inline constexpr std::int32_t kDefaultCharacterHeight = 16;

// Breaks a text into the lines that are drawn one below the other: at CR LF
// (one break), a lone CR or a lone LF. A break at the very end starts no
// further line; an empty text has no lines.
std::vector<std::u32string_view> splitLines(std::u32string_view text);

// One name of a family, and the language it is in ("" when the face does not say).
struct FamilyName {
    std::string name;
    std::string language;
    bool operator==(const FamilyName&) const = default;
};

// Matched and opened faces, with their own face source (fontconfig
// configuration, or the registered font files) and FreeType library: one library is used by one thread at a time, and
// different libraries may draw in different threads at once. Its drawing
// fonts must not outlive it.
class FontLibrary {
public:
    virtual ~FontLibrary() = default;

    // Builds the drawing font; the overridden members of the description
    // (character set, precisions, quality, pitch and family) are ignored.
    virtual std::shared_ptr<const DrawingFont> build(const PanelFont& font) = 0;
    // Installed family names (UTF-8), sorted, without duplicates.
    virtual std::vector<std::string> families() = 0;
    // True when a face of that family (UTF-8) is installed or is one of the
    // names the library resolves to an installed face ("宋体", "SimSun").
    virtual bool knowsFamily(std::string_view utf8Family) = 0;
    // Every name of an installed family (UTF-8), the localised ones included;
    // empty when no face of that family is installed.
    virtual std::vector<FamilyName> familyNames(std::string_view utf8Family) = 0;
    // The installed family a generic name (monospace, sans-serif, serif, sans, mono) stands for.
    virtual std::optional<std::string> genericFamily(std::string_view name) = 0;

    // Builds the drawing font on a face chosen other than by the description's
    // face name: the first face in the font file at `path`, or the installed
    // face whose full name (family and style, "DejaVu Sans Bold") is
    // `styleName`. Characters that face lacks come from the fallback faces.
    // Null when no such face can be opened.
    virtual std::shared_ptr<const DrawingFont> buildFromFile(const PanelFont& font, const std::string& path) = 0;
    virtual std::shared_ptr<const DrawingFont> buildFromStyle(const PanelFont& font, std::string_view styleName) = 0;
};

// A new library on the installed fonts; the fonts are set up once, here.
std::unique_ptr<FontLibrary> openFontLibrary();

}  // namespace punctavo
