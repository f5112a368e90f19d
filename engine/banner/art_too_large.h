#pragma once
// A banner or picture that cannot be made at its size, with the reason in words.
#include <stdexcept>

namespace punctavo::banners {

struct ArtTooLarge : std::length_error {
    using std::length_error::length_error;
};

}  // namespace punctavo::banners
