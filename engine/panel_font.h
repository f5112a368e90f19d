#pragma once
// The drawing panel's stored font description and the FontSpec field writes
// that change it one field at a time.
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <tuple>

#include "engine/text.h"

namespace punctavo {

// The drawing panel's font height at start: 14-pixel characters.
inline constexpr std::int32_t kDefaultFontHeight = -14;

// A font described as a LOGFONT record is; the form stores it as 60 bytes.
struct PanelFont {
    static constexpr std::size_t kByteSize = 60;
    static constexpr std::size_t kFaceNameBytes = 32;
    static constexpr std::size_t kMaxFaceNameBytes = kFaceNameBytes - 1;  // a NUL ends the name
    static constexpr std::int32_t kFullTurn = 3600;  // tenths of a degree
    // Weights on the scale of 100 to 900; 0 stands for normal too.
    static constexpr std::int32_t kNormalWeight = 400;
    static constexpr std::int32_t kBoldWeight = 700;

    std::int32_t height = kDefaultFontHeight;  // <0 character (em) height, >0 cell height, 0 default
    std::int32_t width = 0;
    std::int32_t escapement = 0;   // tenths of a degree
    std::int32_t orientation = 0;  // tenths of a degree
    std::int32_t weight = kNormalWeight;
    std::uint8_t italic = 0;
    std::uint8_t underline = 0;
    std::uint8_t strikeout = 0;
    std::uint8_t charSet = 134;
    std::uint8_t outPrecision = 0;
    std::uint8_t clipPrecision = 0;
    std::uint8_t quality = 0;
    std::uint8_t pitchAndFamily = 0;
    std::array<std::uint8_t, kFaceNameBytes> faceName{};  // ends at the first NUL

    // The face name: the bytes before the first NUL, at most 31 of them.
    Cp936Text faceNameText() const;
    // Stores `name` (at most 31 bytes are kept) and clears the rest of the field.
    void setFaceName(const Cp936Text& name);

    bool operator==(const PanelFont&) const = default;
    // Spelled out: not every C++ library orders std::array with <=> (the WebAssembly build's does not).
    bool operator<(const PanelFont& other) const;

private:
    auto tied() const {
        return std::tie(height, width, escapement, orientation, weight, italic, underline, strikeout, charSet,
                        outPrecision, clipPrecision, quality, pitchAndFamily, faceName);
    }
};

inline bool PanelFont::operator<(const PanelFont& other) const { return tied() < other.tied(); }

// The face name a FontSpec name write puts when the text is empty or too long.
inline const Cp936Text kDefaultSongFaceName{"\xCB\xCE\xCC\xE5"};  // 宋体

// True when the face-name field can hold the face `utf8` names: not empty,
// at most kMaxFaceNameBytes in code page 936, and only characters code page
// 936 has, so that the name reads back unchanged.
bool faceNameFits(std::string_view utf8);

// An angle in tenths of a degree as the part of a full turn in [0, 3600).
std::int32_t angleWithinTurn(std::int32_t tenths);

inline constexpr std::int32_t kPointsPerInch = 72;
// The vertical resolution of a standard display, dots per inch.
inline constexpr std::int32_t kStandardDpi = 96;

// The largest size a panel font is chosen at, in points: the font chooser's
// size field takes no more, which keeps every height far from overflow.
inline constexpr double kMaxPoints = 1638.0;

// Points to pixels and back at a vertical resolution, halves away from zero;
// a resolution of 0 or below stands for a standard display's.
std::int32_t pointsToHeight(std::int32_t points, std::int32_t dpiY);  // negative result
std::int32_t heightToPoints(std::int32_t height, std::int32_t dpiY);
// Sizes in tenths of a point (10.5 points is 105), by the same rule.
std::int32_t tenthPointsToHeight(std::int32_t tenths, std::int32_t dpiY);  // negative result

// The FontSpec field writes as plain functions on a PanelFont.
PanelFont withAngle(PanelFont font, std::int32_t tenths);
PanelFont withBold(PanelFont font, bool bold);
PanelFont withItalic(PanelFont font, bool italic);
PanelFont withStrikeout(PanelFont font, bool strikeout);
PanelFont withUnderline(PanelFont font, bool underline);
PanelFont withSize(PanelFont font, std::int32_t points, std::int32_t dpiY);
PanelFont withName(PanelFont font, const Cp936Text& name);

// The record through which the drawing panel's font is set, field by field.
class FontSpec {
public:
    virtual ~FontSpec() = default;
    virtual void writeAngle(std::int32_t tenths) = 0;
    virtual void writeBold(bool bold) = 0;
    virtual void writeItalic(bool italic) = 0;
    virtual void writeStrikeout(bool strikeout) = 0;
    virtual void writeUnderline(bool underline) = 0;
    virtual void writeSize(std::int32_t points) = 0;
    virtual void writeName(const Cp936Text& name) = 0;
};

}  // namespace punctavo
