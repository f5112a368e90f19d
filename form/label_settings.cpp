/*
 * Converts a label's settings to and from bytes through one field list, whose end depends on the
 * version the record itself carries.
 */
#include "form/label_settings.h"

#include "form/record_fields.h"

namespace punctavo {
namespace {

constexpr std::int32_t kFirstVersionWithNames = 2;

struct LabelFields {
    // A picture's bytes follow its count directly.
    template <typename Visitor, typename Settings>
    void operator()(Visitor& field, Settings& s) const {
        field(s.version)(s.textEffect)(s.gradientBorderWidth)(s.borderStyle)(s.gradientBorderColours)(s.textColour)
            (s.background)(s.picturePlacement)(s.gradientBackground)(s.gradientBackgroundColours)
            (s.horizontalAlignment)(s.verticalAlignment)(s.wordWrap)(s.font)(s.picture)(s.caption);
        // The version is the first field walked, so when reading it already holds the record's
        // value. A version 0 or 1 record ends at the caption: reading leaves both names at their
        // defaults, and writing drops them.
        if (s.version >= kFirstVersionWithNames) field(s.dataSource)(s.dataColumn);
    }
};

}  // namespace

std::optional<LabelSettings> readLabelSettings(ByteView bytes) {
    return readRecord<LabelSettings>(bytes, LabelFields{});
}

Bytes writeLabelSettings(const LabelSettings& settings) { return writeRecord(settings, LabelFields{}); }

}  // namespace punctavo
