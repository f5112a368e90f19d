#pragma once
// Where there is no fontconfig (the WebAssembly build), the faces the program
// draws with are the ones in the font files handed to it here; libraries
// opened afterwards see them.
#include <string>
#include <vector>

namespace punctavo {

struct RegisteredFace {
    std::string family;
    std::string style;     // "Bold Oblique"
    std::string fullName;  // "DejaVu Sans Bold Oblique"
};

// Registers every face in the font file at `path`, as FreeType reads it, and
// returns them; an empty list when the file holds no face. A file registered
// before adds nothing again.
std::vector<RegisteredFace> registerFontFile(const std::string& path);

// Forgets the faces of the font file at `path`; libraries opened afterwards do not see them.
void unregisterFontFile(const std::string& path);

}  // namespace punctavo
