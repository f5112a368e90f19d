#pragma once
// punctavo-cli --export-font: a face's characters as a font for a display.
#include <string>
#include <vector>

#include "cli/options.h"

namespace punctavo::cli {

// The code points of a list such as "32-126,0xA9,U+4E00-U+4E0F", in order,
// each once; a usage Failure for a list that names none or that cannot be read.
std::vector<char32_t> codePoints(const std::string& list);

// The font file, whole; a usage Failure for what it cannot hold or a
// character the face lacks (unless --allow-missing, which leaves it out).
std::string exportedFont(const Options& o);

}  // namespace punctavo::cli
