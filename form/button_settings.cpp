#include "form/button_settings.h"

#include "engine/record_fields.h"

namespace punctavo {

std::optional<ButtonSettings> readButtonSettings(ByteView bytes) {
    RecordReader in(bytes);
    ButtonSettings s;
    if (!readVersion(in, s.version, ButtonSettings::kNewestVersion))
        return std::nullopt;
    // A picture's bytes follow its count directly, before the font.
    const bool ok = in.readInt32(s.defaultButton) && in.readInt32(s.horizontalAlignment) &&
                    in.readInt32(s.verticalAlignment) && readCountedBytes(in, s.picture) &&
                    readControlFont(in, s.font) && in.readText(s.caption);
    if (!ok) return std::nullopt;
    return s;
}

Bytes writeButtonSettings(const ButtonSettings& s) {
    RecordWriter out;
    out.int32(s.version).int32(s.defaultButton).int32(s.horizontalAlignment).int32(s.verticalAlignment);
    writeCountedBytes(out, s.picture);
    writeControlFont(out, s.font);
    out.text(s.caption);
    return out.take();
}

}  // namespace punctavo
