#pragma once
// The drawing panel's stored font description and the FontSpec field writes
// that change it one field at a time.
#include <array>
#include <cstdint>
#include <optional>

#include "conversion/record_reader.h"
#include "conversion/text.h"

namespace punctavo {

// 60 bytes in the layout of a LOGFONT record.
struct PanelFont {
    static constexpr std::size_t kByteSize = 60;
    static constexpr std::size_t kFaceNameBytes = 32;

    std::int32_t height = -14;  // <0 character (em) height, >0 cell height, 0 default
    std::int32_t width = 0;
    std::int32_t escapement = 0;   // tenths of a degree
    std::int32_t orientation = 0;  // tenths of a degree
    std::int32_t weight = 400;     // 0 or 400 normal, 700 bold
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
    Text faceNameText() const;
    // Stores `name` (at most 31 bytes are kept) and clears the rest of the field.
    void setFaceName(const Text& name);

    // Exactly 60 bytes, or nothing.
    static std::optional<PanelFont> fromBytes(ByteView bytes);
    std::array<std::uint8_t, kByteSize> toBytes() const;

    bool operator==(const PanelFont&) const = default;
};

// The face name a FontSpec name write puts when the text is empty or too long.
inline const Text kDefaultSongFaceName = "\xCB\xCE\xCC\xE5";  // 宋体

// Points to pixels and back at a vertical resolution, halves away from zero.
std::int32_t pointsToHeight(std::int32_t points, std::int32_t dpiY);  // negative result
std::int32_t heightToPoints(std::int32_t height, std::int32_t dpiY);

// The FontSpec field writes as plain functions on a PanelFont.
PanelFont withAngle(PanelFont font, std::int32_t tenths);
PanelFont withBold(PanelFont font, bool bold);
PanelFont withItalic(PanelFont font, bool italic);
PanelFont withStrikeout(PanelFont font, bool strikeout);
PanelFont withUnderline(PanelFont font, bool underline);
PanelFont withSize(PanelFont font, std::int32_t points, std::int32_t dpiY);
PanelFont withName(PanelFont font, const Text& name);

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
    virtual void writeName(const Text& name) = 0;
};

}  // namespace punctavo
