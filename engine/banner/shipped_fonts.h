#pragma once
// Where the FIGlet and TOIlet fonts installed with Punctavo are.
#include <filesystem>

namespace punctavo::banners {

// Found from the file this code was loaded from, the shared library or a
// program that links the engine in, as the install lays them out, so an
// installed tree finds its fonts wherever it is moved. In WebAssembly, the
// folder the JavaScript module writes them into.
const std::filesystem::path& shippedFigletFolder();

}  // namespace punctavo::banners
