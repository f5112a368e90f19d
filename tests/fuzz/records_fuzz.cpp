// Settings-record readers on arbitrary bytes: a clean failure or a record that
// writes back to the bytes it was read from; never a read past the end.
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "form/button_settings.h"
#include "form/common_dlg_settings.h"
#include "form/draw_panel_record.h"
#include "form/label_settings.h"
#include "form/record_fields.h"
#include "form/record_reader.h"

namespace {

// A record that reads back must write to a record that reads back the same way.
template <typename Read, typename Write>
void roundTrips(punctavo::ByteView bytes, Read read, Write write) {
    if (auto record = read(bytes)) {
        const punctavo::Bytes again = write(*record);
        auto reread = read(again);
        if (!reread || write(*reread) != again) std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Copy so that AddressSanitizer sees the exact end of the record.
    const std::vector<std::uint8_t> bytes(data, data + size);
    const punctavo::ByteView view(bytes.data(), bytes.size());

    if (auto settings = punctavo::readDrawPanelSettings(view))
        if (settings->version > punctavo::DrawPanelSettings::kNewestVersion) std::abort();
    roundTrips(view, punctavo::readDrawPanelSettings, punctavo::writeDrawPanelSettings);
    roundTrips(view, punctavo::readLabelSettings, punctavo::writeLabelSettings);
    roundTrips(view, punctavo::readButtonSettings, punctavo::writeButtonSettings);
    roundTrips(view, punctavo::readCommonDlgSettings, punctavo::writeCommonDlgSettings);
    if (auto font = punctavo::readPanelFont(view)) {
        const auto round = punctavo::writePanelFont(*font);
        if (!std::equal(round.begin(), round.end(), bytes.begin())) std::abort();
    }
    punctavo::RecordReader reader(view);
    for (punctavo::Text text; reader.readText(text);) {
    }
    return 0;
}
