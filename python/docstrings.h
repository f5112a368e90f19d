#pragma once
// What help() shows for the compiled module's names; the package's functions
// carry their own, made from the table of options.

namespace punctavo::python {

constexpr const char* kBitmapDoc = R"(Pixels drawn by bitmap(): `width` by `height`, True for ink.

bitmap[y, x] reads one pixel, the top row being y = 0; negative indices count
from the end. Iterating gives the rows top first, each a list of bools, and
len(bitmap) is the number of rows. The buffer protocol gives the rows top
first as a read-only 2-D array of bools, so numpy.asarray(bitmap) shares its
memory.)";

constexpr const char* kFaceDoc = R"(A font family render(font=...) can draw with: `family` and its `names`.)";

constexpr const char* kFontsDoc = R"(The faces the module can draw with, sorted by family, each family once.)";

}  // namespace punctavo::python
