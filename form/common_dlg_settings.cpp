#include "form/common_dlg_settings.h"

#include <array>

#include "engine/record_fields.h"

namespace punctavo {

namespace {

// The seven texts in record order.
template <typename Settings>
auto texts(Settings& s) {
    return std::array{&s.title,           &s.fileName, &s.filter, &s.initialDirectory,
                      &s.defaultExtension, &s.faceName, &s.helpFile};
}

}  // namespace

std::optional<CommonDlgSettings> readCommonDlgSettings(ByteView bytes) {
    RecordReader in(bytes);
    CommonDlgSettings s;
    if (!readVersion(in, s.version, CommonDlgSettings::kNewestVersion))
        return std::nullopt;
    const bool ok = in.readInt32(s.mode) && in.readInt32(s.filterIndex) &&
                    in.readInt32(s.createPrompt) && in.readInt32(s.fileMustExist) &&
                    in.readInt32(s.overwritePrompt) && in.readInt32(s.pathMustExist) &&
                    in.readInt32(s.restoreDirectory) && in.readUint32(s.colour) &&
                    in.readInt32(s.bold) && in.readInt32(s.italic) && in.readInt32(s.strikeout) &&
                    in.readInt32(s.underline) && in.readInt32(s.size) &&
                    in.readInt32(s.helpCommand) && in.readInt32(s.helpValue);
    if (!ok) return std::nullopt;
    for (Text* text : texts(s))
        if (!in.readText(*text)) return std::nullopt;
    return s;
}

Bytes writeCommonDlgSettings(const CommonDlgSettings& s) {
    RecordWriter out;
    out.int32(s.version).int32(s.mode).int32(s.filterIndex).int32(s.createPrompt)
        .int32(s.fileMustExist).int32(s.overwritePrompt).int32(s.pathMustExist)
        .int32(s.restoreDirectory).uint32(s.colour).int32(s.bold).int32(s.italic)
        .int32(s.strikeout).int32(s.underline).int32(s.size).int32(s.helpCommand)
        .int32(s.helpValue);
    for (const Text* text : texts(s)) out.text(*text);
    return out.take();
}

}  // namespace punctavo
