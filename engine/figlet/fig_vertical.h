#pragma once
// Printed lines of FIGcharacters stacked one below the other, at full height,
// fitted or smushed by FIGfont 2.2's vertical rules.
#include <string>
#include <vector>

#include "engine/figlet/fig_layout.h"

namespace punctavo::figlet {

// `rules`: the vertical smushing rules shifted down to 1 to 16 (see smushVertically).
std::vector<std::u32string> stackLines(std::vector<std::vector<std::u32string>> lines, VerticalLayout layout, int rules);

}  // namespace punctavo::figlet
