/*
 * Builds the whole JSON object in memory, then writes it in one call.
 */
#include "engine/banner/art_writer.h"
#include "engine/banner/choices.h"

namespace punctavo::banners {

void JsonWriter::write(const InkRows& art) {
    std::string json =
        "{\n  \"width\": " + std::to_string(art.width) + ",\n  \"height\": " + std::to_string(art.height()) + ",\n";
    std::vector<std::string> items;
    if (layout_) {
        // The scan's name is itself the key of the array of byte runs.
        json += "  \"bit_order\": \"" + std::string(nameOf(kBitOrderNames, layout_->order)) + "\",\n  \"" +
                nameOf(kScanNames, layout_->scan) + "\": [\n";
        for (const auto& run : packed(art, *layout_)) {
            std::string item = "[";
            // An item of size 1 is just the bracket, so the first byte gets no comma.
            for (const auto byte : run) item += (item.size() > 1 ? ", " : "") + std::to_string(byte);
            items.push_back(item + "]");
        }
    } else {
        json += "  \"rows\": [\n";
        for (std::size_t y = 0; y < art.height(); ++y) {
            // Two extra places hold the quotes, which shifts pixel x to x + 1: ink at 1 in a width
            // of 3 gives "010".
            std::string item(art.width + 2, '0');
            item.front() = item.back() = '"';
            for (std::size_t x = 0; x < art.width; ++x)
                if (art.ink(x, y)) item[x + 1] = '1';
            items.push_back(item);
        }
    }
    // JSON allows no comma after the last item.
    for (std::size_t i = 0; i < items.size(); ++i) json += "    " + items[i] + (i + 1 < items.size() ? ",\n" : "\n");
    out_.write(json + "  ]\n}\n");
}

}  // namespace punctavo::banners
