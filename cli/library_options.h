#pragma once
// punctavo-cli's options as the library's, with what punctavo-cli settles
// from its surroundings: the terminal's width and colours.
#include <ostream>

#include <punctavo/punctavo.hpp>

#include "cli/options.h"
#include "cli/run.h"

namespace punctavo::cli {

// Where --width was not typed, the banner is as wide as the terminal, else
// $COLUMNS (0 for no limit), else 80 columns; a $COLUMNS that cannot be used
// is warned of on `err`.
punctavo::Options libraryOptions(const Options& o, const Surroundings& around, std::ostream& err);

}  // namespace punctavo::cli
