#include "engine/banner/terminal_columns.h"

#include <uniwidth.h>

#include <algorithm>

#include "engine/cp936.h"

namespace punctavo::banners {

std::int32_t terminalColumns(std::string_view utf8, std::int32_t ambiguousColumns) {
    // libunistring counts the ambiguous symbols wide for the East Asian encodings.
    const char* encoding = ambiguousColumns == 2 ? "GBK" : "UTF-8";
    std::int32_t columns = 0;
    for (char32_t c : decodeUtf8(utf8)) columns += std::max(uc_width(c, encoding), 0);
    return columns;
}

}  // namespace punctavo::banners
