/*
 * Turns a family and style into a fontconfig pattern, and asks fontconfig for the best face, for a
 * fallback order, or for the list of installed faces. Each style keeps one Request with its
 * pattern, its match, its sorted fallbacks and the faces found per character, filled step by step
 * as they are asked for. Failures are stored like results, so they aren't looked up again. The
 * installed list is built once on first use, so fonts added later don't appear in it. The caches
 * are filled without a lock, so threads must not share a matcher unguarded.
 */
#include "conversion/font_matcher.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>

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

// Bytes outside A to Z stay as they are, so UTF-8 names survive and the locale has no say.
std::string lowerAscii(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; });
    return lower;
}

// The pattern keeps ownership of the value, hence the copy.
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
    choice.family = stringOf(font, FC_FAMILY).value_or("");

    FcBool embolden = FcFalse;
    if (FcPatternGetBool(font, FC_EMBOLDEN, 0, &embolden) == FcResultMatch) {
        choice.embolden = embolden != FcFalse;
    } else {
        // On a bold request a regular face (80) is below demibold (180) and gets emboldened, while
        // a bold face (200) does not. A missing weight counts as regular.
        choice.embolden = request.bold && integerOf(font, FC_WEIGHT).value_or(FC_WEIGHT_REGULAR) < FC_WEIGHT_DEMIBOLD;
    }

    FcMatrix* matrix = nullptr;
    if (FcPatternGetMatrix(font, FC_MATRIX, 0, &matrix) == FcResultMatch && matrix != nullptr) {
        choice.matrix = {matrix->xx, matrix->xy, matrix->yx, matrix->yy};
    } else if (request.italic && integerOf(font, FC_SLANT).value_or(FC_SLANT_ROMAN) == FC_SLANT_ROMAN) {
        // x grows by 0.2 * y, so a point 10 units above the baseline moves 2 to the right.
        choice.matrix = {1.0, kObliqueShear, 0.0, 1.0};
    }
    return choice;
}

PatternPtr patternFor(const StyleRequest& style) {
    PatternPtr pattern(FcPatternCreate());
    if (!pattern) return pattern;
    if (!style.family.empty()) FcPatternAddString(pattern.get(), FC_FAMILY, fcText(style.family));
    FcPatternAddString(pattern.get(), FC_LANG, reinterpret_cast<const FcChar8*>(kTextLanguage));
    FcPatternAddInteger(pattern.get(), FC_WEIGHT, style.bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pattern.get(), FC_SLANT, style.italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    // Configuration rules go first, since the defaults then fill in only what is still unset;
    // fontconfig expects both before a match or sort.
    FcConfigSubstitute(nullptr, pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());
    return pattern;
}

}  // namespace

// Defined here, which keeps fontconfig's types out of the header. The flags matched and sorted
// mark a step as tried, whether or not it gave a result.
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
    std::set<std::string> lowerCaseNames;
    std::optional<FaceChoice> anyFace;
};

FontMatcher::FontMatcher() { FcInit(); }

// Defaulted here because unique_ptr needs the complete Request and Installed to delete them.
FontMatcher::~FontMatcher() = default;

FontMatcher::Request& FontMatcher::request(const StyleRequest& style) {
    auto& slot = requests_[style];
    if (!slot) {
        slot = std::make_unique<Request>();
        slot->pattern = patternFor(style);
    }
    return *slot;
}

std::optional<FaceChoice> FontMatcher::match(const StyleRequest& style) {
    Request& entry = request(style);
    if (!entry.matched && entry.pattern) {
        FcResult result = FcResultNoMatch;
        PatternPtr font(FcFontMatch(nullptr, entry.pattern.get(), &result));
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
        // FcTrue drops faces that add no characters to those before them, which shortens the
        // search below.
        entry.fallbackOrder.reset(FcFontSort(nullptr, entry.pattern.get(), FcTrue, nullptr, &result));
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
        // A sorted face carries its own properties; preparing it against the request brings in the
        // configuration's embolden and matrix hints.
        PatternPtr prepared(FcFontRenderPrepare(nullptr, entry.pattern.get(), const_cast<FcPattern*>(font)));
        if (prepared) choice = choiceFrom(prepared.get(), style);
        // The first covering face settles it, even when preparing it failed.
        break;
    }
    entry.covering.emplace(character, choice);
    return choice;
}

const FontMatcher::Installed& FontMatcher::installed() {
    if (installed_) return *installed_;
    installed_ = std::make_unique<Installed>();

    PatternPtr all(FcPatternCreate());
    ObjectSetPtr objects(FcObjectSetBuild(FC_FAMILY, FC_FILE, FC_INDEX, nullptr));
    FontSetPtr fonts(all && objects ? FcFontList(nullptr, all.get(), objects.get()) : nullptr);
    for (int i = 0; fonts && i < fonts->nfont; ++i) {
        const FcPattern* font = fonts->fonts[i];
        auto first = stringOf(font, FC_FAMILY);
        if (!first) continue;
        installed_->families.push_back(*first);
        // Every name of a face counts for isInstalled(), while families() gets the first one, so a
        // translated name can be installed without being listed.
        for (int n = 0; auto name = stringOf(font, FC_FAMILY, n); ++n) {
            installed_->lowerCaseNames.insert(lowerAscii(*name));
        }
        // A plain request asks for neither bold nor italic, so it doesn't matter that the list was
        // fetched without weight or slant.
        auto choice = choiceFrom(font, StyleRequest{});
        // The lowest path and index win, so the pick doesn't depend on the order fontconfig lists
        // faces in.
        if (choice && (!installed_->anyFace || choice->file < installed_->anyFace->file)) {
            installed_->anyFace = choice;
        }
    }
    auto& families = installed_->families;
    std::sort(families.begin(), families.end());
    // unique() removes neighbours only, so the sort has to come first: a regular and a bold face
    // often share one family name.
    families.erase(std::unique(families.begin(), families.end()), families.end());
    return *installed_;
}

std::optional<FaceChoice> FontMatcher::anyFace() { return installed().anyFace; }

const std::vector<std::string>& FontMatcher::families() { return installed().families; }

bool FontMatcher::isInstalled(std::string_view family) {
    return installed().lowerCaseNames.contains(lowerAscii(family));
}

}  // namespace punctavo
