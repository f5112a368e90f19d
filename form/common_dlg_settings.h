#pragma once
// The common-dialog component's settings record: sixteen 4-byte fields,
// then seven texts (92 bytes with all texts empty).
#include <cstdint>
#include <optional>

#include "engine/text.h"
#include "form/record_reader.h"

namespace punctavo {

// The chooser's seven font values: bold, italic, strikeout and underline
// count as set only when exactly 1; size is in whole points, 0 = no size
// given; the face name holds at most 31 bytes.
struct CommonDlgFontValues {
    Colour colour = kBlack;
    std::int32_t bold = 0;
    std::int32_t italic = 0;
    std::int32_t strikeout = 0;
    std::int32_t underline = 0;
    std::int32_t size = 0;
    Cp936Text faceName;

    bool operator==(const CommonDlgFontValues&) const = default;
};

struct CommonDlgSettings {
    static constexpr std::int32_t kNewestVersion = 1;
    static constexpr std::int32_t kFontMode = 2;

    std::int32_t version = kNewestVersion;
    std::int32_t mode = kFontMode;  // 0 open file, 1 save file, 2 font, 3 help
    // File modes only.
    std::int32_t filterIndex = 0;
    std::int32_t createPrompt = 0;
    std::int32_t fileMustExist = 1;
    std::int32_t overwritePrompt = 1;
    std::int32_t pathMustExist = 1;
    std::int32_t restoreDirectory = 0;
    // The chooser's state.
    CommonDlgFontValues font;
    // Help mode only.
    std::int32_t helpCommand = 0;
    std::int32_t helpValue = 0;

    Cp936Text title;
    Cp936Text fileName;
    Cp936Text filter;
    Cp936Text initialDirectory;
    Cp936Text defaultExtension;
    Cp936Text helpFile;
};

// Nothing for a short record or a version outside 0 and 1.
std::optional<CommonDlgSettings> readCommonDlgSettings(ByteView bytes);
Bytes writeCommonDlgSettings(const CommonDlgSettings& settings);

}  // namespace punctavo
