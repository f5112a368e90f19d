#pragma once
// What --font names: an installed family, a generic family (monospace,
// sans-serif, serif), a font file, a family followed by its style ("DejaVu
// Sans Bold Oblique") or a face's full name ("DejaVu Sans ExtraLight").
#include <optional>

#include "engine/text.h"

namespace punctavo::cli {

struct FaceChoice {
    Text family{};  // empty for a face chosen by its full name
    bool bold = false;
    bool italic = false;
    std::optional<Text> file{};      // the font file named, drawn from that file itself
    std::optional<Text> fullName{};  // a face's own full name ("DejaVu Sans ExtraLight"), drawn from that face
};

// Nothing when the name is none of these.
std::optional<FaceChoice> chosenFace(const Text& typed);

}  // namespace punctavo::cli
