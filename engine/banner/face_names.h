#pragma once
// Names of faces that are no installed family, as the font library resolves
// them: the generic families and families with style words.
#include <optional>

#include "engine/text.h"
#include "engine/text_renderer.h"

namespace punctavo::banners {

// The installed family the library gives a generic name (monospace,
// sans-serif, serif, sans, mono); nothing for any other name.
std::optional<Text> genericFamily(FontLibrary& fonts, const Text& name);

struct StyledFamily {
    Text family;
    bool bold = false;
    bool italic = false;
};

// An installed family followed by style words ("DejaVu Sans Bold Oblique",
// "DejaVu Sans Mono Book"): the family and the style the words ask for.
// Nothing for any other name.
std::optional<StyledFamily> styledFamily(FontLibrary& fonts, std::string_view name);

}  // namespace punctavo::banners
