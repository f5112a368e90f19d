/*
 * Tries the readings of a typed font name in a fixed order and takes the first that fits, so an
 * installed family wins over a generic name, a file or a style spelled the same.
 */
#include "cli/face_choice.h"

#include "cli/font_options.h"
#include "engine/banner/face_names.h"
#include "engine/panel_font.h"

namespace punctavo::cli {

std::optional<FaceChoice> chosenFace(const Text& typed) {
    FontLibrary& fonts = cliFonts();
    if (fonts.knowsFamily(typed)) return FaceChoice{.family = typed};
    if (auto family = banners::genericFamily(typed)) return FaceChoice{.family = *family};
    if (auto family = banners::fileFamily(typed)) return FaceChoice{.family = *family, .file = typed};
    if (auto styled = banners::styledFamily(fonts, typed))
        return FaceChoice{.family = styled->family, .bold = styled->bold, .italic = styled->italic};
    // The build is only a test that such a face exists; its result is dropped.
    if (fonts.buildFromStyle(PanelFont{}, typed)) return FaceChoice{.fullName = typed};
    return std::nullopt;
}

}  // namespace punctavo::cli
