#pragma once
// Texts and colours as the whole program passes them around.
#include <cstdint>
#include <string>

namespace punctavo {

// The engine's text: Unicode, as UTF-8 bytes, no terminator. The empty string
// is a valid value everywhere. Each front end converts at its edge.
using Text = std::string;

// Bytes in code page 936 (simplified Chinese), as the form's records hold their
// texts and as punctavo-cli reads and writes with --encoding=cp936.
using Cp936Text = std::string;

// The line end of the window's output box, and of punctavo-cli with --crlf.
inline constexpr const char* kCrLf = "\r\n";

// A colour 0x00BBGGRR: red in the low byte. Black is exactly 0.
using Colour = std::uint32_t;

inline constexpr Colour kBlack = 0x000000;
// What a pixel read outside a surface gives; never ink.
inline constexpr Colour kOutsideColour = 0xFFFFFFFF;
// In settings records: "the system's button-face colour", looked up at use.
// As a text background: no background at all.
inline constexpr Colour kButtonFaceColour = 0xFF000000;
// The button-face colour used where no desktop palette supplies one.
inline constexpr Colour kStandaloneButtonFace = 0x00F0F0F0;

}  // namespace punctavo
