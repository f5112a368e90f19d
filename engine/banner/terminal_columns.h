#pragma once
// How many terminal columns a text takes, as wcwidth counts them: a CJK or
// other wide symbol counts 2, a combining mark 0, and an East Asian ambiguous
// symbol (▀ ▄ █ ■ ◆ ...) as the terminal shows it, 1 or 2.
#include <cstdint>
#include <string_view>

namespace punctavo::banners {

std::int32_t terminalColumns(std::string_view utf8, std::int32_t ambiguousColumns = 1);

}  // namespace punctavo::banners
