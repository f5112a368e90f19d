#pragma once
// Splitting a text into the lines that are drawn one below the other.
#include <string_view>
#include <vector>

namespace punctavo {

// Breaks at CR LF (one break), a lone CR or a lone LF. A break at the very end
// starts no further line; an empty text has no lines.
std::vector<std::u32string_view> splitLines(std::u32string_view text);

}  // namespace punctavo
