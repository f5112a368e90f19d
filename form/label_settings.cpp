#include "form/label_settings.h"

#include "engine/record_fields.h"

namespace punctavo {

namespace {

constexpr std::int32_t kFirstVersionWithNames = 2;

bool readColours(RecordReader& in, std::array<Colour, 3>& colours) {
    for (Colour& colour : colours)
        if (!in.readUint32(colour)) return false;
    return true;
}

void writeColours(RecordWriter& out, const std::array<Colour, 3>& colours) {
    for (Colour colour : colours) out.uint32(colour);
}

}  // namespace

std::optional<LabelSettings> readLabelSettings(ByteView bytes) {
    RecordReader in(bytes);
    LabelSettings s;
    if (!readVersion(in, s.version, LabelSettings::kNewestVersion))
        return std::nullopt;
    // A picture's bytes follow its count directly.
    const bool ok = in.readInt32(s.textEffect) && in.readInt32(s.gradientBorderWidth) &&
                    in.readInt32(s.borderStyle) && readColours(in, s.gradientBorderColours) &&
                    in.readUint32(s.textColour) && in.readUint32(s.background) &&
                    in.readInt32(s.picturePlacement) && in.readInt32(s.gradientBackground) &&
                    readColours(in, s.gradientBackgroundColours) &&
                    in.readInt32(s.horizontalAlignment) && in.readInt32(s.verticalAlignment) &&
                    in.readInt32(s.wordWrap) && readControlFont(in, s.font) &&
                    readCountedBytes(in, s.picture) && in.readText(s.caption);
    if (!ok) return std::nullopt;
    if (s.version >= kFirstVersionWithNames &&
        !(in.readText(s.dataSource) && in.readText(s.dataColumn)))
        return std::nullopt;
    return s;
}

Bytes writeLabelSettings(const LabelSettings& s) {
    RecordWriter out;
    out.int32(s.version).int32(s.textEffect).int32(s.gradientBorderWidth).int32(s.borderStyle);
    writeColours(out, s.gradientBorderColours);
    out.uint32(s.textColour).uint32(s.background).int32(s.picturePlacement).int32(s.gradientBackground);
    writeColours(out, s.gradientBackgroundColours);
    out.int32(s.horizontalAlignment).int32(s.verticalAlignment).int32(s.wordWrap);
    writeControlFont(out, s.font);
    writeCountedBytes(out, s.picture);
    out.text(s.caption);
    if (s.version >= kFirstVersionWithNames) out.text(s.dataSource).text(s.dataColumn);
    return out.take();
}

}  // namespace punctavo
