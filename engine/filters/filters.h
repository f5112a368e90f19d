#pragma once
// What is done to a block's canvas between laying it out and writing it: one
// list of filters, applied in its order, each one function over the canvas.
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "engine/banner/colour.h"
#include "engine/canvas/canvas.h"

namespace punctavo::banners {

// What the options ask of the filters.
struct FilterSettings {
    bool flip = false, flop = false, border = false;
    bool invert = false;
    std::optional<InkColour> ink;
    Gradient gradient = Gradient::Horizontal;
    std::optional<Rgb> background;
    std::int32_t ambiguousColumns = 1;  // of the frame's box symbols
};

struct FilterEntry {
    const char* name;  // the option that asks for it
    const char* help;
    bool (*asked)(const FilterSettings& settings);
    void (*apply)(Canvas& canvas, const FilterSettings& settings);
};

// In the order they apply.
std::span<const FilterEntry> filterTable();
const FilterEntry& filterNamed(std::string_view name);

// Every filter the settings ask for, in order.
void applyFilters(Canvas& canvas, const FilterSettings& settings);

// The columns the frame's two sides take, 0 without a frame.
std::int32_t frameSides(const FilterSettings& settings);

}  // namespace punctavo::banners
