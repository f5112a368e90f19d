// Every FontSpec field write with arbitrary values keeps the description valid.
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "engine/panel_font.h"
#include "form/record_fields.h"

// Treats the input as a list of edits: a selector byte picks one of seven, and the bytes after it
// supply the values. The edits build on one another in a single font.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace punctavo;
    PanelFont font;
    std::size_t pos = 0;
    const auto next32 = [&] {
        std::int32_t value = 0;
        // Near the end of the input fewer than four bytes may be left, or none; the rest of the
        // value stays zero and pos never passes size.
        const std::size_t n = std::min<std::size_t>(4, size - pos);
        std::memcpy(&value, data + pos, n);
        pos += n;
        return value;
    };
    while (pos < size) {
        const std::uint8_t field = data[pos++] % 7;
        switch (field) {
        case 0: font = withAngle(font, next32()); break;
        case 1: font = withBold(font, next32() & 1); break;
        case 2: font = withItalic(font, next32() & 1); break;
        case 3: font = withStrikeout(font, next32() & 1); break;
        case 4: font = withUnderline(font, next32() & 1); break;
        // The mask and the added 1 keep the last argument between 1 and 1024.
        case 5: font = withSize(font, next32(), 1 + (next32() & 0x3FF)); break;
        case 6: {
            // The selector byte also sets the length: 34 picks this case and asks for 34 bytes,
            // more than a face name holds.
            const std::size_t n = std::min<std::size_t>(size - pos, data[pos - 1] % 40);
            font = withName(font, Text(reinterpret_cast<const char*>(data + pos), n));
            pos += n;
            break;
        }
        }
        // Checked after each edit, so an abort points at the edit that broke the rule.
        if (font.escapement < 0 || font.escapement >= PanelFont::kFullTurn || font.orientation != font.escapement) std::abort();
        if (font.height > 0) std::abort();
        if (font.weight != 0 && font.weight != PanelFont::kNormalWeight && font.weight != PanelFont::kBoldWeight) std::abort();
        const Text name = font.faceNameText();
        if (name.size() > PanelFont::kMaxFaceNameBytes) std::abort();
        if (!readPanelFont(writePanelFont(font))) std::abort();
    }
    return 0;
}
