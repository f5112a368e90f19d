/*
 * Reads and writes a panel's settings as one flat record: a version, thirteen fixed fields, then a
 * font and a picture that each follow their own length. Reading goes front to back and returns
 * nothing when a value is missing or a version or length is out of range, so a half-read record
 * never reaches the caller. Both functions must keep the same field order, because the record
 * carries no field names.
 */
#include "conversion/draw_panel_settings.h"

namespace punctavo {
namespace {

bool readColour(RecordReader& reader, Colour& out) { return reader.readUint32(out); }

// A length field: negative lengths make the record inconsistent.
bool readLength(RecordReader& reader, std::size_t& out) {
    // Zero is valid and means an empty block. The test for a negative comes before the cast, which
    // would turn -1 into a huge size.
    std::int32_t length = 0;
    if (!reader.readInt32(length) || length < 0) return false;
    out = static_cast<std::size_t>(length);
    return true;
}

// The length field is signed, so a size must not exceed 2147483647.
std::int32_t byteCount(std::size_t size) { return static_cast<std::int32_t>(size); }

}  // namespace

std::optional<DrawPanelSettings> readDrawPanelSettings(ByteView bytes) {
    RecordReader reader(bytes);
    DrawPanelSettings s;
    if (!reader.readInt32(s.version) || s.version < 0 || s.version > DrawPanelSettings::kNewestVersion)
        return std::nullopt;
    // && runs left to right and stops at the first failed read, so this chain fixes the field
    // order.
    const bool fieldsRead = reader.readInt32(s.borderStyle) && readColour(reader, s.background) &&
                            reader.readInt32(s.picturePlacement) && reader.readInt32(s.keepDrawings) &&
                            reader.readInt32(s.drawingUnit) && reader.readInt32(s.penStyle) &&
                            reader.readInt32(s.drawMode) && reader.readInt32(s.penWidth) &&
                            readColour(reader, s.penColour) && reader.readInt32(s.brushStyle) &&
                            readColour(reader, s.brushColour) && readColour(reader, s.textColour) &&
                            readColour(reader, s.textBackground);
    if (!fieldsRead) return std::nullopt;

    std::size_t fontLength = 0;
    ByteView font;
    if (!readLength(reader, fontLength) || !reader.readBytes(fontLength, font)) return std::nullopt;
    // A font of any other length is skipped: the panel then has no font of its own.
    s.font = PanelFont::fromBytes(font);

    std::size_t pictureLength = 0;
    ByteView picture;
    if (!readLength(reader, pictureLength) || !reader.readBytes(pictureLength, picture)) return std::nullopt;
    // Copied out, so the settings keep their picture after the input bytes are gone.
    s.picture.assign(picture.begin(), picture.end());
    return s;
}

Bytes writeDrawPanelSettings(const DrawPanelSettings& s) {
    RecordWriter writer;
    writer.int32(s.version)
        .int32(s.borderStyle)
        .uint32(s.background)
        .int32(s.picturePlacement)
        .int32(s.keepDrawings)
        .int32(s.drawingUnit)
        .int32(s.penStyle)
        .int32(s.drawMode)
        .int32(s.penWidth)
        .uint32(s.penColour)
        .int32(s.brushStyle)
        .uint32(s.brushColour)
        .uint32(s.textColour)
        .uint32(s.textBackground);
    if (s.font) {
        const auto font = s.font->toBytes();
        writer.int32(byteCount(font.size())).bytes(font);
    } else {
        writer.int32(0);  // no font of its own
    }
    writer.int32(byteCount(s.picture.size())).bytes(s.picture);
    return writer.take();
}

}  // namespace punctavo
