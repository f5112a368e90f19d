#pragma once
// The window's job written through an art writer: the sampled cells handed
// to the writer with their symbols and whether each is ink, row by row, so
// that nothing of the art is held.
#include <cstdint>
#include <memory>

#include "engine/banner/art_writer.h"
#include "engine/filters/filters.h"
#include "engine/text_renderer.h"

namespace punctavo::banners {

// The grid the panel is sampled on and the symbols of its cells.
struct PanelGrid {
    std::int32_t rows, columns;
    Text ink, background;
};

// Writes the art of `text` on the grid and finishes the writer; a writer that
// throws ends the job there. `filters`: the colours the cells are given.
void writePanelArt(std::shared_ptr<const DrawingFont> font, const PanelGrid& grid, const Text& text,
                   const FilterSettings& filters, ArtWriter& writer);

}  // namespace punctavo::banners
