/*
 * Turns the drawing panel's settings into their byte record and back: the version, thirteen 32-bit
 * fields, then the font and the picture. The order of the calls is the layout of the record, so
 * the reader and the writer must change together.
 */
#include "engine/draw_panel_settings.h"

#include "engine/record_fields.h"

namespace punctavo {
namespace {

// The value is kept as stored; kButtonFaceColour is not resolved here.
bool readColour(RecordReader& reader, Colour& out) { return reader.readUint32(out); }

}  // namespace

// Gives either complete settings or none: the first read that fails ends the work.
std::optional<DrawPanelSettings> readDrawPanelSettings(ByteView bytes) {
    RecordReader reader(bytes);
    DrawPanelSettings s;
    if (!readVersion(reader, s.version, DrawPanelSettings::kNewestVersion))
        return std::nullopt;
    // && runs from left to right and stops at a failure, so each field is read from its own place
    // in the record.
    const bool fieldsRead = reader.readInt32(s.borderStyle) && readColour(reader, s.background) &&
                            reader.readInt32(s.picturePlacement) && reader.readInt32(s.keepDrawings) &&
                            reader.readInt32(s.drawingUnit) && reader.readInt32(s.penStyle) &&
                            reader.readInt32(s.drawMode) && reader.readInt32(s.penWidth) &&
                            readColour(reader, s.penColour) && reader.readInt32(s.brushStyle) &&
                            readColour(reader, s.brushColour) && readColour(reader, s.textColour) &&
                            readColour(reader, s.textBackground);
    if (!fieldsRead) return std::nullopt;

    // A font of any other length than 60 is skipped: the panel then has no font of its own.
    if (!readControlFont(reader, s.font) || !readCountedBytes(reader, s.picture)) return std::nullopt;
    return s;
}

Bytes writeDrawPanelSettings(const DrawPanelSettings& s) {
    RecordWriter writer;
    // Writes the version the settings hold, not kNewestVersion.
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
    writeControlFont(writer, s.font);
    writeCountedBytes(writer, s.picture);
    return writer.take();
}

}  // namespace punctavo
