#include "conversion/text_renderer.h"

#include <algorithm>

#include "conversion/font_face_name.h"
#include "conversion/font_size.h"
#include "conversion/text_renderer_font.h"

namespace punctavo {

namespace {

// Weights from semibold up are drawn bold.
constexpr std::int32_t kBoldWeight = 600;
bool isSongAlias(std::string_view family) {
    constexpr std::string_view kSimSun = "simsun";
    auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
    return family == "宋体" ||
           std::equal(family.begin(), family.end(), kSimSun.begin(), kSimSun.end(),
                      [&](char a, char b) { return lower(a) == b; });
}

// Drawn when no installed face can be opened at all: keeps the cell height, draws nothing.
class BlankDrawingFont final : public DrawingFont {
public:
    explicit BlankDrawingFont(std::int32_t cellHeight) : cellHeight_(cellHeight) {}
    std::int32_t cellHeight() const override { return cellHeight_; }
    std::int32_t lineAdvance(std::u32string_view) const override { return 0; }
    void drawLine(PixelCanvas&, std::int32_t, std::int32_t, std::u32string_view, Colour) const override {}
    std::string primaryFamily() const override { return {}; }

private:
    std::int32_t cellHeight_;
};

class RendererLibrary final : public FontLibrary {
public:
    std::shared_ptr<const DrawingFont> build(const PanelFont& font) override {
        const bool bold = font.weight >= kBoldWeight;
        const bool italic = font.italic != 0;
        const StyleRequest wanted{familyFor(faceNameUtf8(font)), bold, italic};
        const StyleRequest anyFamily{"", bold, italic};

        // The wanted family, else the best face for Chinese text, else any face at all.
        if (auto drawing = drawingFontOn(wanted, services_.matcher.match(wanted), font)) return drawing;
        if (auto drawing = drawingFontOn(anyFamily, services_.matcher.match(anyFamily), font)) return drawing;
        if (auto drawing = drawingFontOn(anyFamily, services_.matcher.anyFace(), font)) return drawing;
        return std::make_shared<BlankDrawingFont>(pixelSizeFor(font.height, font.width, FaceDesign{}).y);
    }

    std::vector<std::string> families() override {
        return services_.matcher.families();
    }

    bool knowsFamily(std::string_view utf8Family) override {
        return isSongAlias(utf8Family) || services_.matcher.isInstalled(utf8Family);
    }

private:
    // The drawing font on `choice`, or nothing when that face cannot be opened.
    std::shared_ptr<const DrawingFont> drawingFontOn(const StyleRequest& request,
                                                     const std::optional<FaceChoice>& choice,
                                                     const PanelFont& font) {
        if (!choice) return nullptr;
        auto sized = sizedFace(choice->file, font);
        if (!sized) return nullptr;
        return std::make_shared<FaceDrawingFont>(services_, request, *choice, std::move(sized), font);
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

    // The family to ask fontconfig for; empty asks for the best face for Chinese text.
    std::string familyFor(const std::string& faceName) {
        const bool meansSong = faceName.empty() || (isSongAlias(faceName) && !services_.matcher.isInstalled(faceName));
        if (!meansSong) return faceName;
        return services_.matcher.isInstalled(kSongFamily) ? kSongFamily : "";
    }

    FontServices services_;
};

}  // namespace

FontLibrary& FontLibrary::shared() {
    // Never destroyed: drawing fonts held by other static objects may outlive any exit order.
    static auto* library = new RendererLibrary;
    return *library;
}

}  // namespace punctavo
