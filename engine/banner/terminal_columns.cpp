#include "engine/banner/terminal_columns.h"

#include <algorithm>
#include <cwchar>
#include <locale.h>

#include "engine/cp936.h"

namespace punctavo::cli {

std::int32_t terminalColumns(std::string_view utf8) {
    // wcwidth answers for the thread's locale: ask in C.UTF-8 whatever the user's is.
    const locale_t utf8Locale = newlocale(LC_CTYPE_MASK, "C.UTF-8", locale_t{});
    const locale_t previous = uselocale(utf8Locale);
    std::int32_t columns = 0;
    for (char32_t c : decodeUtf8(utf8)) columns += std::max(wcwidth(static_cast<wchar_t>(c)), 0);
    uselocale(previous);
    freelocale(utf8Locale);
    return columns;
}

}  // namespace punctavo::cli
