#pragma once
// How many terminal columns a text takes, as wcwidth says in a UTF-8 locale:
// a CJK or other wide symbol counts 2, a combining mark 0.
#include <cstdint>
#include <string_view>

namespace punctavo::cli {

std::int32_t terminalColumns(std::string_view utf8);

}  // namespace punctavo::cli
