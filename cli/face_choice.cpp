#include "cli/face_choice.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <memory>
#include <string_view>

#include "cli/font_options.h"
#include "engine/text_renderer.h"

namespace punctavo::cli {
namespace {

struct PatternDeleter {
    void operator()(FcPattern* pattern) const { FcPatternDestroy(pattern); }
};
using Pattern = std::unique_ptr<FcPattern, PatternDeleter>;

constexpr std::array<std::string_view, 4> kGenericFamilies{"monospace", "sans-serif", "serif", "sans"};

// The style words a family name may end with, and what the panel font makes of them.
struct StyleWords {
    std::string_view words;
    bool bold, italic;
};
constexpr std::array<StyleWords, 8> kStyles{{{"Bold Italic", true, true},
                                             {"Bold Oblique", true, true},
                                             {"Bold", true, false},
                                             {"Italic", false, true},
                                             {"Oblique", false, true},
                                             {"Regular", false, false},
                                             {"Book", false, false},
                                             {"Roman", false, false}}};

std::optional<Text> familyOf(const FcPattern* font) {
    FcChar8* family = nullptr;
    if (!font || FcPatternGetString(font, FC_FAMILY, 0, &family) != FcResultMatch) return std::nullopt;
    return Text(reinterpret_cast<const char*>(family));
}

// The installed family fontconfig gives a generic name.
std::optional<Text> genericFamily(const Text& typed) {
    if (std::find(kGenericFamilies.begin(), kGenericFamilies.end(), typed) == kGenericFamilies.end())
        return std::nullopt;
    Pattern wanted(FcNameParse(reinterpret_cast<const FcChar8*>(typed.c_str())));
    if (!wanted) return std::nullopt;
    FcConfigSubstitute(nullptr, wanted.get(), FcMatchPattern);
    FcDefaultSubstitute(wanted.get());
    FcResult result;
    const Pattern found(FcFontMatch(nullptr, wanted.get(), &result));
    return familyOf(found.get());
}

// The family of a font file, once the file is one of this run's fonts.
std::optional<Text> fileFamily(const Text& typed) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(typed, error)) return std::nullopt;
    const auto* path = reinterpret_cast<const FcChar8*>(typed.c_str());
    int faces = 0;
    const Pattern font(FcFreeTypeQuery(path, 0, nullptr, &faces));
    if (!font || !FcConfigAppFontAddFile(nullptr, path)) return std::nullopt;
    return familyOf(font.get());
}

}  // namespace

std::optional<FaceChoice> chosenFace(const Text& typed) {
    FontLibrary& fonts = cliFonts();
    if (fonts.knowsFamily(typed)) return FaceChoice{typed};
    if (auto family = genericFamily(typed)) return FaceChoice{*family};
    if (auto family = fileFamily(typed)) return FaceChoice{*family};
    for (const StyleWords& style : kStyles) {
        const std::string_view name(typed);
        if (name.size() <= style.words.size() + 1 || !name.ends_with(style.words) ||
            name[name.size() - style.words.size() - 1] != ' ')
            continue;
        const Text family(name.substr(0, name.size() - style.words.size() - 1));
        if (fonts.knowsFamily(family)) return FaceChoice{family, style.bold, style.italic};
    }
    return std::nullopt;
}

}  // namespace punctavo::cli
