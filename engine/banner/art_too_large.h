#pragma once
// A banner or picture that cannot be made at its size, with the reason in words.
#include <cstdint>
#include <stdexcept>
#include <string>

namespace punctavo::banners {

struct ArtTooLarge : std::length_error {
    explicit ArtTooLarge(const std::string& what, std::int64_t inkWidth = 0)
        : std::length_error(what), inkWidth(inkWidth) {}
    // For a line of text: how wide its ink would be, in pixels; 0 for any other art.
    std::int64_t inkWidth;
};

}  // namespace punctavo::banners
