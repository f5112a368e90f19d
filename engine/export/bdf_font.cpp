/*
 * Turns a GlyphTable into the text of an X BDF font. The glyphs are walked twice: first to find
 * the box around their ink, which the header must state before the first character, then to write
 * each one's metrics and its bitmap rows through hexRow(). The table counts y downwards from the
 * baseline and BDF counts it upwards, so vertical positions change sign on the way out.
 */
#include <algorithm>
#include <cstdio>

#include "engine/export/font_export.h"

namespace punctavo::exports {
namespace {

std::string numbers(std::initializer_list<std::int64_t> values) {
    std::string text;
    for (const auto value : values) text += (text.empty() ? "" : " ") + std::to_string(value);
    return text;
}

// A row of the ink box in hex, padded to whole bytes, the leftmost pixel the top bit.
std::string hexRow(const Glyph& glyph, std::int32_t y) {
    // A row three pixels wide and fully inked gives the nibble 1110, "E", which the padding makes
    // "E0".
    constexpr char kDigits[] = "0123456789ABCDEF";
    std::string row;
    for (std::int32_t x = 0; x < glyph.width; x += 4) {
        unsigned nibble = 0;
        for (std::int32_t bit = 0; bit < 4; ++bit)
            if (x + bit < glyph.width && glyph.ink[static_cast<std::size_t>(y * glyph.width + x + bit)])
                nibble |= 8u >> bit;
        row += kDigits[nibble];
    }
    if (row.size() % 2 != 0) row += '0';
    return row;
}

}  // namespace

std::string bdfFont(const GlyphTable& table) {
    // The box that holds every glyph's ink, y up from the baseline.
    std::int64_t left = 0, right = 0, bottom = 0, top = 0;
    bool any = false;
    for (const Glyph& g : table.glyphs) {
        // A glyph without ink has a 0 x 0 box at the origin, which would stretch the common box
        // for nothing.
        if (g.width == 0) continue;
        // With top -7 and height 9 the ink spans from 7 above the baseline to 2 below it: gTop is
        // 7, gBottom -2.
        const std::int64_t gBottom = -(std::int64_t{g.top} + g.height), gTop = -std::int64_t{g.top};
        left = any ? std::min<std::int64_t>(left, g.left) : g.left;
        right = any ? std::max<std::int64_t>(right, g.left + g.width) : g.left + g.width;
        bottom = any ? std::min(bottom, gBottom) : gBottom;
        top = any ? std::max(top, gTop) : gTop;
        any = true;
    }
    std::string family = table.family;
    // Hyphens separate the fields of the FONT line and a double quote would end the FAMILY_NAME
    // string, so neither may stay in the family.
    std::replace(family.begin(), family.end(), '-', ' ');
    std::replace(family.begin(), family.end(), '"', '\'');
    const std::string size = std::to_string(table.pixelSize);
    // At 72 dots per inch a point is a pixel, so one number serves as both sizes, and ten times it
    // as the tenths of a point. The 6 after STARTPROPERTIES must match the number of properties
    // written.
    std::string bdf = "STARTFONT 2.1\nFONT -Punctavo-" + family + "-Medium-R-Normal--" + size + "-" +
                      std::to_string(table.pixelSize * 10) + "-72-72-P-0-ISO10646-1\nSIZE " + size +
                      " 72 72\nFONTBOUNDINGBOX " + numbers({right - left, top - bottom, left, bottom}) +
                      "\nSTARTPROPERTIES 6\nFAMILY_NAME \"" + family + "\"\nPIXEL_SIZE " + size + "\nFONT_ASCENT " +
                      std::to_string(table.ascent) + "\nFONT_DESCENT " + std::to_string(table.descent) +
                      "\nCHARSET_REGISTRY \"ISO10646\"\nCHARSET_ENCODING \"1\"\n" + "ENDPROPERTIES\nCHARS " +
                      std::to_string(table.glyphs.size()) + "\n";
    for (const Glyph& g : table.glyphs) {
        char name[16];
        std::snprintf(name, sizeof name, "uni%04X", static_cast<unsigned>(g.code));
        // SWIDTH is in thousandths of the font's size: an advance of 6 at 12 pixels gives 500,
        // fractions dropped.
        bdf += std::string("STARTCHAR ") + name + "\nENCODING " + std::to_string(g.code) + "\nSWIDTH " +
               std::to_string(g.advance * 1000 / table.pixelSize) + " 0\nDWIDTH " + std::to_string(g.advance) +
               " 0\nBBX " + numbers({g.width, g.height, g.left, -(std::int64_t{g.top} + g.height)}) + "\nBITMAP\n";
        for (std::int32_t y = 0; y < g.height; ++y) bdf += hexRow(g, y) + "\n";
        bdf += "ENDCHAR\n";
    }
    return bdf + "ENDFONT\n";
}

}  // namespace punctavo::exports
