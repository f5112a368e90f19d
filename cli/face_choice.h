#pragma once
// What --font names: an installed family, a generic family (monospace,
// sans-serif, serif), a family followed by its style ("DejaVu Sans Bold
// Oblique") or a font file, which is added to the fonts of this run.
#include <optional>

#include "engine/text.h"

namespace punctavo::cli {

struct FaceChoice {
    Text family;
    bool bold = false;
    bool italic = false;
};

// Nothing when the name is none of these.
std::optional<FaceChoice> chosenFace(const Text& typed);

}  // namespace punctavo::cli
