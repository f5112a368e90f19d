// Number conversions: never crash; a count is the truncation of a finite value
// in range, wrapped to 32 bits; folding never makes a text longer.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/numbers.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const punctavo::Text text(reinterpret_cast<const char*>(data), size);
    if (punctavo::foldFullWidth(text).size() > text.size()) std::abort();

    const double value = punctavo::TextToNumber(text);
    if (std::isnan(value)) std::abort();
    if (!punctavo::holdsNumber(text) && value != 0.0) std::abort();

    const std::int32_t count = punctavo::NumberToCount(value);
    if (std::isfinite(value) && std::fabs(value) < 9.2e18) {
        const auto truncated = static_cast<std::int64_t>(std::trunc(value));
        if (count != static_cast<std::int32_t>(static_cast<std::uint32_t>(truncated))) std::abort();
    } else if (std::isinf(value) && count != 0) {
        std::abort();
    }
    return 0;
}
