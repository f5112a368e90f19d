#pragma once
// Texts as the whole program passes them around.
#include <string>

namespace punctavo {

// The engine's text: Unicode, as UTF-8 bytes, no terminator. The empty string
// is a valid value everywhere. Each front end converts at its edge.
using Text = std::string;

// Bytes in code page 936 (simplified Chinese), as the form's records hold their
// texts and as punctavo-cli reads and writes with --encoding=cp936. A type of
// its own, so that only engine/cp936.h turns it into a Text or back.
struct Cp936Text {
    std::string bytes;

    bool empty() const { return bytes.empty(); }
    bool operator==(const Cp936Text&) const = default;
};

// The control characters (Unicode category Cc): the art leaves them out.
inline bool isControl(char32_t c) { return c < 0x20 || (c >= 0x7F && c < 0xA0); }

// The line end of the window's output box, and of punctavo-cli with --crlf.
inline constexpr const char* kCrLf = "\r\n";

}  // namespace punctavo
