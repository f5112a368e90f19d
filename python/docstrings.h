#pragma once
// What help() shows for the module and each of its names.

namespace punctavo::python {

constexpr const char* kModuleDoc = R"(Dot-matrix text art: a text drawn in any installed font, as art or pixels.

    >>> import punctavo
    >>> print(punctavo.render("Hi"))

render() gives the banner punctavo-cli prints, bitmap() its pixels, panel()
the art of the window's draw button, fonts() the faces to draw with. Calls
raise ValueError for a bad option value, LookupError for an unknown font and
RuntimeError when no font can be opened at all. The first call opens the
system's fonts (fontconfig and FreeType) for the whole process; drawing
releases the GIL, and one thread draws at a time.)";

constexpr const char* kRenderDoc = R"(The banner of `text`, exactly as punctavo-cli prints it with the same options.

The keywords are punctavo-cli's long options, "_" for "-"; an html page and
an svg carry `text` as their title and text alternative.

Every line of `text` (lines end at CR, LF or CR LF) is drawn in the font; a
line wider than `width` wraps at spaces into blocks. Options, all keywords:

The font
  font       an installed family ("DejaVu Sans"), a generic name
             ("monospace", "sans-serif", "serif"), a style name ("DejaVu
             Sans Bold") or a font file's path; default: the window's face
  size       points at 96 dpi, 1 to 1638; default: 14-pixel characters
  bold, italic, underline, strikeout
             True or False
  angle      tenths of a degree, counter-clockwise, -3600 to 3600

The banner
  width      no line wider than this many terminal columns: the text wraps at
             spaces into blocks (default 0: no limit)
  align      "left" (default), "center" (or "centre") or "right": each block
             within the width
  spacing    pixels more (negative: fewer) between characters, -2048 to 2048
             (default 0)
  flip       True mirrors each block left to right
  flop       True mirrors each block upside down

The art
  pixels     pixels per symbol: "full" (1 x 1), "half" (1 x 2, the default),
             "quadrant" (2 x 2) or "braille" (2 x 4)
  ink        the symbol of an ink pixel; implies pixels="full" (default "**")
  background the symbol of any other pixel; implies pixels="full" (default
             as many spaces as the ink is wide)
  border     True draws a frame of box symbols round each block (not in svg
             and png)
  ambiguous_width
             1 (default) or 2: the columns the terminal gives the block
             symbols and the other East Asian ambiguous symbols
  format     "text" (default), "ansi" (coloured for a terminal), "html" (a
             standalone page), "svg" or "png" (one square per pixel; both
             ignore pixels, ink and background); with "png" render()
             returns the image as bytes, else a str
  color      the ink colour of ansi, html, svg and png: a CSS colour name,
             "#rgb", "#rrggbb", "rainbow" or "FROM:TO", a gradient across
             the columns; implies format="ansi"
  background_color
             the colour of the background cells (ansi), the page (html) or
             the picture (svg, png): a CSS colour name, "#rgb" or "#rrggbb";
             implies format="ansi"
  color_depth
             the terminal's colours in ansi: 24 (the default), 256 or 16
  scale      screen pixels per art pixel in svg and png, 1 to 1024
             (default 8)
  crlf       True ends lines with CR LF instead of LF (text and ansi)

Raises ValueError for a bad option value, LookupError for an unknown font.)";

constexpr const char* kBitmapFunctionDoc = R"(The pixels of `text` as render() would pack them with pixels="full".

Takes the font options of render() (font, size, bold, italic, underline,
strikeout, angle) and its banner options, with `width` in pixels here:
  width      no block wider than this many pixels (default 0: no limit)
  align      "left" (default), "center" (or "centre") or "right"
  spacing    pixels more (negative: fewer) between characters (default 0)
  flip, flop True mirrors each block left to right, upside down
Blocks stand one under the other with one blank pixel row between them.
Returns a Bitmap; numpy.asarray(bitmap) views its pixels without a copy.)";

constexpr const char* kBitmapDoc = R"(Pixels drawn by bitmap(): `width` by `height`, True for ink.

bitmap[y, x] reads one pixel, the top row being y = 0; negative indices count
from the end. The buffer protocol gives the rows top first as a read-only
2-D array of bools, so numpy.asarray(bitmap) shares its memory.)";

constexpr const char* kFaceDoc = R"(A font family render(font=...) can draw with: `family` and its `names`.)";

constexpr const char* kFontsDoc = R"(The faces the module can draw with, sorted by family, each family once.)";

constexpr const char* kPanelDoc = R"(The art of the window's draw button, byte for byte.

The text is written at (3, 1) on the 270 x 78 pixel panel in the font and
sampled from pixel (1, 1) on a grid of `rows` by `columns` pixels: `ink`
(default "**") for every ink pixel, `background` (default two spaces) for any
other, every row ended by CR LF.
`rows` and `columns` are 0 to 100000 each, at most 16777216 cells in all.
Besides `font`, the font keywords of render() apply: size, bold, italic,
underline, strikeout and angle.)";

}  // namespace punctavo::python
