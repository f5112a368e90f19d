#pragma once
// Reads little-endian settings records without ever reading past their end.
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/text.h"

namespace punctavo {

using Bytes = std::vector<std::uint8_t>;
using ByteView = std::span<const std::uint8_t>;

class RecordReader {
public:
    explicit RecordReader(ByteView bytes) : bytes_(bytes) {}

    // Each read returns false, and consumes nothing, when the record is too short.
    bool readInt32(std::int32_t& out);
    bool readUint32(std::uint32_t& out);
    bool readBytes(std::size_t count, ByteView& out);
    // A 4-byte byte count, then that many bytes.
    bool readText(Cp936Text& out);

    std::size_t remaining() const { return bytes_.size() - pos_; }

private:
    ByteView bytes_;
    std::size_t pos_ = 0;
};

// Builds records in the same layout (the form's constant records, tests).
class RecordWriter {
public:
    RecordWriter& int32(std::int32_t value);
    RecordWriter& uint32(std::uint32_t value);
    RecordWriter& bytes(ByteView value);
    RecordWriter& text(const Cp936Text& value);
    Bytes take() { return std::move(bytes_); }

private:
    Bytes bytes_;
};

}  // namespace punctavo
