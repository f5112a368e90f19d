#pragma once
// How a number typed by the user becomes a count.
#include <cstdint>

#include "engine/text.h"

namespace punctavo {

// Folds full-width forms to ASCII (the ones code page 936 holds: full-width
// digits, signs and letters, the ideographic space), then parses a leading decimal number
// (optional sign, digits with at most one '.', optional e/E/d/D exponent).
// A text holding no number gives 0; out of range magnitudes give +-infinity or 0.
double TextToNumber(const Text& text);

// Truncates toward zero and keeps the low 32 bits as a signed count.
// NaN, infinities and values beyond the signed 64-bit range give 0.
std::int32_t NumberToCount(double value);

// True when TextToNumber finds a number at the start of the text (after
// folding and white space), false when it gives 0 for want of any digit.
bool holdsNumber(const Text& text);

// Stage 1 of TextToNumber, exposed for tests and fuzzers.
Text foldFullWidth(const Text& text);

}  // namespace punctavo
