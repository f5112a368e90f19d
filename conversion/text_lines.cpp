/*
 * One scan cuts the text into views of the caller's characters, so those characters must outlive
 * the result.
 */
#include "conversion/text_lines.h"

namespace punctavo {

std::vector<std::u32string_view> splitLines(std::u32string_view text) {
    std::vector<std::u32string_view> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = start;
        while (end < text.size() && text[end] != U'\r' && text[end] != U'\n') ++end;
        // Two breaks in a row give an empty view here, which keeps the blank line.
        lines.push_back(text.substr(start, end - start));
        if (end == text.size()) break;
        std::size_t next = end + 1;
        if (text[end] == U'\r' && next < text.size() && text[next] == U'\n') ++next;
        start = next;
        if (start == text.size()) break;
    }
    return lines;
}

}  // namespace punctavo
