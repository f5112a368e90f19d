/*
 * Cuts the stored name at its NUL and runs it through iconv, putting a replacement character in
 * for each byte that can't be decoded and going on after it.
 */
#include "conversion/font_face_name.h"

#include <iconv.h>

#include <algorithm>
#include <cerrno>

namespace punctavo {

namespace {

constexpr std::size_t kMaxFaceNameBytes = PanelFont::kFaceNameBytes - 1;
constexpr char kUtf8Replacement[] = "\xEF\xBF\xBD";

}  // namespace

std::string faceNameUtf8(const PanelFont& font) {
    const auto* begin = reinterpret_cast<const char*>(font.faceName.data());
    const auto* end = std::find(begin, begin + kMaxFaceNameBytes, '\0');
    std::string bytes(begin, end);
    if (bytes.empty()) return {};

    iconv_t converter = iconv_open("UTF-8", "CP936");
    // Without a converter the name comes back undecoded, which still serves plain ASCII names.
    if (converter == reinterpret_cast<iconv_t>(-1)) return bytes;

    std::string utf8;
    char* in = bytes.data();
    std::size_t inLeft = bytes.size();
    char buffer[4 * kMaxFaceNameBytes + 4];
    while (inLeft > 0) {
        char* out = buffer;
        std::size_t outLeft = sizeof buffer;
        const std::size_t result = iconv(converter, &in, &inLeft, &out, &outLeft);
        utf8.append(buffer, out);
        // iconv stops at the bad byte with the good ones before it converted, so one byte is
        // skipped and the rest retried: 'A' followed by a lone 0x81 gives A and U+FFFD.
        if (result == static_cast<std::size_t>(-1) && (errno == EILSEQ || errno == EINVAL)) {
            utf8 += kUtf8Replacement;
            ++in;
            --inLeft;
        } else if (result == static_cast<std::size_t>(-1)) {
            break;  // any other failure: keep what was decoded
        }
    }
    iconv_close(converter);
    return utf8;
}

}  // namespace punctavo
