#pragma once
// punctavo-cli's settled options as the library's: every field given, so the
// library's own defaults never decide what punctavo-cli prints.
#include <cstdint>

#include <punctavo/punctavo.hpp>

#include "cli/options.h"
#include "cli/run.h"

namespace punctavo::cli {

// `width` is the banner's width in terminal columns, 0 for no limit. The
// result points into `o`, which must outlive it.
punctavo::Options libraryOptions(const Options& o, const Surroundings& around, std::int32_t width);

}  // namespace punctavo::cli
