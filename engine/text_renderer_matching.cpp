// Matching a face: which installed face and pixel size a PanelFont draws
// with, through fontconfig, and the FontLibrary built on that.
#include "engine/text_renderer_parts.h"

#include <fontconfig/fcfreetype.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <set>

#include "engine/cp936.h"

namespace punctavo {

namespace {

// The language that decides the fallback order: the program's texts are
// simplified Chinese.
constexpr const char* kTextLanguage = "zh-cn";
// Slant of a synthesised oblique style, as fontconfig's own synthesis uses.
constexpr double kObliqueShear = 0.2;

struct PatternDeleter {
    void operator()(FcPattern* pattern) const { FcPatternDestroy(pattern); }
};
struct FontSetDeleter {
    void operator()(FcFontSet* set) const { FcFontSetDestroy(set); }
};
struct ObjectSetDeleter {
    void operator()(FcObjectSet* set) const { FcObjectSetDestroy(set); }
};
using PatternPtr = std::unique_ptr<FcPattern, PatternDeleter>;
using FontSetPtr = std::unique_ptr<FcFontSet, FontSetDeleter>;
using ObjectSetPtr = std::unique_ptr<FcObjectSet, ObjectSetDeleter>;

const FcChar8* fcText(const std::string& text) {
    return reinterpret_cast<const FcChar8*>(text.c_str());
}

std::string lowerAscii(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; });
    return lower;
}

std::optional<std::string> stringOf(const FcPattern* font, const char* object, int n = 0) {
    FcChar8* value = nullptr;
    if (FcPatternGetString(font, object, n, &value) != FcResultMatch || value == nullptr) return {};
    return std::string(reinterpret_cast<const char*>(value));
}

std::optional<int> integerOf(const FcPattern* font, const char* object) {
    int value = 0;
    if (FcPatternGetInteger(font, object, 0, &value) != FcResultMatch) return {};
    return value;
}

// The face a prepared font pattern names, with the synthesis it asks for.
// fontconfig's embolden and matrix hints decide; where the configuration
// gives none, a bold request on a lighter face and an italic request on an
// upright face are synthesised.
std::optional<FaceChoice> choiceFrom(const FcPattern* font, const StyleRequest& request) {
    auto path = stringOf(font, FC_FILE);
    if (!path) return {};
    FaceChoice choice;
    choice.file = {*path, integerOf(font, FC_INDEX).value_or(0)};

    FcBool embolden = FcFalse;
    if (FcPatternGetBool(font, FC_EMBOLDEN, 0, &embolden) == FcResultMatch) {
        choice.embolden = embolden != FcFalse;
    } else {
        choice.embolden = request.bold && integerOf(font, FC_WEIGHT).value_or(FC_WEIGHT_REGULAR) < FC_WEIGHT_DEMIBOLD;
    }

    FcMatrix* matrix = nullptr;
    if (FcPatternGetMatrix(font, FC_MATRIX, 0, &matrix) == FcResultMatch && matrix != nullptr) {
        choice.matrix = {matrix->xx, matrix->xy, matrix->yx, matrix->yy};
    } else if (request.italic && integerOf(font, FC_SLANT).value_or(FC_SLANT_ROMAN) == FC_SLANT_ROMAN) {
        choice.matrix = {1.0, kObliqueShear, 0.0, 1.0};
    }
    return choice;
}

PatternPtr patternFor(FcConfig* config, const StyleRequest& style) {
    PatternPtr pattern(FcPatternCreate());
    if (!pattern) return pattern;
    if (!style.family.empty()) FcPatternAddString(pattern.get(), FC_FAMILY, fcText(style.family));
    FcPatternAddString(pattern.get(), FC_LANG, reinterpret_cast<const FcChar8*>(kTextLanguage));
    FcPatternAddInteger(pattern.get(), FC_WEIGHT, style.bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pattern.get(), FC_SLANT, style.italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    FcConfigSubstitute(config, pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());
    return pattern;
}

}  // namespace

struct FontMatcher::Request {
    PatternPtr pattern;
    bool matched = false;
    std::optional<FaceChoice> primary;
    bool sorted = false;
    FontSetPtr fallbackOrder;
    std::map<char32_t, std::optional<FaceChoice>> covering;
};

struct FontMatcher::Installed {
    std::vector<std::string> families;
    std::map<std::string, std::vector<FamilyName>, std::less<>> names;  // by first family name
    std::set<std::string> lowerCaseNames;
    std::optional<FaceChoice> anyFace;
};

FontMatcher::FontMatcher() : config_(FcInitLoadConfigAndFonts()) {}

FontMatcher::~FontMatcher() {
    requests_.clear();
    installed_.reset();
    if (config_ != nullptr) FcConfigDestroy(config_);
}

FontMatcher::Request& FontMatcher::request(const StyleRequest& style) {
    auto& slot = requests_[style];
    if (!slot) {
        slot = std::make_unique<Request>();
        slot->pattern = patternFor(config_, style);
    }
    return *slot;
}

std::optional<FaceChoice> FontMatcher::match(const StyleRequest& style) {
    Request& entry = request(style);
    if (!entry.matched && entry.pattern) {
        FcResult result = FcResultNoMatch;
        PatternPtr font(FcFontMatch(config_, entry.pattern.get(), &result));
        if (font) entry.primary = choiceFrom(font.get(), style);
    }
    entry.matched = true;
    return entry.primary;
}

std::optional<FaceChoice> FontMatcher::coveringFace(const StyleRequest& style, char32_t character) {
    Request& entry = request(style);
    if (auto known = entry.covering.find(character); known != entry.covering.end()) return known->second;

    if (!entry.sorted && entry.pattern) {
        FcResult result = FcResultNoMatch;
        entry.fallbackOrder.reset(FcFontSort(config_, entry.pattern.get(), FcTrue, nullptr, &result));
    }
    entry.sorted = true;

    std::optional<FaceChoice> choice;
    for (int i = 0; entry.fallbackOrder && i < entry.fallbackOrder->nfont; ++i) {
        const FcPattern* font = entry.fallbackOrder->fonts[i];
        FcCharSet* charset = nullptr;
        if (FcPatternGetCharSet(font, FC_CHARSET, 0, &charset) != FcResultMatch ||
            !FcCharSetHasChar(charset, character)) {
            continue;
        }
        PatternPtr prepared(FcFontRenderPrepare(config_, entry.pattern.get(), const_cast<FcPattern*>(font)));
        if (prepared) choice = choiceFrom(prepared.get(), style);
        break;
    }
    entry.covering.emplace(character, choice);
    return choice;
}

const FontMatcher::Installed& FontMatcher::installed() {
    if (installed_) return *installed_;
    installed_ = std::make_unique<Installed>();

    PatternPtr all(FcPatternCreate());
    ObjectSetPtr objects(FcObjectSetBuild(FC_FAMILY, FC_FAMILYLANG, FC_FILE, FC_INDEX, nullptr));
    FontSetPtr fonts(all && objects ? FcFontList(config_, all.get(), objects.get()) : nullptr);
    for (int i = 0; fonts && i < fonts->nfont; ++i) {
        const FcPattern* font = fonts->fonts[i];
        auto first = stringOf(font, FC_FAMILY);
        if (!first) continue;
        installed_->families.push_back(*first);
        auto& names = installed_->names[*first];
        for (int n = 0; auto name = stringOf(font, FC_FAMILY, n); ++n) {
            installed_->lowerCaseNames.insert(lowerAscii(*name));
            FamilyName named{*name, stringOf(font, FC_FAMILYLANG, n).value_or("")};
            if (std::find(names.begin(), names.end(), named) == names.end()) names.push_back(std::move(named));
        }
        auto choice = choiceFrom(font, StyleRequest{});
        if (choice && (!installed_->anyFace || choice->file < installed_->anyFace->file)) {
            installed_->anyFace = choice;
        }
    }
    auto& families = installed_->families;
    std::sort(families.begin(), families.end());
    families.erase(std::unique(families.begin(), families.end()), families.end());
    return *installed_;
}

std::optional<FaceChoice> FontMatcher::anyFace() { return installed().anyFace; }

std::optional<FoundFace> FontMatcher::fileFace(FT_Face opened, const std::string& path, const StyleRequest& request) {
    PatternPtr face(FcFreeTypeQueryFace(opened, fcText(path), 0, nullptr));
    if (!face) return {};
    auto choice = choiceFrom(face.get(), request);
    if (!choice) return {};
    return FoundFace{*choice, stringOf(face.get(), FC_FAMILY).value_or("")};
}

std::optional<FoundFace> FontMatcher::styleFace(std::string_view fullName, const StyleRequest& request) {
    PatternPtr pattern(FcPatternCreate());
    ObjectSetPtr objects(FcObjectSetBuild(FC_FAMILY, FC_FILE, FC_INDEX, FC_WEIGHT, FC_SLANT, nullptr));
    const std::string name(fullName);
    if (!pattern || !objects || !FcPatternAddString(pattern.get(), FC_FULLNAME, fcText(name))) return {};
    FontSetPtr fonts(FcFontList(config_, pattern.get(), objects.get()));
    std::optional<FoundFace> found;
    // Of several files with that face, the first by path, so the choice does not depend on listing order.
    for (int i = 0; fonts && i < fonts->nfont; ++i) {
        auto choice = choiceFrom(fonts->fonts[i], request);
        if (choice && (!found || choice->file < found->choice.file))
            found = FoundFace{*choice, stringOf(fonts->fonts[i], FC_FAMILY).value_or("")};
    }
    return found;
}

std::vector<FamilyName> FontMatcher::familyNames(std::string_view family) {
    const auto& names = installed().names;
    const auto found = names.find(family);
    return found == names.end() ? std::vector<FamilyName>{} : found->second;
}

const std::vector<std::string>& FontMatcher::families() { return installed().families; }

bool FontMatcher::isInstalled(std::string_view family) {
    const std::string wanted = lowerAscii(family);
    if (installed_) return installed_->lowerCaseNames.contains(wanted);
    // Every draw asks again for the same few families: keep the answers.
    if (const auto known = installedAnswers_.find(wanted); known != installedAnswers_.end()) return known->second;
    // Without the whole list at hand, ask for the fonts of that family alone:
    // fontconfig ignores case and blanks, so its answer holds every candidate.
    PatternPtr pattern(FcPatternCreate());
    const std::string name(family);
    ObjectSetPtr objects(FcObjectSetBuild(FC_FAMILY, nullptr));
    if (!pattern || !objects ||
        !FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(name.c_str())))
        return installed().lowerCaseNames.contains(wanted);
    FontSetPtr fonts(FcFontList(config_, pattern.get(), objects.get()));
    bool found = false;
    for (int i = 0; fonts && i < fonts->nfont && !found; ++i)
        for (int n = 0; auto candidate = stringOf(fonts->fonts[i], FC_FAMILY, n); ++n)
            if (lowerAscii(*candidate) == wanted) found = true;
    installedAnswers_.emplace(wanted, found);
    return found;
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
    std::int32_t lineAdvance(std::u32string_view) const override { return 0; }
    void drawLine(PixelCanvas&, std::int32_t, std::int32_t, std::u32string_view, Colour) const override {}
    PixelBounds inkBounds(std::int32_t, std::int32_t, std::u32string_view) const override { return {}; }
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
