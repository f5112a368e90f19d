#pragma once
// What help() shows for the compiled module's names; the package's functions
// carry their own, made from the table of options.

namespace punctavo::python {

constexpr const char* kBitmapDoc = R"(Pixels drawn by bitmap(): `width` by `height`, True for ink.

bitmap[y, x] reads one pixel, the top row being y = 0; negative indices count
from the end. Iterating gives the rows top first, each a list of bools, and
len(bitmap) is the number of rows. The buffer protocol gives the rows top
first as a read-only 2-D array of bools, so numpy.asarray(bitmap) shares its
memory.

Bitmap(width, height, pixels) makes one from row-major bytes (any bytes-like
object of width * height bytes, nonzero for ink); a bitmap pickles and copies
as that.)";

}  // namespace punctavo::python
