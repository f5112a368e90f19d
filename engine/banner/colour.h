#pragma once
// The colours of the coloured formats: the ink's, one colour for every cell,
// hues that cycle along the columns or a gradient across them; and how a
// terminal of fewer colours shows a colour.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/text.h"

namespace punctavo::banners {

struct Rgb {
    std::uint8_t red = 0, green = 0, blue = 0;
    bool operator==(const Rgb&) const = default;
};

// A CSS colour name in any case (grey and gray alike), #rgb or #rrggbb.
std::optional<Rgb> namedRgb(const Text& name);

class InkColour {
public:
    // A colour (namedRgb), rainbow, or FROM:TO, a gradient from one colour
    // to the other across a block's columns; nothing for anything else.
    static std::optional<InkColour> named(const Text& name);

    // The colour of the ink in cell `cell` (from 0) of a block `cells` wide.
    Rgb at(std::int32_t cell, std::int32_t cells) const;
    // False when every cell has the one colour.
    bool varies() const { return kind_ != Kind::Plain; }

private:
    enum class Kind { Plain, Rainbow, Gradient };
    InkColour(Kind kind, Rgb from, Rgb to) : kind_(kind), from_(from), to_(to) {}

    Kind kind_;
    Rgb from_, to_;
};

// The one-line complaints about a value that is no ink colour (InkColour::named)
// or no background colour (namedRgb).
// `seeAlso`: where the user finds the names, "" for nowhere.
std::string unknownInkColour(const Text& value, const std::string& seeAlso);
std::string unknownBackgroundColour(const Text& value, const std::string& seeAlso);

// "#rrggbb", as HTML and SVG write a colour.
std::string hexColour(Rgb rgb);

// The names namedRgb() knows, for the value lists.
std::vector<std::string> colourNames();

// The colours a terminal can show: every one, the 256 of the xterm palette or its first 16.
enum class ColourDepth { TrueColour, Palette256, Palette16 };

// How far apart two colours look: the square of their distance in RGB.
int colourDistance(Rgb a, Rgb b);

// The SGR parameters that set the foreground (or the background) to the
// colour, or the nearest the depth has.
std::string sgrColour(Rgb rgb, ColourDepth depth, bool background);
// The colour a terminal of the depth shows for the colour: itself, or the
// nearest it has, which sgrColour() writes as the same code.
Rgb shownColour(Rgb rgb, ColourDepth depth);

}  // namespace punctavo::banners
