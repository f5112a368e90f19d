/*
 * Ties the words a user may type to the enum values of the banner's settings, one table for each
 * setting. nameOf() goes the other way, from a value to its word, so the order of entries matters
 * where two words share a value.
 */
#pragma once
// The names of the banner's choices, as users type them.
#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/banner/art_writer.h"
#include "engine/banner/banner.h"
#include "engine/banner/colour.h"
#include "engine/banner/packing.h"
#include "engine/figlet/fig_layout.h"
#include "engine/filters/filters.h"

namespace punctavo::banners {

// A vector of pairs keeps the entries in the order written and lets one value have several names.
template <typename Value>
using Choices = std::vector<std::pair<const char*, Value>>;

// As inline constants, the tables are one object shared by all the sources that include them.
inline const Choices<Pixels> kPixelNames{
    {"full", Pixels::Full}, {"half", Pixels::Half}, {"quadrant", Pixels::Quadrant}, {"braille", Pixels::Braille}};
inline const Choices<Gradient> kGradientNames{{"horizontal", Gradient::Horizontal}, {"vertical", Gradient::Vertical}};
// Both spellings are accepted, but nameOf() gives "center" for Align::Center because that entry
// comes first.
inline const Choices<Align> kAlignNames{
    {"left", Align::Left}, {"center", Align::Center}, {"centre", Align::Center}, {"right", Align::Right}};
inline const Choices<Scan> kScanNames{{"rows", Scan::Rows}, {"columns", Scan::Columns}, {"pages", Scan::Pages}};
inline const Choices<BitOrder> kBitOrderNames{{"msb", BitOrder::Msb}, {"lsb", BitOrder::Lsb}};
inline const Choices<figlet::HorizontalLayout> kHorizontalLayoutNames{
    {"font", figlet::HorizontalLayout::Font},         {"full", figlet::HorizontalLayout::Full},
    {"fitted", figlet::HorizontalLayout::Fitted},     {"smushed", figlet::HorizontalLayout::Smushed},
    {"overlapped", figlet::HorizontalLayout::Overlapped}};
inline const Choices<figlet::VerticalLayout> kVerticalLayoutNames{{"full", figlet::VerticalLayout::Full},
                                                                  {"fitted", figlet::VerticalLayout::Fitted},
                                                                  {"smushed", figlet::VerticalLayout::Smushed}};
// The keys are text, not numbers, so they are matched as typed.
inline const Choices<ColourDepth> kColourDepths{
    {"24", ColourDepth::TrueColour}, {"256", ColourDepth::Palette256}, {"16", ColourDepth::Palette16}};

// The value must be one the table holds, since the entry found is read directly.
template <typename Value>
const char* nameOf(const Choices<Value>& choices, Value value) {
    return std::find_if(choices.begin(), choices.end(), [value](const auto& c) { return c.second == value; })->first;
}

}  // namespace punctavo::banners
