/*
 * Turns colour words into RGB values and RGB values into what a page or terminal can take. A name
 * goes through namedRgb(), either directly or as a part of InkColour::named(), and the resulting
 * ink is then asked for its colour cell by cell with at(). For terminals of fewer colours,
 * sgrColour() and shownColour() share one nearest-colour search, so the code written and the
 * colour previewed agree. That search keeps its answers per thread, which is the only state here
 * that changes.
 */
#include "engine/banner/colour.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <unordered_map>
#include <utility>

namespace punctavo::banners {
namespace {

// The CSS colour keywords, sorted by name.
constexpr std::array<std::pair<const char*, Rgb>, 148> kNamedColours{{
    {"aliceblue", {0xF0, 0xF8, 0xFF}}, {"antiquewhite", {0xFA, 0xEB, 0xD7}}, {"aqua", {0x00, 0xFF, 0xFF}},
    {"aquamarine", {0x7F, 0xFF, 0xD4}}, {"azure", {0xF0, 0xFF, 0xFF}}, {"beige", {0xF5, 0xF5, 0xDC}},
    {"bisque", {0xFF, 0xE4, 0xC4}}, {"black", {0x00, 0x00, 0x00}}, {"blanchedalmond", {0xFF, 0xEB, 0xCD}},
    {"blue", {0x00, 0x00, 0xFF}}, {"blueviolet", {0x8A, 0x2B, 0xE2}}, {"brown", {0xA5, 0x2A, 0x2A}},
    {"burlywood", {0xDE, 0xB8, 0x87}}, {"cadetblue", {0x5F, 0x9E, 0xA0}}, {"chartreuse", {0x7F, 0xFF, 0x00}},
    {"chocolate", {0xD2, 0x69, 0x1E}}, {"coral", {0xFF, 0x7F, 0x50}}, {"cornflowerblue", {0x64, 0x95, 0xED}},
    {"cornsilk", {0xFF, 0xF8, 0xDC}}, {"crimson", {0xDC, 0x14, 0x3C}}, {"cyan", {0x00, 0xFF, 0xFF}},
    {"darkblue", {0x00, 0x00, 0x8B}}, {"darkcyan", {0x00, 0x8B, 0x8B}}, {"darkgoldenrod", {0xB8, 0x86, 0x0B}},
    {"darkgray", {0xA9, 0xA9, 0xA9}}, {"darkgreen", {0x00, 0x64, 0x00}}, {"darkgrey", {0xA9, 0xA9, 0xA9}},
    {"darkkhaki", {0xBD, 0xB7, 0x6B}}, {"darkmagenta", {0x8B, 0x00, 0x8B}}, {"darkolivegreen", {0x55, 0x6B, 0x2F}},
    {"darkorange", {0xFF, 0x8C, 0x00}}, {"darkorchid", {0x99, 0x32, 0xCC}}, {"darkred", {0x8B, 0x00, 0x00}},
    {"darksalmon", {0xE9, 0x96, 0x7A}}, {"darkseagreen", {0x8F, 0xBC, 0x8F}}, {"darkslateblue", {0x48, 0x3D, 0x8B}},
    {"darkslategray", {0x2F, 0x4F, 0x4F}}, {"darkslategrey", {0x2F, 0x4F, 0x4F}},
    {"darkturquoise", {0x00, 0xCE, 0xD1}}, {"darkviolet", {0x94, 0x00, 0xD3}}, {"deeppink", {0xFF, 0x14, 0x93}},
    {"deepskyblue", {0x00, 0xBF, 0xFF}}, {"dimgray", {0x69, 0x69, 0x69}}, {"dimgrey", {0x69, 0x69, 0x69}},
    {"dodgerblue", {0x1E, 0x90, 0xFF}}, {"firebrick", {0xB2, 0x22, 0x22}}, {"floralwhite", {0xFF, 0xFA, 0xF0}},
    {"forestgreen", {0x22, 0x8B, 0x22}}, {"fuchsia", {0xFF, 0x00, 0xFF}}, {"gainsboro", {0xDC, 0xDC, 0xDC}},
    {"ghostwhite", {0xF8, 0xF8, 0xFF}}, {"gold", {0xFF, 0xD7, 0x00}}, {"goldenrod", {0xDA, 0xA5, 0x20}},
    {"gray", {0x80, 0x80, 0x80}}, {"green", {0x00, 0x80, 0x00}}, {"greenyellow", {0xAD, 0xFF, 0x2F}},
    {"grey", {0x80, 0x80, 0x80}}, {"honeydew", {0xF0, 0xFF, 0xF0}}, {"hotpink", {0xFF, 0x69, 0xB4}},
    {"indianred", {0xCD, 0x5C, 0x5C}}, {"indigo", {0x4B, 0x00, 0x82}}, {"ivory", {0xFF, 0xFF, 0xF0}},
    {"khaki", {0xF0, 0xE6, 0x8C}}, {"lavender", {0xE6, 0xE6, 0xFA}}, {"lavenderblush", {0xFF, 0xF0, 0xF5}},
    {"lawngreen", {0x7C, 0xFC, 0x00}}, {"lemonchiffon", {0xFF, 0xFA, 0xCD}}, {"lightblue", {0xAD, 0xD8, 0xE6}},
    {"lightcoral", {0xF0, 0x80, 0x80}}, {"lightcyan", {0xE0, 0xFF, 0xFF}},
    {"lightgoldenrodyellow", {0xFA, 0xFA, 0xD2}}, {"lightgray", {0xD3, 0xD3, 0xD3}},
    {"lightgreen", {0x90, 0xEE, 0x90}}, {"lightgrey", {0xD3, 0xD3, 0xD3}}, {"lightpink", {0xFF, 0xB6, 0xC1}},
    {"lightsalmon", {0xFF, 0xA0, 0x7A}}, {"lightseagreen", {0x20, 0xB2, 0xAA}}, {"lightskyblue", {0x87, 0xCE, 0xFA}},
    {"lightslategray", {0x77, 0x88, 0x99}}, {"lightslategrey", {0x77, 0x88, 0x99}},
    {"lightsteelblue", {0xB0, 0xC4, 0xDE}}, {"lightyellow", {0xFF, 0xFF, 0xE0}}, {"lime", {0x00, 0xFF, 0x00}},
    {"limegreen", {0x32, 0xCD, 0x32}}, {"linen", {0xFA, 0xF0, 0xE6}}, {"magenta", {0xFF, 0x00, 0xFF}},
    {"maroon", {0x80, 0x00, 0x00}}, {"mediumaquamarine", {0x66, 0xCD, 0xAA}}, {"mediumblue", {0x00, 0x00, 0xCD}},
    {"mediumorchid", {0xBA, 0x55, 0xD3}}, {"mediumpurple", {0x93, 0x70, 0xDB}},
    {"mediumseagreen", {0x3C, 0xB3, 0x71}}, {"mediumslateblue", {0x7B, 0x68, 0xEE}},
    {"mediumspringgreen", {0x00, 0xFA, 0x9A}}, {"mediumturquoise", {0x48, 0xD1, 0xCC}},
    {"mediumvioletred", {0xC7, 0x15, 0x85}}, {"midnightblue", {0x19, 0x19, 0x70}}, {"mintcream", {0xF5, 0xFF, 0xFA}},
    {"mistyrose", {0xFF, 0xE4, 0xE1}}, {"moccasin", {0xFF, 0xE4, 0xB5}}, {"navajowhite", {0xFF, 0xDE, 0xAD}},
    {"navy", {0x00, 0x00, 0x80}}, {"oldlace", {0xFD, 0xF5, 0xE6}}, {"olive", {0x80, 0x80, 0x00}},
    {"olivedrab", {0x6B, 0x8E, 0x23}}, {"orange", {0xFF, 0xA5, 0x00}}, {"orangered", {0xFF, 0x45, 0x00}},
    {"orchid", {0xDA, 0x70, 0xD6}}, {"palegoldenrod", {0xEE, 0xE8, 0xAA}}, {"palegreen", {0x98, 0xFB, 0x98}},
    {"paleturquoise", {0xAF, 0xEE, 0xEE}}, {"palevioletred", {0xDB, 0x70, 0x93}}, {"papayawhip", {0xFF, 0xEF, 0xD5}},
    {"peachpuff", {0xFF, 0xDA, 0xB9}}, {"peru", {0xCD, 0x85, 0x3F}}, {"pink", {0xFF, 0xC0, 0xCB}},
    {"plum", {0xDD, 0xA0, 0xDD}}, {"powderblue", {0xB0, 0xE0, 0xE6}}, {"purple", {0x80, 0x00, 0x80}},
    {"rebeccapurple", {0x66, 0x33, 0x99}}, {"red", {0xFF, 0x00, 0x00}}, {"rosybrown", {0xBC, 0x8F, 0x8F}},
    {"royalblue", {0x41, 0x69, 0xE1}}, {"saddlebrown", {0x8B, 0x45, 0x13}}, {"salmon", {0xFA, 0x80, 0x72}},
    {"sandybrown", {0xF4, 0xA4, 0x60}}, {"seagreen", {0x2E, 0x8B, 0x57}}, {"seashell", {0xFF, 0xF5, 0xEE}},
    {"sienna", {0xA0, 0x52, 0x2D}}, {"silver", {0xC0, 0xC0, 0xC0}}, {"skyblue", {0x87, 0xCE, 0xEB}},
    {"slateblue", {0x6A, 0x5A, 0xCD}}, {"slategray", {0x70, 0x80, 0x90}}, {"slategrey", {0x70, 0x80, 0x90}},
    {"snow", {0xFF, 0xFA, 0xFA}}, {"springgreen", {0x00, 0xFF, 0x7F}}, {"steelblue", {0x46, 0x82, 0xB4}},
    {"tan", {0xD2, 0xB4, 0x8C}}, {"teal", {0x00, 0x80, 0x80}}, {"thistle", {0xD8, 0xBF, 0xD8}},
    {"tomato", {0xFF, 0x63, 0x47}}, {"turquoise", {0x40, 0xE0, 0xD0}}, {"violet", {0xEE, 0x82, 0xEE}},
    {"wheat", {0xF5, 0xDE, 0xB3}}, {"white", {0xFF, 0xFF, 0xFF}}, {"whitesmoke", {0xF5, 0xF5, 0xF5}},
    {"yellow", {0xFF, 0xFF, 0x00}}, {"yellowgreen", {0x9A, 0xCD, 0x32}}
}};

// The rainbow turns the hue by this many degrees from one cell to the next.
constexpr int kRainbowStep = 10;

// The value of one hex digit in either case, or -1 for any other character, which hexRgb() takes
// as a refusal.
int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// #rgb or #rrggbb.
std::optional<Rgb> hexRgb(const Text& text) {
    // The length is tested before text[0] is read, so an empty value is refused without touching a
    // character.
    if ((text.size() != 4 && text.size() != 7) || text[0] != '#') return std::nullopt;
    const std::size_t digits = text.size() == 4 ? 1 : 2;
    std::array<std::uint8_t, 3> bytes{};
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // With one digit per channel both indices name the same character, so it counts twice: in
        // "#f80" the channels become ff, 88 and 00. With two digits they name neighbours: for i =
        // 1 in "#rrggbb", positions 3 and 4.
        const int high = hexDigit(text[1 + digits * i]), low = hexDigit(text[digits * (i + 1)]);
        if (high < 0 || low < 0) return std::nullopt;
        bytes[i] = static_cast<std::uint8_t>(high * 16 + low);
    }
    return Rgb{bytes[0], bytes[1], bytes[2]};
}

// A fully saturated, fully bright colour of the hue (degrees).
Rgb hueColour(int hue) {
    // The hue circle falls into six sextants of 60 degrees, and the whole part of h picks one. The
    // hue must not be negative, since % keeps the sign and the switch would then choose the wrong
    // sextant.
    const double h = (hue % 360) / 60.0;
    const auto level = [](double v) { return static_cast<std::uint8_t>(std::lround(255 * v)); };
    // Within a sextant one channel is full, one is zero and the third climbs or falls with the
    // fraction. Hue 90 gives h = 1.5, so case 1 with falling = 0.5 returns {128, 255, 0}.
    const double rising = h - std::floor(h), falling = 1 - rising;
    switch (static_cast<int>(h)) {
        case 0: return {255, level(rising), 0};
        case 1: return {level(falling), 255, 0};
        case 2: return {0, 255, level(rising)};
        case 3: return {0, level(falling), 255};
        case 4: return {level(rising), 0, 255};
        default: return {255, 0, level(falling)};
    }
}

// Linear interpolation of one channel, for a share from 0 to 1. The subtraction is done in int, so
// a falling channel works as well as a rising one: from 200 to 100 at 0.25 gives 175. A share
// outside the range could leave the byte's range.
std::uint8_t between(std::uint8_t from, std::uint8_t to, double share) {
    return static_cast<std::uint8_t>(std::lround(from + (to - from) * share));
}

// The xterm palette: 16 system colours, a 6 x 6 x 6 cube and 24 greys.
constexpr std::array<Rgb, 16> kSystemColours{{{0x00, 0x00, 0x00}, {0xCD, 0x00, 0x00}, {0x00, 0xCD, 0x00},
                                              {0xCD, 0xCD, 0x00}, {0x00, 0x00, 0xEE}, {0xCD, 0x00, 0xCD},
                                              {0x00, 0xCD, 0xCD}, {0xE5, 0xE5, 0xE5}, {0x7F, 0x7F, 0x7F},
                                              {0xFF, 0x00, 0x00}, {0x00, 0xFF, 0x00}, {0xFF, 0xFF, 0x00},
                                              {0x5C, 0x5C, 0xFF}, {0xFF, 0x00, 0xFF}, {0x00, 0xFF, 0xFF},
                                              {0xFF, 0xFF, 0xFF}}};

// Computes the RGB value of a palette index, which must lie in 0 to 255. The system colours and
// the greys are picked off first, leaving 16 to 231 for the cube.
Rgb paletteColour(int index) {
    if (index < 16) return kSystemColours[static_cast<std::size_t>(index)];
    if (index >= 232) {
        // The greys run from 8 at index 232 to 238 at index 255, in steps of 10; pure black and
        // white are found in the cube instead.
        const auto grey = static_cast<std::uint8_t>(8 + 10 * (index - 232));
        return {grey, grey, grey};
    }
    // The cube's levels are uneven: 0, then 95, 135, 175, 215 and 255.
    const auto level = [](int step) { return static_cast<std::uint8_t>(step == 0 ? 0 : 55 + 40 * step); };
    const int cube = index - 16;
    // The cube index is a three-digit number in base 6, red first. Index 208 gives cube = 192,
    // digits 5, 2 and 0, and so {255, 135, 0}.
    return {level(cube / 36), level(cube / 6 % 6), level(cube % 6)};
}

// The palette entry nearest to the colour among the first `count`; the 256
// colours are matched in the cube and the greys, whose values do not depend
// on the terminal's theme.
int nearestInPalette(Rgb rgb, int count) {
    // Cell after cell asks for the same few colours: each is searched once per thread.
    constexpr std::size_t kMostKept = 4096;
    // Being thread_local, the map needs no lock; each thread fills its own.
    thread_local std::unordered_map<std::uint32_t, int> found;
    // The 24 bits of the colour are shifted up by one to leave the lowest bit for the palette, so
    // the answers for 16 and 256 colours never mix. The bit tells only these two counts apart:
    // another count would share the entries of 256.
    const std::uint32_t key = (std::uint32_t{rgb.red} << 16 | std::uint32_t{rgb.green} << 8 | rgb.blue) << 1 |
                              (count == 16 ? 1 : 0);
    if (const auto known = found.find(key); known != found.end()) return known->second;
    // Dropping everything at the limit keeps memory bounded when an image or gradient brings many
    // colours. Nothing is lost but time, as each answer can be searched again.
    if (found.size() == kMostKept) found.clear();
    const int first = count == 16 ? 0 : 16;
    // The comparison below is strict, so of equally near entries the lowest index wins, and the
    // result does not depend on what was asked before.
    int best = first;
    for (int index = first; index < count; ++index)
        if (colourDistance(rgb, paletteColour(index)) < colourDistance(rgb, paletteColour(best))) best = index;
    found.emplace(key, best);
    return best;
}

// Works on its own copy. The lambda takes unsigned char because std::tolower is undefined for
// negative values other than EOF, which a plain char may hold in UTF-8 text.
Text lowerCase(Text text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// `forms`: the forms of colour the value may take besides a name.
std::string unknownColour(const Text& value, const std::string& forms, const std::string& seeAlso) {
    return "unknown colour '" + value + "' (use a CSS colour name, " + forms + (seeAlso.empty() ? "" : "; see ") +
           seeAlso + ")";
}

}  // namespace

// The channels are promoted to int before the subtraction, so differences may be negative. The
// largest result, black against white, is 3 * 255 * 255 = 195075. Leaving out the square root does
// not change which of two colours is nearer.
int colourDistance(Rgb a, Rgb b) {
    const int red = a.red - b.red, green = a.green - b.green, blue = a.blue - b.blue;
    return red * red + green * green + blue * blue;
}

// Hex is tried first, in either case; a malformed hex value falls through to the table and fails
// there, as no name starts with '#'. Spaces are not trimmed, so " red" is unknown.
std::optional<Rgb> namedRgb(const Text& name) {
    if (auto rgb = hexRgb(name)) return rgb;
    const Text lower = lowerCase(name);
    for (const auto& [colourName, rgb] : kNamedColours)
        if (lower == colourName) return rgb;
    return std::nullopt;
}

// Rainbow is recognised only as the whole value: "rainbow:red" goes on to the gradient branch and
// fails, because namedRgb() does not know rainbow.
std::optional<InkColour> InkColour::named(const Text& name) {
    if (lowerCase(name) == "rainbow") return InkColour(Kind::Rainbow, {}, {});
    if (auto rgb = namedRgb(name)) return InkColour(Kind::Plain, *rgb, *rgb);
    // The value is split at the first colon, and both halves must be colours by themselves.
    // "red:#00f" is a gradient, while "red:" and "red:blue:green" give nothing.
    const auto colon = name.find(':');
    if (colon == Text::npos) return std::nullopt;
    const auto from = namedRgb(name.substr(0, colon)), to = namedRgb(name.substr(colon + 1));
    if (!from || !to) return std::nullopt;
    return InkColour(Kind::Gradient, *from, *to);
}

Rgb InkColour::at(std::int32_t cell, std::int32_t cells) const {
    switch (kind_) {
        case Kind::Plain: return from_;
        // The cell is reduced before it is multiplied, so a wide block cannot overflow the
        // product. The hues repeat every 360 / 10 = 36 cells: cell 36 is red again, like cell 0.
        case Kind::Rainbow: return hueColour(static_cast<int>(cell % (360 / kRainbowStep)) * kRainbowStep);
        case Kind::Gradient: {
            // Dividing by cells - 1 lets the last column reach the end colour exactly: in a block
            // 5 wide, cell 1 has the share 0.25 and cell 4 has 1. A block of one column would
            // divide by zero, so it takes the start colour; cells outside the block are clamped to
            // its ends.
            const double share = cells > 1 ? std::clamp(double(cell) / (cells - 1), 0.0, 1.0) : 0.0;
            return {between(from_.red, to_.red, share), between(from_.green, to_.green, share),
                    between(from_.blue, to_.blue, share)};
        }
    }
    return from_;
}

std::string unknownInkColour(const Text& value, const std::string& seeAlso) {
    return unknownColour(value, "#rgb, #rrggbb, rainbow or FROM:TO", seeAlso);
}

std::string unknownBackgroundColour(const Text& value, const std::string& seeAlso) {
    return unknownColour(value, "#rgb or #rrggbb", seeAlso);
}

std::string hexColour(Rgb rgb) {
    // Seven characters and the terminating null.
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", rgb.red, rgb.green, rgb.blue);
    return text;
}

// The names come in the table's order, both spellings of the greys included. Rainbow and the
// gradient form are not among them.
std::vector<std::string> colourNames() {
    std::vector<std::string> names;
    for (const auto& [name, rgb] : kNamedColours) names.emplace_back(name);
    return names;
}

// Returns the parameters alone, without the escape that introduces them or the final 'm', so the
// caller can join them with others. For orange #ff8800 as foreground, true colour gives
// "38;2;255;136;0" and the 256 colours give "38;5;208".
std::string sgrColour(Rgb rgb, ColourDepth depth, bool background) {
    switch (depth) {
        case ColourDepth::TrueColour:
            return std::string(background ? "48" : "38") + ";2;" + std::to_string(rgb.red) + ';' +
                   std::to_string(rgb.green) + ';' + std::to_string(rgb.blue);
        case ColourDepth::Palette256:
            return std::string(background ? "48" : "38") + ";5;" + std::to_string(nearestInPalette(rgb, 256));
        case ColourDepth::Palette16: {
            const int index = nearestInPalette(rgb, 16);
            // The first eight colours use codes 30 to 37, or 40 to 47 for the background; the
            // bright eight sit 60 higher. Index 9 is 91 as foreground and 101 as background.
            return std::to_string((background ? 40 : 30) + (index < 8 ? index : 60 + index - 8));
        }
    }
    return {};
}

// Must go through the same search as sgrColour(), or a preview would show another colour than the
// terminal is told to use.
Rgb shownColour(Rgb rgb, ColourDepth depth) {
    if (depth == ColourDepth::TrueColour) return rgb;
    return paletteColour(nearestInPalette(rgb, depth == ColourDepth::Palette256 ? 256 : 16));
}

}  // namespace punctavo::banners
