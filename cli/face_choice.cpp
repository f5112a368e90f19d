#include "cli/face_choice.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "cli/font_options.h"
#include "engine/banner/face_names.h"
#include "engine/text_renderer.h"

namespace punctavo::cli {
namespace {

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

}  // namespace

std::optional<FaceChoice> chosenFace(const Text& typed) {
    FontLibrary& fonts = cliFonts();
    if (fonts.knowsFamily(typed)) return FaceChoice{typed};
    if (auto family = banners::genericFamily(typed)) return FaceChoice{*family};
    if (auto family = banners::fileFamily(typed)) return FaceChoice{*family, false, false, typed};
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
