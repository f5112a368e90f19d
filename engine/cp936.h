#pragma once
// Code page 936 texts to and from Unicode, through iconv.
#include <string>
#include <string_view>

#include "engine/text.h"

namespace punctavo {

inline constexpr char32_t kReplacementCharacter = U'\uFFFD';

// A Unicode scalar value: a code point that is not a surrogate. Only these
// can be encoded or drawn; anything else stands for U+FFFD.
constexpr bool isUnicodeScalar(char32_t c) { return c <= 0x10FFFF && (c < 0xD800 || c > 0xDFFF); }

// Every valid character becomes its code point; a byte that starts no valid
// character becomes U+FFFD and decoding goes on with the next byte.
std::u32string decodeCp936(const Cp936Text& text);

// Decoding as above, written as UTF-8.
Text cp936ToUtf8(const Cp936Text& text);

// Characters that code page 936 cannot hold, and invalid UTF-8, become '?'.
Cp936Text utf8ToCp936(std::string_view utf8);

// Decodes UTF-8; invalid sequences become U+FFFD.
std::u32string decodeUtf8(std::string_view utf8);
Text encodeUtf8(std::u32string_view text);

}  // namespace punctavo
