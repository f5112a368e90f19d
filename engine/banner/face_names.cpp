/*
 * Splits and checks face names before the font library resolves them. A generic name has to equal
 * a list entry exactly; the library then picks the family. A styled name is cut at the space
 * before its trailing style words, and counts only if the library knows what is left as a family.
 */
#include "engine/banner/face_names.h"

#include <algorithm>
#include <array>
#include <memory>
#include <string_view>

namespace punctavo::banners {
namespace {

constexpr std::array<std::string_view, 5> kGenericFamilies{"monospace", "sans-serif", "serif", "sans", "mono"};

// The style words a family name may end with, and the style they ask for.
struct StyleWords {
    std::string_view words;
    bool bold, italic;
};
// Searched in order, so the two-word styles stand before the single words they end with: matched
// as Italic first, "X Bold Italic" would be tried as family "X Bold".
constexpr std::array<StyleWords, 8> kStyles{{{"Bold Italic", true, true},
                                             {"Bold Oblique", true, true},
                                             {"Bold", true, false},
                                             {"Italic", false, true},
                                             {"Oblique", false, true},
                                             {"Regular", false, false},
                                             {"Book", false, false},
                                             {"Roman", false, false}}};

}  // namespace

std::optional<Text> genericFamily(FontLibrary& fonts, const Text& name) {
    if (std::find(kGenericFamilies.begin(), kGenericFamilies.end(), name) == kGenericFamilies.end())
        return std::nullopt;
    return fonts.genericFamily(name);
}

std::optional<StyledFamily> styledFamily(FontLibrary& fonts, std::string_view name) {
    for (const StyleWords& style : kStyles) {
        // The size check leaves at least one character for the family and keeps the subtraction
        // below from wrapping: "Bold" is 4 long, not above 5, and is skipped. The space check
        // turns away "DemiBold".
        if (name.size() <= style.words.size() + 1 || !name.ends_with(style.words) ||
            name[name.size() - style.words.size() - 1] != ' ')
            continue;
        Text family(name.substr(0, name.size() - style.words.size() - 1));
        // An unknown family does not end the search: a shorter style may still leave a known one.
        if (fonts.knowsFamily(family)) return StyledFamily{std::move(family), style.bold, style.italic};
    }
    return std::nullopt;
}

}  // namespace punctavo::banners
