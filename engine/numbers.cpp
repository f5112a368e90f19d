#include "engine/numbers.h"

#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <cmath>
#include <cstddef>
#include <string_view>
#include <system_error>

namespace punctavo {
namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

bool isSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// The ASCII character a full-width form folds to, or 0 when `c` stays as it is:
// the full-width forms of the printable ASCII characters (code page 936 holds
// '$' and '~' as the yen and macron signs), the ideographic space, the
// full-width tilde and the two stars.
char32_t foldedCharacter(char32_t c) {
    if (c >= U'\uFF01' && c <= U'\uFF5D' && c != U'\uFF04') return c - 0xFEE0;
    switch (c) {
        case U'\uFFE5': return U'$';
        case U'\uFFE3': return U'~';
        case U'\uFF5E': return U'~';
        case U'\u3000': return U' ';
        case U'\u2605':
        case U'\u2606': return U'*';
        default: return 0;
    }
}

// The parts of a decimal number found at the start of a folded text.
struct DecimalSpan {
    bool negative = false;
    std::string_view mantissa;  // digits with at most one '.', at least one digit
    std::string_view exponent;  // empty, or an optional sign followed by digits
};

bool findDecimal(std::string_view s, DecimalSpan& out) {
    std::size_t i = 0;
    while (i < s.size() && isSpace(s[i])) ++i;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
        out.negative = s[i] == '-';
        ++i;
    }
    const std::size_t mantissaStart = i;
    bool seenPoint = false;
    std::size_t digits = 0;
    for (; i < s.size(); ++i) {
        if (isDigit(s[i])) {
            ++digits;
        } else if (s[i] == '.' && !seenPoint) {
            seenPoint = true;
        } else {
            break;
        }
    }
    if (digits == 0) return false;
    out.mantissa = s.substr(mantissaStart, i - mantissaStart);

    if (i < s.size() && (s[i] == 'e' || s[i] == 'E' || s[i] == 'd' || s[i] == 'D')) {
        std::size_t j = i + 1;
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) ++j;
        const std::size_t digitsStart = j;
        while (j < s.size() && isDigit(s[j])) ++j;
        if (j > digitsStart) out.exponent = s.substr(i + 1, j - i - 1);
    }
    return true;
}

// The power of ten of the leading non-zero digit, with the exponent clamped so
// nothing overflows. Only its sign matters: it tells an overflow from an underflow.
long long decimalMagnitude(const DecimalSpan& span) {
    constexpr long long kClamp = 1'000'000'000'000LL;
    long long exponent = 0;
    bool negativeExponent = false;
    for (char c : span.exponent) {
        if (c == '-') negativeExponent = true;
        if (isDigit(c) && exponent < kClamp) exponent = exponent * 10 + (c - '0');
    }
    if (negativeExponent) exponent = -exponent;

    const std::size_t point = span.mantissa.find('.');
    const std::size_t integerDigits = point == std::string_view::npos ? span.mantissa.size() : point;
    const std::size_t firstNonZero = span.mantissa.find_first_of("123456789");
    if (firstNonZero == std::string_view::npos) return -1;  // the value is zero
    const long long position =
        firstNonZero < integerDigits
            ? static_cast<long long>(integerDigits - firstNonZero - 1)
            : -static_cast<long long>(firstNonZero - integerDigits);
    return position + exponent;
}

double parseDecimal(const DecimalSpan& span) {
    // from_chars takes neither a leading '+' nor a 'd' exponent, and is locale-independent.
    std::string canonical;
    canonical.reserve(span.mantissa.size() + span.exponent.size() + 3);
    if (span.negative) canonical += '-';
    if (span.mantissa.front() == '.') canonical += '0';
    canonical += span.mantissa;
    if (canonical.back() == '.') canonical.pop_back();
    if (!span.exponent.empty()) {
        canonical += 'e';
        canonical += span.exponent;
    }

    double value = 0.0;
#if defined(__cpp_lib_to_chars)
    const bool outOfRange = std::from_chars(canonical.data(), canonical.data() + canonical.size(), value).ec ==
                            std::errc::result_out_of_range;
#else
    // A C++ library without from_chars for doubles (the WebAssembly build's): strtod reads the same
    // text alike there, where the C locale is never changed.
    errno = 0;
    value = std::strtod(canonical.c_str(), nullptr);
    const bool outOfRange = errno == ERANGE;
#endif
    if (outOfRange) {
        const double magnitude = decimalMagnitude(span) >= 0 ? HUGE_VAL : 0.0;
        return span.negative ? -magnitude : magnitude;
    }
    return value;
}

}  // namespace

Text foldFullWidth(const Text& text) {
    // Every folded character is three bytes of UTF-8; all other bytes are copied as they stand.
    Text folded;
    folded.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (i + 2 < text.size()) {
            const auto lead = static_cast<unsigned char>(text[i]);
            const auto second = static_cast<unsigned char>(text[i + 1]);
            const auto third = static_cast<unsigned char>(text[i + 2]);
            const bool threeBytes = (lead & 0xF0) == 0xE0 && (second & 0xC0) == 0x80 && (third & 0xC0) == 0x80;
            const char32_t c = (char32_t{lead & 0x0Fu} << 12) | (char32_t{second & 0x3Fu} << 6) | (third & 0x3Fu);
            if (const char32_t ascii = threeBytes ? foldedCharacter(c) : 0) {
                folded += static_cast<char>(ascii);
                i += 2;
                continue;
            }
        }
        folded += text[i];
    }
    return folded;
}

double TextToNumber(const Text& text) {
    const Text folded = foldFullWidth(text);
    DecimalSpan span;
    if (!findDecimal(folded, span)) return 0.0;
    return parseDecimal(span);
}

bool holdsNumber(const Text& text) {
    DecimalSpan span;
    return findDecimal(foldFullWidth(text), span);
}

std::int32_t NumberToCount(double value) {
    constexpr double kInt64Limit = 9223372036854775808.0;  // 2^63
    if (!(value >= -kInt64Limit && value < kInt64Limit)) return 0;  // also NaN
    const auto truncated = static_cast<std::int64_t>(value);
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(truncated)));
}

}  // namespace punctavo
