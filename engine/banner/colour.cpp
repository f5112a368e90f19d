#include "engine/banner/colour.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <utility>

namespace punctavo::cli {
namespace {

// The CSS values of a few common names.
constexpr std::array<std::pair<const char*, Rgb>, 13> kNamedColours{{
    {"black", {0x00, 0x00, 0x00}},   {"white", {0xFF, 0xFF, 0xFF}},   {"gray", {0x80, 0x80, 0x80}},
    {"red", {0xFF, 0x00, 0x00}},     {"orange", {0xFF, 0xA5, 0x00}},  {"yellow", {0xFF, 0xFF, 0x00}},
    {"green", {0x00, 0x80, 0x00}},   {"lime", {0x00, 0xFF, 0x00}},    {"cyan", {0x00, 0xFF, 0xFF}},
    {"blue", {0x00, 0x00, 0xFF}},    {"magenta", {0xFF, 0x00, 0xFF}}, {"purple", {0x80, 0x00, 0x80}},
    {"pink", {0xFF, 0xC0, 0xCB}},
}};

// The rainbow turns the hue by this many degrees from one cell to the next.
constexpr int kRainbowStep = 10;

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::optional<Rgb> hexRgb(const Text& text) {
    if (text.size() != 7 || text[0] != '#') return std::nullopt;
    std::array<std::uint8_t, 3> bytes{};
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const int high = hexDigit(text[1 + 2 * i]), low = hexDigit(text[2 + 2 * i]);
        if (high < 0 || low < 0) return std::nullopt;
        bytes[i] = static_cast<std::uint8_t>(high * 16 + low);
    }
    return Rgb{bytes[0], bytes[1], bytes[2]};
}

// A fully saturated, fully bright colour of the hue (degrees).
Rgb hueColour(int hue) {
    const double h = (hue % 360) / 60.0;
    const auto level = [](double v) { return static_cast<std::uint8_t>(std::lround(255 * v)); };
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

}  // namespace

std::optional<InkColour> InkColour::named(const Text& name) {
    if (name == "rainbow") return InkColour({}, true);
    if (auto rgb = hexRgb(name)) return InkColour(*rgb, false);
    for (const auto& [colourName, rgb] : kNamedColours)
        if (name == colourName) return InkColour(rgb, false);
    return std::nullopt;
}

Rgb InkColour::at(std::int32_t cell) const {
    return rainbow_ ? hueColour(static_cast<int>(cell % (360 / kRainbowStep)) * kRainbowStep) : rgb_;
}

std::string hexColour(Rgb rgb) {
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", rgb.red, rgb.green, rgb.blue);
    return text;
}

std::string colourNames() {
    std::string names;
    for (const auto& [name, rgb] : kNamedColours) names += (names.empty() ? "" : ", ") + std::string(name);
    return names;
}

}  // namespace punctavo::cli
