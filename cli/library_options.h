#pragma once
// punctavo-cli's options as the library's, with what punctavo-cli settles
// from its surroundings: the terminal's width and colours.
#include <cstdint>

#include <punctavo/punctavo.hpp>

#include "cli/options.h"
#include "cli/run.h"

namespace punctavo::cli {

// `width` is the banner's width in terminal columns, 0 for no limit, used
// where --width was not typed.
punctavo::Options libraryOptions(const Options& o, const Surroundings& around, std::int32_t width);

}  // namespace punctavo::cli
