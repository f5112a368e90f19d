// The FontLibrary: drawing fonts built on the faces the face source picks,
// sized as a PanelFont asks.
#include "engine/text_renderer_parts.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/cp936.h"

namespace punctavo {

std::string lowerAscii(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; });
    return lower;
}

namespace {

// Larger sizes are drawn at this size; it keeps glyph bitmaps bounded.
constexpr int kMaxPixelsPerEm = 2048;

int clampedPixels(double pixels) {
    return static_cast<int>(std::clamp(std::round(pixels), 1.0, double(kMaxPixelsPerEm)));
}

int emHeight(std::int32_t height, const FaceDesign& design) {
    if (height == 0) return kDefaultCharacterHeight;
    if (height < 0) return clampedPixels(-static_cast<double>(height));
    const int cellUnits = design.ascender - design.descender;
    if (design.unitsPerEm <= 0 || cellUnits <= 0) return clampedPixels(height);
    return clampedPixels(static_cast<double>(height) * design.unitsPerEm / cellUnits);
}

int emWidth(std::int32_t width, const FaceDesign& design) {
    const double average = std::abs(static_cast<double>(width));
    // Without a usable average width, take it as half an em.
    if (design.unitsPerEm <= 0 || design.averageWidth <= 0) return clampedPixels(2 * average);
    return clampedPixels(average * design.unitsPerEm / design.averageWidth);
}

// Pixels per em for a stored height and width. Height: negative is the
// character (em) height, positive the cell height (ascender to descender of
// the face), 0 kDefaultCharacterHeight. Width: 0 keeps the face's
// proportions, otherwise glyphs are scaled horizontally so that the face's
// average character width becomes |width|.
PixelSize pixelSizeFor(std::int32_t height, std::int32_t width, const FaceDesign& design) {
    const int y = emHeight(height, design);
    return {width == 0 ? y : emWidth(width, design), y};
}

// Weights from semibold up are drawn bold.
constexpr std::int32_t kSemiboldWeight = 600;

// The other names of the Song face: "宋体" and "SimSun" in any ASCII case.
bool isSongAlias(std::string_view family) { return family == "宋体" || lowerAscii(family) == "simsun"; }

// Drawn when no installed face can be opened at all: keeps the cell height, draws nothing.
class BlankDrawingFont final : public DrawingFont {
public:
    explicit BlankDrawingFont(std::int32_t cellHeight) : cellHeight_(cellHeight) {}
    std::int32_t cellHeight() const override { return cellHeight_; }
    std::int32_t ascent() const override { return cellHeight_; }
    std::int32_t lineAdvance(std::u32string_view) const override { return 0; }
    void drawLine(PixelCanvas&, std::int32_t, std::int32_t, std::u32string_view, Colour) const override {}
    PixelBounds inkBounds(std::int32_t, std::int32_t, std::u32string_view) const override { return {}; }
    std::optional<PixelBounds> exactInkBounds(std::int32_t, std::int32_t, std::u32string_view) const override {
        return PixelBounds{};
    }
    bool hasFace() const override { return false; }

private:
    std::int32_t cellHeight_;
};

class RendererLibrary final : public FontLibrary {
public:
    std::shared_ptr<const DrawingFont> build(const PanelFont& font) override {
        // A program draws again and again in the same few fonts: keep the latest ones.
        if (const auto known = built_.find(font); known != built_.end()) return known->second;
        if (built_.size() >= kMostKept) built_.clear();
        return built_[font] = buildAnew(font);
    }

    std::vector<std::string> families() override { return services_.matcher.families(); }

    bool knowsFamily(std::string_view utf8Family) override {
        return isSongAlias(utf8Family) || services_.matcher.isInstalled(utf8Family);
    }

    std::vector<FamilyName> familyNames(std::string_view utf8Family) override {
        return services_.matcher.familyNames(utf8Family);
    }

    std::optional<std::string> genericFamily(std::string_view name) override {
        return services_.matcher.genericFamily(name);
    }

    std::shared_ptr<const DrawingFont> buildFromFile(const PanelFont& font, const std::string& path) override {
        const FacePtr face = services_.faces.load({path, 0});
        if (!face) return nullptr;
        return drawingFontOn(font, services_.matcher.fileFace(face.get(), path, styleOf(font, "")));
    }

    std::shared_ptr<const DrawingFont> buildFromStyle(const PanelFont& font, std::string_view styleName) override {
        return drawingFontOn(font, services_.matcher.styleFace(styleName, styleOf(font, "")));
    }

private:
    static StyleRequest styleOf(const PanelFont& font, std::string family) {
        return {std::move(family), font.weight >= kSemiboldWeight, font.italic != 0};
    }

    // The drawing font on a found face, its family's fallback order behind it.
    std::shared_ptr<const DrawingFont> drawingFontOn(const PanelFont& font, const std::optional<FoundFace>& found) {
        if (!found) return nullptr;
        return drawingFontOn(styleOf(font, found->family), found->choice, font);
    }

    // The drawing font on `choice`, or nothing when that face cannot be opened.
    std::shared_ptr<const DrawingFont> drawingFontOn(const StyleRequest& request,
                                                     const std::optional<FaceChoice>& choice,
                                                     const PanelFont& font) {
        if (!choice) return nullptr;
        auto sized = sizedFace(choice->file, font);
        if (!sized) return nullptr;
        return faceDrawingFont(services_, request, *choice, std::move(sized), font);
    }

    // The face at the size the stored height and width ask for. A positive
    // height is the cell height: of the sizes around the estimate from the
    // face's design, the largest whose cell fits, so rounding in the metrics
    // cannot make the cell taller than asked.
    std::shared_ptr<const SizedFace> sizedFace(const FaceFile& file, const PanelFont& font) {
        const auto design = services_.faces.design(file);
        if (!design) return nullptr;
        const PixelSize estimate = pixelSizeFor(font.height, font.width, *design);
        if (font.height <= 0) return services_.faces.open(file, estimate);

        std::shared_ptr<const SizedFace> best;
        for (int y = std::max(1, estimate.y - 2); y <= std::min(kMaxPixelsPerEm, estimate.y + 1); ++y) {
            auto sized = services_.faces.open(file, {font.width == 0 ? y : estimate.x, y});
            if (sized && (!best || sized->metrics().cellHeight() <= font.height)) best = std::move(sized);
        }
        return best;
    }

    std::shared_ptr<const DrawingFont> buildAnew(const PanelFont& font) {
        const StyleRequest wanted = styleOf(font, familyFor(cp936ToUtf8(font.faceNameText())));
        const StyleRequest anyFamily = styleOf(font, "");

        // The wanted family, else the best face for Chinese text, else any face at all.
        if (auto drawing = drawingFontOn(wanted, services_.matcher.match(wanted), font)) return drawing;
        if (auto drawing = drawingFontOn(anyFamily, services_.matcher.match(anyFamily), font)) return drawing;
        if (auto drawing = drawingFontOn(anyFamily, services_.matcher.anyFace(), font)) return drawing;
        return std::make_shared<BlankDrawingFont>(pixelSizeFor(font.height, font.width, FaceDesign{}).y);
    }

    // The family to ask fontconfig for; empty asks for the best face for Chinese text.
    std::string familyFor(const std::string& faceName) {
        const bool meansSong = faceName.empty() || (isSongAlias(faceName) && !services_.matcher.isInstalled(faceName));
        if (!meansSong) return faceName;
        return services_.matcher.isInstalled(kSongFamily) ? kSongFamily : "";
    }

    static constexpr std::size_t kMostKept = 64;
    FontServices services_;
    std::map<PanelFont, std::shared_ptr<const DrawingFont>> built_;
};

}  // namespace

std::unique_ptr<FontLibrary> openFontLibrary() { return std::make_unique<RendererLibrary>(); }

}  // namespace punctavo
