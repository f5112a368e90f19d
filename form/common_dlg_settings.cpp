/*
 * Converts the common-dialog settings to and from their byte record. Reading and writing go
 * through one field list, so the two cannot drift apart in order.
 */
#include "form/common_dlg_settings.h"

#include "form/record_fields.h"

namespace punctavo {
namespace {

struct CommonDlgFields {
    // The face name, a font value, is stored among the texts.
    template <typename Visitor, typename Settings>
    void operator()(Visitor& field, Settings& s) const {
        // This is the byte order, not the struct's: the face name follows the default extension
        // instead of standing with the other font values. Moving an entry shifts the fields after
        // it.
        field(s.version)(s.mode)(s.filterIndex)(s.createPrompt)(s.fileMustExist)(s.overwritePrompt)(s.pathMustExist)
            (s.restoreDirectory)(s.font.colour)(s.font.bold)(s.font.italic)(s.font.strikeout)(s.font.underline)
            (s.font.size)(s.helpCommand)(s.helpValue)(s.title)(s.fileName)(s.filter)(s.initialDirectory)
            (s.defaultExtension)(s.font.faceName)(s.helpFile);
    }
};

}  // namespace

std::optional<CommonDlgSettings> readCommonDlgSettings(ByteView bytes) {
    return readRecord<CommonDlgSettings>(bytes, CommonDlgFields{});
}

Bytes writeCommonDlgSettings(const CommonDlgSettings& settings) { return writeRecord(settings, CommonDlgFields{}); }

}  // namespace punctavo
