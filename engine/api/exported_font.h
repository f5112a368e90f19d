#pragma once
// The export call: a face's characters as a font file for a display, with
// the checks of what the options ask of it.
#include <string>

#include "engine/api/api_options.h"

namespace punctavo::api {

// The font file of the export_font option's layout, whole; throws for what
// the layout cannot hold and for a character the face lacks, unless
// allow_missing leaves it out.
std::string exportedFont(FontSources fonts, const OptionReader& o);

}  // namespace punctavo::api
