// Settings-record readers on arbitrary bytes: a clean failure or a record that
// writes back to the bytes it was read from; never a read past the end.
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "conversion/draw_panel_settings.h"
#include "conversion/panel_font.h"
#include "conversion/record_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Copy so that AddressSanitizer sees the exact end of the record.
    const std::vector<std::uint8_t> bytes(data, data + size);
    const punctavo::ByteView view(bytes.data(), bytes.size());

    if (auto settings = punctavo::readDrawPanelSettings(view)) {
        if (settings->version > punctavo::DrawPanelSettings::kNewestVersion) std::abort();
        const auto again = punctavo::readDrawPanelSettings(punctavo::writeDrawPanelSettings(*settings));
        if (!again || again->font != settings->font) std::abort();
    }
    if (auto font = punctavo::PanelFont::fromBytes(view)) {
        const auto round = font->toBytes();
        if (!std::equal(round.begin(), round.end(), bytes.begin())) std::abort();
    }
    punctavo::RecordReader reader(view);
    for (punctavo::Text text; reader.readText(text);) {
    }
    return 0;
}
