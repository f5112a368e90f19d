#pragma once
// The window's job written through an art writer: every sampled cell handed
// to the writer with its symbol and whether it is ink, row by row, so that
// nothing of the art is held.
#include <functional>

#include "engine/api/api_options.h"

namespace punctavo::api {

// Writes the art of `text` on the options' grid; `stop` is asked after every
// row and ends the job early when it says so.
void writePanel(const ChosenFont& font, const PanelGrid& grid, Text text, cli::ArtWriter& writer,
                const std::function<bool()>& stop = [] { return false; });

}  // namespace punctavo::api
