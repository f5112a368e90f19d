#pragma once
// What --font names: an installed family, a generic family (monospace,
// sans-serif, serif), a family followed by its style ("DejaVu Sans Bold
// Oblique") or a font file.
#include <optional>

#include "engine/text.h"

namespace punctavo::cli {

struct FaceChoice {
    Text family;
    bool bold = false;
    bool italic = false;
    std::optional<Text> file;  // the font file named, drawn from that file itself
};

// Nothing when the name is none of these.
std::optional<FaceChoice> chosenFace(const Text& typed);

}  // namespace punctavo::cli
