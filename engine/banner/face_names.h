#pragma once
// Names of faces that are no installed family, as fontconfig's configuration
// resolves them: the generic families and font files.
#include <optional>

#include "engine/text.h"

namespace punctavo::banners {

// The installed family fontconfig gives a generic name (monospace,
// sans-serif, serif, sans, mono); nothing for any other name.
std::optional<Text> genericFamily(const Text& name);

// The family of the font file at `path`; nothing when it is no font file.
std::optional<Text> fileFamily(const Text& path);

}  // namespace punctavo::banners
