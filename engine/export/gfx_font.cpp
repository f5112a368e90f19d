/*
 * Writes a GlyphTable as C source for a GFX display font. gfxLimits() tells whether the layout's
 * narrow integer fields can hold the table, and gfxFont() writes it without checking again, so the
 * limits are to be asked first. Both rely on the glyphs standing in increasing order of their
 * codes. Bitmap bytes and glyph entries are built in one pass, tied together by a running byte
 * offset.
 */
#include <cstdio>

#include "engine/export/font_export.h"

namespace punctavo::exports {
namespace {

// "U+0041 'A'": the code, and the character itself where it is printable ASCII.
std::string described(char32_t code) {
    char text[16];
    std::snprintf(text, sizeof text, "U+%04X", static_cast<unsigned>(code));
    std::string described = text;
    // The space is left out here along with the control characters: U+0020 is written as the code
    // alone.
    if (code > U' ' && code < 0x7F) described += std::string(" '") + static_cast<char>(code) + "'";
    return described;
}

// The glyph's pixels bit after bit, row by row, the first the top bit of the first byte.
std::vector<std::uint8_t> packedBits(const Glyph& glyph) {
    // Rounded up to whole bytes: a 5 x 7 glyph has 35 bits and takes 5 bytes, the last 5 bits
    // staying zero. Rows follow each other without padding.
    std::vector<std::uint8_t> bytes((glyph.ink.size() + 7) / 8, 0);
    for (std::size_t i = 0; i < glyph.ink.size(); ++i)
        if (glyph.ink[i]) bytes[i / 8] = static_cast<std::uint8_t>(bytes[i / 8] | 0x80 >> i % 8);
    return bytes;
}

// `digits` is the least number of digits, filled with zeros: hex(10, 2) gives "0x0A".
std::string hex(unsigned value, int digits) {
    char text[16];
    std::snprintf(text, sizeof text, "0x%0*X", digits, value);
    return text;
}

}  // namespace

std::string gfxLimits(const GlyphTable& table) {
    if (table.glyphs.empty()) return "no characters";
    // The last glyph has the highest code, so checking it covers the whole table.
    if (table.glyphs.back().code > 0xFFFF)
        return "a GFX font holds characters up to U+FFFF, not " + described(table.glyphs.back().code);
    if (table.ascent + table.descent > 255) return "a GFX font's lines are at most 255 pixels apart";
    std::size_t bytes = 0;
    for (const Glyph& glyph : table.glyphs) {
        // Checked before this glyph's own bytes are added, because an entry stores where the
        // bitmap starts: the last glyph may run past 65535 as long as it begins within reach.
        if (bytes > 0xFFFF)
            return "the glyph of " + described(glyph.code) + " starts " + std::to_string(bytes) +
                   " bytes into the bitmap, past the 65535 a GFX font's offsets reach";
        bytes += (glyph.ink.size() + 7) / 8;
        const auto outside = [](std::int32_t value, std::int32_t lowest, std::int32_t highest) {
            return value < lowest || value > highest;
        };
        // Sizes and advance are stored as unsigned bytes, the two offsets from the pen as signed
        // ones.
        if (outside(glyph.width, 0, 255) || outside(glyph.height, 0, 255) || outside(glyph.advance, 0, 255) ||
            outside(glyph.left, -128, 127) || outside(glyph.top, -128, 127))
            return "the glyph of " + described(glyph.code) + " is larger than a GFX font's 255 pixels";
    }
    return "";
}

// The table must not be empty, since its first and last glyph are read at once. The loop counts
// through the codes while `glyph` waits at the next one the table holds; a glyph out of order
// would hold it there and leave the rest out.
std::string gfxFont(const GlyphTable& table, const std::string& name) {
    const char32_t first = table.glyphs.front().code, last = table.glyphs.back().code;
    std::string bitmaps, glyphs;
    std::size_t offset = 0, line = 0;
    auto glyph = table.glyphs.begin();
    for (char32_t code = first; code <= last; ++code) {
        if (glyph == table.glyphs.end() || glyph->code != code) {
            // A code the table lacks: an empty glyph that does not move the pen.
            glyphs += "    {" + std::to_string(offset) + ", 0, 0, 0, 0, 0}, /* " + described(code) + ": none */\n";
            // Neither the offset nor `glyph` moves: with U+0041 and U+0043 in the table, U+0042
            // gets an empty entry and U+0043 is then matched as usual.
            continue;
        }
        for (const std::uint8_t byte : packedBits(*glyph)) {
            bitmaps += line % 12 == 0 ? "    " : " ";
            bitmaps += hex(byte, 2) + ",";
            // `line` counts bytes over all glyphs, so the rows of twelve run on from one glyph to
            // the next.
            if (++line % 12 == 0) bitmaps += "\n";
        }
        glyphs += "    {" + std::to_string(offset) + ", " + std::to_string(glyph->width) + ", " +
                  std::to_string(glyph->height) + ", " + std::to_string(glyph->advance) + ", " +
                  std::to_string(glyph->left) + ", " + std::to_string(glyph->top) + "}, /* " + described(code) +
                  " */\n";
        // The same rounding as in packedBits(); if the two differed, the following entries would
        // point into the wrong glyph.
        offset += (glyph->ink.size() + 7) / 8;
        ++glyph;
    }
    // After 13 bytes the last row is still open and needs its line end; after 24 the loop has
    // already written it.
    if (line % 12 != 0) bitmaps += "\n";
    // An array without elements is no C: a font without ink keeps one byte.
    if (offset == 0) bitmaps = "    0x00,\n";
    return "/* " + table.family + ", " + std::to_string(table.pixelSize) + " pixels: " + described(first) + " to " +
           described(last) +
           ".\n * GFXglyph, GFXfont and PROGMEM are the display library's: include its "
           "header first. */\n\n" +
           "const uint8_t " + name + "Bitmaps[] PROGMEM = {\n" + bitmaps + "};\n\n" +  //
           "const GFXglyph " + name + "Glyphs[] PROGMEM = {\n" + glyphs + "};\n\n" +   //
           "const GFXfont " + name + " PROGMEM = {(uint8_t *)" + name + "Bitmaps, (GFXglyph *)" + name + "Glyphs, " +
           hex(static_cast<unsigned>(first), 4) + ", " + hex(static_cast<unsigned>(last), 4) + ", " +
           std::to_string(table.ascent + table.descent) + "};\n";
}

}  // namespace punctavo::exports
