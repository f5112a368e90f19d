/*
 * Moves integers, byte runs and counted texts between memory and a little-endian record. The
 * reader keeps a position in a view it does not own and moves it when a read succeeds; the writer
 * appends to its own buffer. Signed integers go through the unsigned calls, so each direction sets
 * the byte order in one place.
 */
#include "form/record_reader.h"

#include <algorithm>
#include <limits>

namespace punctavo {

bool RecordReader::readUint32(std::uint32_t& out) {
    if (remaining() < 4) return false;
    std::uint32_t value = 0;
    // Lowest byte first: 2C 01 00 00 gives 44 + 1 * 256 = 300.
    for (std::size_t i = 0; i < 4; ++i) value |= static_cast<std::uint32_t>(bytes_[pos_ + i]) << (8 * i);
    out = value;
    pos_ += 4;
    return true;
}

bool RecordReader::readInt32(std::int32_t& out) {
    std::uint32_t value = 0;
    if (!readUint32(value)) return false;
    out = static_cast<std::int32_t>(value);
    return true;
}

bool RecordReader::readBytes(std::size_t count, ByteView& out) {
    // Comparing with remaining() avoids computing pos_ + count, which could wrap for a huge count.
    if (count > remaining()) return false;
    // No copy is made: out is valid only as long as the record's bytes.
    out = bytes_.subspan(pos_, count);
    pos_ += count;
    return true;
}

bool RecordReader::readText(Cp936Text& out) {
    RecordReader attempt = *this;  // consume nothing unless the whole text is there
    std::uint32_t count = 0;
    ByteView body;
    if (!attempt.readUint32(count) || !attempt.readBytes(count, body)) return false;
    out.assign(body.begin(), body.end());
    *this = attempt;
    return true;
}

RecordWriter& RecordWriter::uint32(std::uint32_t value) {
    for (int i = 0; i < 4; ++i) bytes_.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    return *this;
}

RecordWriter& RecordWriter::int32(std::int32_t value) { return uint32(static_cast<std::uint32_t>(value)); }

RecordWriter& RecordWriter::bytes(ByteView value) {
    bytes_.insert(bytes_.end(), value.begin(), value.end());
    return *this;
}

RecordWriter& RecordWriter::text(const Cp936Text& value) {
    // The count field holds 32 bits; a longer text keeps only what the count can say.
    const std::size_t count = std::min<std::size_t>(value.size(), std::numeric_limits<std::uint32_t>::max());
    uint32(static_cast<std::uint32_t>(count));
    const auto* data = reinterpret_cast<const std::uint8_t*>(value.data());
    return bytes(ByteView(data, count));
}

}  // namespace punctavo
