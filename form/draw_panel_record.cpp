/*
 * Converts the drawing panel's settings to and from bytes through one field list that the reader
 * and the writer share.
 */
#include "form/draw_panel_record.h"

#include "form/record_fields.h"

namespace punctavo {
namespace {

struct DrawPanelFields {
    template <typename Visitor, typename Settings>
    void operator()(Visitor& field, Settings& s) const {
        // Fourteen 4-byte fields make 56 bytes, the counted font 4 + 60, and an empty picture's
        // count 4: 124 in all.
        field(s.version)(s.borderStyle)(s.background)(s.picturePlacement)(s.keepDrawings)(s.drawingUnit)
            (s.penStyle)(s.drawMode)(s.penWidth)(s.penColour)(s.brushStyle)(s.brushColour)(s.textColour)
            (s.textBackground)(s.font)(s.picture);
    }
};

}  // namespace

std::optional<DrawPanelSettings> readDrawPanelSettings(ByteView bytes) {
    return readRecord<DrawPanelSettings>(bytes, DrawPanelFields{});
}

Bytes writeDrawPanelSettings(const DrawPanelSettings& settings) { return writeRecord(settings, DrawPanelFields{}); }

}  // namespace punctavo
