#pragma once
// Mixed-direction text in visual order, by the Unicode bidirectional algorithm.
#include <cstddef>
#include <string_view>
#include <vector>

namespace punctavo {

struct BidiRun {
    std::size_t start, end;  // in the text
    bool rightToLeft;
};

// The text's runs of one embedding level, left to right as they are seen; a
// text of one direction is one run.
std::vector<BidiRun> visualRuns(std::u32string_view text);

}  // namespace punctavo
