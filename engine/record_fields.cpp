/*
 * Font fields reuse the counted-block layout, a 4-byte count then its bytes, and readers return
 * false when a field cannot be read.
 */
#include "engine/record_fields.h"

namespace punctavo {

bool readVersion(RecordReader& in, std::int32_t& out, std::int32_t newest) {
    // On a range failure out already holds the rejected version.
    return in.readInt32(out) && out >= 0 && out <= newest;
}

bool readCountedBytes(RecordReader& in, Bytes& out) {
    std::int32_t count = 0;
    ByteView bytes;
    // The count is consumed only together with its bytes.
    RecordReader probe = in;
    // The sign test must precede the cast, which would turn -1 into a huge size.
    if (!probe.readInt32(count) || count < 0 ||
        !probe.readBytes(static_cast<std::size_t>(count), bytes))
        return false;
    in = probe;
    out.assign(bytes.begin(), bytes.end());
    return true;
}

void writeCountedBytes(RecordWriter& out, const Bytes& bytes) {
    out.int32(static_cast<std::int32_t>(bytes.size())).bytes(bytes);
}

bool readControlFont(RecordReader& in, std::optional<PanelFont>& out) {
    Bytes bytes;
    if (!readCountedBytes(in, bytes)) return false;
    out = PanelFont::fromBytes(bytes);
    return true;
}

void writeControlFont(RecordWriter& out, const std::optional<PanelFont>& font) {
    if (!font) {
        // The zero count reads back as an empty block, so readControlFont still succeeds and later
        // fields stay aligned.
        out.int32(0);
        return;
    }
    const auto bytes = font->toBytes();
    out.int32(static_cast<std::int32_t>(bytes.size())).bytes(bytes);
}

}  // namespace punctavo
