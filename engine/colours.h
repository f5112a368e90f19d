#pragma once
// Colours as the whole program passes them around.
#include <cstdint>

namespace punctavo {

// A colour 0x00BBGGRR: red in the low byte. Black is exactly 0.
using Colour = std::uint32_t;

inline constexpr Colour kBlack = 0x000000;
// What a pixel read outside a surface gives; never ink.
inline constexpr Colour kOutsideColour = 0xFFFFFFFF;
// In settings: "the system's button-face colour", looked up at each use.
inline constexpr Colour kButtonFaceColour = 0xFF000000;
// The same value as the drawing panel's text background: no background at all.
inline constexpr Colour kNoTextBackground = 0xFF000000;
// The button-face colour used where no desktop palette supplies one.
inline constexpr Colour kStandaloneButtonFace = 0x00F0F0F0;

}  // namespace punctavo
