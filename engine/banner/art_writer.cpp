#include "engine/banner/art_writer.h"

namespace punctavo::banners {
void ArtWriter::cells(std::span<const bool> ink, const CellSymbols& symbols) {
    for (const bool cell : ink) this->cell(cell ? symbols.ink : symbols.background, cell);
}

}  // namespace punctavo::banners
