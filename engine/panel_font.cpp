/*
 * Converts between point sizes and signed font heights at a given vertical resolution, and makes
 * changed copies of a PanelFont. Sizes are computed in 64 bits, rounded, then clamped to 32 bits.
 * Each with-function takes its font by value, so the caller's font stays as it was.
 */
#include "engine/panel_font.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

#include "engine/cp936.h"

namespace punctavo {
namespace {

constexpr std::int64_t kTenthsPerPoint = 10;
// A resolution of zero or below means nothing; a standard display's is used instead.

std::int64_t usableDpi(std::int32_t dpi) { return dpi > 0 ? dpi : kStandardDpi; }

// numerator / denominator (denominator > 0) to the nearest integer, halves away from zero.
std::int64_t roundedQuotient(std::int64_t numerator, std::int64_t denominator) {
    // Half the divisor is added to the magnitude before the sign returns: -25 over 10 gives (25 +
    // 5) / 10 = 3, then -3.
    const std::int64_t magnitude = (std::abs(numerator) + denominator / 2) / denominator;
    return numerator < 0 ? -magnitude : magnitude;
}

std::int32_t saturated(std::int64_t value) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(
        value, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

}  // namespace

Cp936Text PanelFont::faceNameText() const {
    // A name that fills all kMaxFaceNameBytes has no zero among them, so the search ends at that
    // limit.
    const auto end = std::find(faceName.begin(), faceName.begin() + kMaxFaceNameBytes, 0);
    return Text(faceName.begin(), end);
}

void PanelFont::setFaceName(const Cp936Text& name) {
    // Clearing first keeps the tail of a longer earlier name from showing after a shorter one.
    faceName.fill(0);
    std::copy_n(name.begin(), std::min(name.size(), kMaxFaceNameBytes), faceName.begin());
}

std::int32_t pointsToHeight(std::int32_t points, std::int32_t dpiY) {
    return saturated(-roundedQuotient(std::int64_t{points} * usableDpi(dpiY), kPointsPerInch));
}

std::int32_t tenthPointsToHeight(std::int32_t tenths, std::int32_t dpiY) {
    return saturated(-roundedQuotient(std::int64_t{tenths} * usableDpi(dpiY), kTenthsPerPoint * kPointsPerInch));
}

std::int32_t heightToPoints(std::int32_t height, std::int32_t dpiY) {
    // Widening comes before abs because the lowest 32-bit value has no positive counterpart in 32
    // bits.
    return saturated(roundedQuotient(std::abs(std::int64_t{height}) * kPointsPerInch, usableDpi(dpiY)));
}

bool faceNameFits(std::string_view utf8) {
    const Text cp936 = utf8ToCp936(utf8);
    // The round trip refuses names that code page 936 would alter.
    return !cp936.empty() && cp936.size() <= PanelFont::kMaxFaceNameBytes && cp936ToUtf8(cp936) == utf8;
}

std::int32_t angleWithinTurn(std::int32_t tenths) {
    const std::int32_t angle = tenths % PanelFont::kFullTurn;  // cannot overflow: the divisor is not -1
    // The remainder keeps the sign of tenths, so -1 becomes kFullTurn - 1.
    return angle < 0 ? angle + PanelFont::kFullTurn : angle;
}

PanelFont withAngle(PanelFont font, std::int32_t tenths) {
    const std::int32_t angle = angleWithinTurn(tenths);
    font.escapement = angle;
    font.orientation = angle;
    return font;
}

PanelFont withBold(PanelFont font, bool bold) {
    // Turning bold off stores 0, whatever weight the font had before.
    font.weight = bold ? PanelFont::kBoldWeight : 0;
    return font;
}

PanelFont withItalic(PanelFont font, bool italic) {
    font.italic = italic ? 1 : 0;
    return font;
}

PanelFont withStrikeout(PanelFont font, bool strikeout) {
    font.strikeout = strikeout ? 1 : 0;
    return font;
}

PanelFont withUnderline(PanelFont font, bool underline) {
    font.underline = underline ? 1 : 0;
    return font;
}

PanelFont withSize(PanelFont font, std::int32_t points, std::int32_t dpiY) {
    font.height = pointsToHeight(std::max(points, 0), dpiY);
    return font;
}

PanelFont withName(PanelFont font, const Cp936Text& name) {
    // An overlong name gives way to the default face here, before setFaceName could cut it short.
    const bool fits = !name.empty() && name.size() <= PanelFont::kMaxFaceNameBytes;
    font.setFaceName(fits ? name : kDefaultSongFaceName);
    return font;
}

}  // namespace punctavo
