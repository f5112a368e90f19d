#include "form/button_settings.h"

#include "form/record_fields.h"

namespace punctavo {
namespace {

struct ButtonFields {
    // A picture's bytes follow its count directly, before the font.
    template <typename Visitor, typename Settings>
    void operator()(Visitor& field, Settings& s) const {
        field(s.version)(s.defaultButton)(s.horizontalAlignment)(s.verticalAlignment)(s.picture)(s.font)(s.caption);
    }
};

}  // namespace

std::optional<ButtonSettings> readButtonSettings(ByteView bytes) {
    return readRecord<ButtonSettings>(bytes, ButtonFields{});
}

Bytes writeButtonSettings(const ButtonSettings& settings) { return writeRecord(settings, ButtonFields{}); }

}  // namespace punctavo
