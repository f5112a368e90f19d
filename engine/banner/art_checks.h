#pragma once
// The art's options that do not go together, in the words both punctavo-cli
// and the library use.
#include <cstdint>
#include <optional>
#include <string>

#include "engine/banner/art_writer.h"
#include "engine/banner/packing.h"

namespace punctavo::banners {

struct ArtChoices {
    Format format;
    bool coloured;  // an ink or a background colour
    bool crlf;
    bool border;
};

// The first conflict among the choices, none when they go together.
std::optional<std::string> artConflict(const ArtChoices& choices);

// The complaint about a scale below one pixel, none for a good one.
std::optional<std::string> badScale(std::int32_t scale);

// The complaint about a width (terminal columns, 0 for no limit) in which not
// even one cell and the frame fit, so that every block would be empty.
std::optional<std::string> widthTooNarrow(std::int32_t width, const Packing& packing);

}  // namespace punctavo::banners
