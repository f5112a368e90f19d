/*
 * Turns settings into record bytes and back, with one overloaded call per field type. A field list
 * calls the reader or the writer in record order; the reader advances a RecordReader, the writer
 * appends to a RecordWriter. The reader's ok_ flag links its calls: once a field fails it stays
 * false, later fields are left alone, and readRecord tests it after the walk.
 */
#include "form/record_fields.h"

#include <algorithm>

namespace punctavo {

std::optional<PanelFont> readPanelFont(ByteView bytes) {
    // This check covers the reads below, whose results are not tested: 20 bytes of integers, 8
    // single-byte fields and a 32-byte face name make 60.
    if (bytes.size() != PanelFont::kByteSize) return std::nullopt;
    RecordReader reader(bytes);
    PanelFont font;
    reader.readInt32(font.height);
    reader.readInt32(font.width);
    reader.readInt32(font.escapement);
    reader.readInt32(font.orientation);
    reader.readInt32(font.weight);
    ByteView flags;
    reader.readBytes(8, flags);
    font.italic = flags[0];
    font.underline = flags[1];
    font.strikeout = flags[2];
    font.charSet = flags[3];
    font.outPrecision = flags[4];
    font.clipPrecision = flags[5];
    font.quality = flags[6];
    font.pitchAndFamily = flags[7];
    ByteView name;
    reader.readBytes(PanelFont::kFaceNameBytes, name);
    std::copy(name.begin(), name.end(), font.faceName.begin());
    return font;
}

std::array<std::uint8_t, PanelFont::kByteSize> writePanelFont(const PanelFont& font) {
    // This order must match flags[0] to flags[7] in readPanelFont.
    const std::uint8_t flags[] = {font.italic,       font.underline,    font.strikeout, font.charSet,
                                  font.outPrecision, font.clipPrecision, font.quality,   font.pitchAndFamily};
    const Bytes written = RecordWriter()
                              .int32(font.height)
                              .int32(font.width)
                              .int32(font.escapement)
                              .int32(font.orientation)
                              .int32(font.weight)
                              .bytes(flags)
                              .bytes(font.faceName)
                              .take();
    std::array<std::uint8_t, PanelFont::kByteSize> bytes{};
    std::copy(written.begin(), written.end(), bytes.begin());
    return bytes;
}

FieldReader& FieldReader::operator()(std::int32_t& value) {
    // Testing ok_ first means nothing is read after a failure, and value keeps what it held.
    ok_ = ok_ && in_.readInt32(value);
    return *this;
}

FieldReader& FieldReader::operator()(std::uint32_t& value) {
    ok_ = ok_ && in_.readUint32(value);
    return *this;
}

FieldReader& FieldReader::operator()(std::array<Colour, 3>& colours) {
    for (Colour& colour : colours) (*this)(colour);
    return *this;
}

FieldReader& FieldReader::operator()(Bytes& bytes) {
    std::int32_t count = 0;
    ByteView body;
    // The count is consumed only together with its bytes.
    RecordReader probe = in_;
    // The sign is checked before the cast, which would turn -1 into a huge size. On failure in_
    // still stands before the count and bytes is unchanged.
    ok_ = ok_ && probe.readInt32(count) && count >= 0 && probe.readBytes(static_cast<std::size_t>(count), body);
    if (!ok_) return *this;
    in_ = probe;
    bytes.assign(body.begin(), body.end());
    return *this;
}

FieldReader& FieldReader::operator()(std::optional<PanelFont>& font) {
    Bytes bytes;
    (*this)(bytes);
    // A wrong length is no failure: a count of 20 with its 20 bytes is consumed, font becomes
    // empty, replacing any default, and the walk goes on.
    if (ok_) font = readPanelFont(bytes);
    return *this;
}

FieldReader& FieldReader::operator()(Cp936Text& text) {
    ok_ = ok_ && in_.readText(text);
    return *this;
}

FieldWriter& FieldWriter::operator()(std::int32_t value) {
    out_.int32(value);
    return *this;
}

FieldWriter& FieldWriter::operator()(std::uint32_t value) {
    out_.uint32(value);
    return *this;
}

FieldWriter& FieldWriter::operator()(const std::array<Colour, 3>& colours) {
    for (Colour colour : colours) out_.uint32(colour);
    return *this;
}

FieldWriter& FieldWriter::operator()(const Bytes& bytes) {
    out_.int32(static_cast<std::int32_t>(bytes.size())).bytes(bytes);
    return *this;
}

FieldWriter& FieldWriter::operator()(const std::optional<PanelFont>& font) {
    // A missing font becomes a zero count, which reads back as missing.
    if (!font) return (*this)(std::int32_t{0});
    const auto bytes = writePanelFont(*font);
    out_.int32(static_cast<std::int32_t>(bytes.size())).bytes(bytes);
    return *this;
}

FieldWriter& FieldWriter::operator()(const Cp936Text& text) {
    out_.text(text);
    return *this;
}

}  // namespace punctavo
