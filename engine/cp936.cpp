/*
 * Converts texts between code page 936, UTF-8 and UTF-32, with UTF-32 in the machine's own byte
 * order as the meeting point. The code page side runs through iconv: transcode drives a per-thread
 * converter and puts a replacement wherever a unit cannot be converted. UTF-8 is decoded and
 * encoded by hand, so it needs no iconv. Bad input is replaced, not reported, and where iconv
 * cannot open a converter both code page directions still carry ASCII.
 */
#include "engine/cp936.h"

#include <iconv.h>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstddef>
#include <cstring>

namespace punctavo {
namespace {

constexpr const char* kCp936 = "CP936";
// The byte order is named so that iconv writes no byte order mark and its output can be copied
// straight into char32_t values.
constexpr const char* kUtf32 = std::endian::native == std::endian::little ? "UTF-32LE" : "UTF-32BE";

// One iconv conversion, opened on first use and kept for the life of the thread.
class Converter {
public:
    Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
    ~Converter() {
        // A failed iconv_open leaves no descriptor to close.
        if (ok()) iconv_close(cd_);
    }
    // A copy would close the same descriptor a second time.
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    bool ok() const { return cd_ != reinterpret_cast<iconv_t>(-1); }

    // Converts as much as it can; false (with errno set) where it stopped early.
    bool convert(char*& in, std::size_t& inLeft, char*& out, std::size_t& outLeft) {
        // iconv moves the pointers and lowers the counts even when it stops early, and transcode
        // resumes from them. Its result otherwise counts inexact conversions, so only -1 means a
        // stop.
        return iconv(cd_, &in, &inLeft, &out, &outLeft) != static_cast<std::size_t>(-1);
    }
    // Null buffers put the descriptor back into its initial state, dropping what an earlier text
    // left behind.
    void reset() { iconv(cd_, nullptr, nullptr, nullptr, nullptr); }

private:
    iconv_t cd_;
};

// One converter per thread: an iconv descriptor keeps state between calls.
Converter& cp936ToUtf32() {
    thread_local Converter converter(kUtf32, kCp936);
    return converter;
}

Converter& utf32ToCp936() {
    thread_local Converter converter(kCp936, kUtf32);
    return converter;
}

// Runs an open converter over `input`. A unit of `unitSize` bytes that it cannot
// convert becomes `replacement`, and conversion goes on with the next unit.
std::string transcode(Converter& converter, std::string_view input, std::size_t unitSize,
                      std::string_view replacement, std::size_t expectedSize) {
    // Both callers pass the largest size their text should need, so growing is the exception; the
    // buffer is cut to `used` at the end.
    std::string output(expectedSize + replacement.size(), '\0');
    std::size_t used = 0;
    char* in = const_cast<char*>(input.data());  // iconv only reads through it
    std::size_t inLeft = input.size();
    converter.reset();
    while (inLeft > 0) {
        // Rebuilt on every turn, because a resize may have moved the buffer.
        char* out = output.data() + used;
        std::size_t outLeft = output.size() - used;
        const bool finished = converter.convert(in, inLeft, out, outLeft);
        // Read at once, before another library call can overwrite errno.
        const int error = errno;
        used = output.size() - outLeft;
        if (finished) break;
        if (error == E2BIG) {
            // The input still points at the first unconverted character, so the retry loses
            // nothing.
            output.resize(output.size() * 2 + 16);
            continue;
        }
        // An invalid or incomplete unit.
        if (output.size() - used < replacement.size()) output.resize(used + replacement.size());
        std::memcpy(output.data() + used, replacement.data(), replacement.size());
        used += replacement.size();
        // For code page 936 the unit is one byte, so a bad lead byte costs only itself: 81 20
        // gives U+FFFD and then a space. The minimum keeps inLeft from wrapping below zero when
        // the last unit is cut short.
        const std::size_t skipped = std::min(unitSize, inLeft);
        in += skipped;
        inLeft -= skipped;
        converter.reset();
    }
    output.resize(used);
    return output;
}

bool isContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// Decodes one UTF-8 character at `pos`; returns its length, or 0 when it is invalid.
std::size_t decodeOne(std::string_view utf8, std::size_t pos, char32_t& out) {
    // Where char is signed, a byte from 0x80 up would be negative and pass as ASCII without this
    // cast.
    const auto lead = static_cast<unsigned char>(utf8[pos]);
    std::size_t length = 0;
    char32_t value = 0;
    char32_t minimum = 0;
    if (lead < 0x80) {
        out = lead;
        return 1;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2, value = lead & 0x1F, minimum = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3, value = lead & 0x0F, minimum = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4, value = lead & 0x07, minimum = 0x10000;
    } else {
        // 80 to BF only continue a character, C0 and C1 could only begin overlong forms of ASCII,
        // and F5 upward would lie beyond U+10FFFF.
        return 0;
    }
    // A character cut off by the end of the text is invalid; this also keeps the loop inside the
    // view. `pos` must be below the size.
    if (utf8.size() - pos < length) return 0;
    for (std::size_t i = 1; i < length; ++i) {
        const auto byte = static_cast<unsigned char>(utf8[pos + i]);
        if (!isContinuation(byte)) return 0;
        // Each byte adds six bits: E4 B8 AD goes from 4 to 0x138 to 0x4E2D.
        value = (value << 6) | (byte & 0x3F);
    }
    // The minimum refuses overlong forms, such as E0 80 AF for 0x2F; the scalar test refuses
    // surrogates (ED A0 80) and values past the end (F4 90 80 80 is 0x110000).
    if (value < minimum || !isUnicodeScalar(value)) return 0;
    out = value;
    return length;
}

}  // namespace

std::u32string decodeCp936(const Cp936Text& text) {
    std::u32string decoded;
    Converter& converter = cp936ToUtf32();
    if (!converter.ok()) {  // without iconv only ASCII can be read
        for (char byte : text.bytes) {
            const auto value = static_cast<unsigned char>(byte);
            decoded += value < 0x80 ? char32_t{value} : kReplacementCharacter;
        }
        return decoded;
    }
    // Passed on as its four bytes in memory, which match the byte order of kUtf32.
    const char32_t replacement = kReplacementCharacter;
    const std::string bytes =
        transcode(converter, text.bytes, 1,
                  std::string_view(reinterpret_cast<const char*>(&replacement), sizeof replacement),
                  text.bytes.size() * sizeof(char32_t));
    decoded.resize(bytes.size() / sizeof(char32_t));
    // Copied rather than read through a cast pointer, since a char buffer may not be viewed as
    // char32_t.
    std::memcpy(decoded.data(), bytes.data(), decoded.size() * sizeof(char32_t));
    return decoded;
}

Text cp936ToUtf8(const Cp936Text& text) { return encodeUtf8(decodeCp936(text)); }

Cp936Text utf8ToCp936(std::string_view utf8) {
    // Invalid UTF-8 decodes to U+FFFD, which code page 936 cannot hold either: both become '?'.
    const std::u32string characters = decodeUtf8(utf8);
    Converter& converter = utf32ToCp936();
    if (!converter.ok()) {
        Cp936Text encoded;
        for (char32_t c : characters) encoded.bytes += c < 0x80 ? static_cast<char>(c) : '?';
        return encoded;
    }
    // A view of the storage of `characters`, which must stay alive and unchanged until transcode
    // returns.
    const std::string_view units(reinterpret_cast<const char*>(characters.data()),
                                 characters.size() * sizeof(char32_t));
    // Two bytes are the most a character takes in this code page. The unit is a whole char32_t, so
    // each character that does not fit gives a single '?'.
    return {transcode(converter, units, sizeof(char32_t), "?", characters.size() * 2)};
}

std::u32string decodeUtf8(std::string_view utf8) {
    std::u32string decoded;
    // Every character takes at least one byte, so this never has to grow.
    decoded.reserve(utf8.size());
    for (std::size_t pos = 0; pos < utf8.size();) {
        char32_t c = 0;
        const std::size_t length = decodeOne(utf8, pos, c);
        decoded += length == 0 ? kReplacementCharacter : c;
        // Only one byte is skipped after a failure, so E4 B8 41 gives U+FFFD twice and then 'A'.
        pos += length == 0 ? 1 : length;
    }
    return decoded;
}

Text encodeUtf8(std::u32string_view text) {
    std::string encoded;
    encoded.reserve(text.size());
    for (char32_t c : text) {
        // Keeps the output valid UTF-8 even for surrogates and values above U+10FFFF.
        if (!isUnicodeScalar(c)) c = kReplacementCharacter;
        if (c < 0x80) {
            encoded += static_cast<char>(c);
        } else if (c < 0x800) {
            encoded += static_cast<char>(0xC0 | (c >> 6));
            encoded += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            encoded += static_cast<char>(0xE0 | (c >> 12));
            encoded += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            encoded += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            encoded += static_cast<char>(0xF0 | (c >> 18));
            encoded += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            encoded += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            encoded += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return encoded;
}

}  // namespace punctavo
