#pragma once
// What the chooser's tests share: a FontSpec that records its writes and a
// readable print-out of the chooser's values.
#include <ostream>
#include <string>
#include <vector>

#include "engine/panel_font.h"
#include "ui/font_chooser/common_dlg.h"

namespace punctavo {

inline void PrintTo(const CommonDlgFontValues& v, std::ostream* out) {
    *out << "{colour " << std::hex << v.colour << std::dec << ", bold " << v.bold << ", italic "
         << v.italic << ", strikeout " << v.strikeout << ", underline " << v.underline << ", size "
         << v.size << ", face '" << v.faceName << "'}";
}

// Records every field write as "field:value", in order.
class RecordingFontSpec : public FontSpec {
public:
    std::vector<std::string> writes;

    void writeAngle(std::int32_t tenths) override { record("angle", std::to_string(tenths)); }
    void writeBold(bool bold) override { record("bold", flag(bold)); }
    void writeItalic(bool italic) override { record("italic", flag(italic)); }
    void writeStrikeout(bool strikeout) override { record("strikeout", flag(strikeout)); }
    void writeUnderline(bool underline) override { record("underline", flag(underline)); }
    void writeSize(std::int32_t points) override { record("size", std::to_string(points)); }
    void writeName(const Text& name) override { record("name", name); }

private:
    static std::string flag(bool value) { return value ? "1" : "0"; }
    void record(const char* field, const std::string& value) {
        writes.push_back(std::string(field) + ":" + value);
    }
};

}  // namespace punctavo
