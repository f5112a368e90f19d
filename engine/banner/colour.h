#pragma once
// The colour of the ink in the coloured formats: one colour for every cell, or
// hues that cycle along the columns.
#include <cstdint>
#include <optional>
#include <string>

#include "engine/text.h"

namespace punctavo::cli {

struct Rgb {
    std::uint8_t red = 0, green = 0, blue = 0;
    bool operator==(const Rgb&) const = default;
};

class InkColour {
public:
    // A colour name (red, orange, ...), #rrggbb or rainbow; nothing for anything else.
    static std::optional<InkColour> named(const Text& name);

    // The colour of the ink in a row's cell, counted from 0.
    Rgb at(std::int32_t cell) const;
    bool rainbow() const { return rainbow_; }

private:
    InkColour(Rgb rgb, bool rainbow) : rgb_(rgb), rainbow_(rainbow) {}

    Rgb rgb_;
    bool rainbow_;
};

// "#rrggbb", as HTML and SVG write a colour.
std::string hexColour(Rgb rgb);

// The names named() knows, for messages and the help page.
std::string colourNames();

}  // namespace punctavo::cli
