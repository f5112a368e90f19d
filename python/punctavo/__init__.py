"""Dot-matrix text art: a text drawn in any installed font, as art or pixels.

    >>> import punctavo
    >>> print(punctavo.render("Hi"))

render() gives the banner punctavo-cli prints, bitmap() its pixels, runs()
its rows as runs of cells with their colours, panel() the art of the window's
draw button, write() the banner written to a file as it is made,
export_font() a face's characters as a font file for a display, fonts() the
faces to draw with, figlet_fonts() the FIGlet and TOIlet fonts font= finds by
name too, add_font() a font file's for font= to find, formats() what format=
can write; Renderer keeps options for many texts. Their keywords are the library's options, listed by each
function's help, None for an option's default.

Every failure of the library raises punctavo.Error with its `status`:
FontNotFound (a LookupError) for an unknown font, OptionError (a ValueError)
for a value refused or options that do not go together. A keyword of the
wrong type is a TypeError (OptionTypeError when the library refuses it). Each
thread draws with fonts of its own, opened on its first call (fontconfig and
FreeType); drawing releases the GIL.
"""
import functools as _functools
import keyword as _keyword
import os as _os
import typing as _typing

from . import _punctavo
from ._errors import (
    Error,
    FontFileError,
    FontNotFound,
    FontSystemError,
    OptionError,
    OptionTypeError,
    OutOfMemory,
    Status,
    TextTooLarge,
)
from ._punctavo import Bitmap, __version__

__all__ = [
    "Bitmap", "Error", "Face", "FontFileError", "FontNotFound", "FontSystemError", "Format", "OptionError",
    "OptionTypeError", "OutOfMemory", "Renderer", "Run", "Status", "TextTooLarge", "add_font", "bitmap",
    "export_font", "figlet_fonts", "fonts", "formats", "option_table", "panel", "render", "runs", "write",
]


def option_table() -> list:
    """The library's options, one dict each: name, type, lowest, highest,
    choices, numbered (a choice taken as an int or its name), path (a text
    also taken as an os.PathLike), default, value_name, help, group and calls
    (the library's PUNCTAVO_CALLS_* bits)."""
    return _punctavo.option_table()


class Face(_typing.NamedTuple):
    """A font family that font= takes: `family` is the name it takes, `names`
    every (name, language) of the family, localised names included."""

    family: str
    names: list[tuple[str, str]]


def fonts() -> list:
    """The faces the module can draw with, sorted by family, each family once, each a Face."""
    return _punctavo.fonts(Face)


def figlet_fonts() -> list:
    """The FIGlet and TOIlet fonts font= finds by name, sorted, as punctavo-cli --list-fonts lists them."""
    return _punctavo.figlet_fonts()


def add_font(data, name=None) -> str:
    """Adds a font file for font= to find as `name`, in every thread, before
    the installed fonts of that name; returns the name.

    `data` is the file's bytes (any bytes-like object) or its path (a str or
    an os.PathLike), which is read now. A FIGlet or TOIlet font is told by its
    signature (flf2a, tlf2a, or a ZIP archive holding one), any other file is
    read as outline faces. `name` is a file name without '/'; for a path it
    may be left out and is then the file's name without its extension, as
    FIGlet calls its fonts ("fonts/tiny.flf" is "tiny"). The same bytes under
    the same name again add nothing; other bytes under a name take its place.
    Bytes that hold no font raise FontFileError (a ValueError), a path that
    cannot be read OSError."""
    if isinstance(data, (str, _os.PathLike)):
        path = _os.fspath(data)
        with open(path, "rb") as file:
            data = file.read()
        if name is None:
            name = _os.path.splitext(_os.path.basename(_os.fsdecode(path)))[0]
    _punctavo.add_font(name, data)
    return name


class Format(_typing.NamedTuple):
    """A format that format= names, a row of the library's table of formats.

    `extension` is the usual file name extension, without the dot. `text` is
    True for UTF-8 text, which render() gives as a str, False for bytes;
    `color` for a format that shows color and background_color;
    `every_pixel` for one that draws every pixel (no pixels packing, ink or
    background symbols, or border); `line_ends` for one that ends its lines
    as crlf says; `scaled` for one that draws every pixel as a square of
    `scale` pixels."""

    name: str
    extension: str
    media_type: str
    help: str
    text: bool
    color: bool
    every_pixel: bool
    line_ends: bool
    scaled: bool


_FORMATS = [Format(**row) for row in _punctavo.format_table()]
# The formats render() gives as bytes, for the help.
_BYTE_FORMATS = " or ".join(f'format="{entry.name}"' for entry in _FORMATS if not entry.text)


def formats() -> list:
    """The formats format= takes, in the order of its choices, each a Format."""
    return list(_FORMATS)


class Run(_typing.NamedTuple):
    """Cells of a row of runs() that look alike: their symbols, whether they
    are ink, and their colours as (red, green, blue), each 0 to 255, or None
    where the art gives none (the terminal's own colour)."""

    text: str
    ink: bool
    color: _typing.Optional[tuple[int, int, int]]
    background_color: _typing.Optional[tuple[int, int, int]]


_TABLE = _punctavo.option_table()
# The calls whose options render() and write(), bitmap(), panel(), runs() and export_font() take, as keywords()
# takes them.
BANNER = _punctavo.CALLS_BANNER
RENDER = _punctavo.CALLS_RENDER
PANEL = _punctavo.CALLS_PANEL
RUNS = _punctavo.CALLS_RUNS
EXPORT = _punctavo.CALLS_EXPORT


def keywords(calls: int) -> list:
    """The rows of the options that the calls `calls` read, in table order."""
    return [row for row in _TABLE if row["calls"] & calls]


def _describe(row: dict) -> str:
    """What a keyword takes, in a few words."""
    if row["type"] == "flag":
        return "True or False"
    if row["type"] == "integer":
        return f"int, {row['lowest']} to {row['highest']}"
    if row["type"] == "choice":
        names = [c if row["numbered"] else repr(c) for c in row["choices"]]
        return ", ".join(names[:-1]) + " or " + names[-1]
    if row["path"]:
        return "str or os.PathLike"
    return "str, a colour" if row["type"] == "color" else "str"


def _keyword_help(calls: int) -> str:
    lines = []
    for row in keywords(calls):
        shown = row["default"] if row["type"] in ("integer", "flag") or row["numbered"] else repr(row["default"])
        default = f" (default {shown})" if row["default"] and row["type"] != "flag" else ""
        lines.append(f"  {row['name']} ({_describe(row)}): {row['help']}{default}")
    return "Keywords, each None for its default:\n" + "\n".join(lines)


def _generated(name: str, leading: list, calls: int, call, doc: str):
    """A function `name(*leading, *, option=None, ...)` taking the options the
    calls `calls` read, which hands call() its leading arguments and a dict of
    the options, or None when every one is None."""
    names = [row["name"] for row in keywords(calls)]
    for option in names:
        if not option.isidentifier() or _keyword.iskeyword(option) or option in leading:
            raise ImportError(f"punctavo: option {option!r} cannot be a keyword")
    parameters = ", ".join([*leading, "*", *(f"{option}=None" for option in names)])
    values = ", ".join(f"{option!r}: {option}" for option in names)
    # Most calls give no option: they skip making a dict of them.
    unset = " and ".join(f"{option} is None" for option in names)
    arguments = ", ".join([*leading, f"None if {unset} else {{{values}}}"])
    source = f"def {name}({parameters}):\n    return _call({arguments})\n"
    namespace = {"_call": call}
    exec(source, namespace)  # real keyword-only parameters: signature(), help() and Python's own TypeError
    function = namespace[name]
    function.__module__ = __name__
    function.__doc__ = doc + "\n\n" + _keyword_help(calls)
    return function


_UNSET = _punctavo.Options({}, BANNER, "render")  # every option at its default; only read, by any thread


def _options(values, calls: int, function: str):
    return _UNSET if values is None else _punctavo.Options(values, calls, function)


def _render(text, values):
    return _punctavo.banner(text, _options(values, BANNER, "render"))


def _bitmap(text, values):
    return _punctavo.bitmap(text, _options(values, RENDER, "bitmap"))


def _panel(text, values):
    return _punctavo.panel(text, _options(values, PANEL, "panel"))


def _runs(text, values):
    return _punctavo.runs(text, _options(values, RUNS, "runs"), Run)


def _export_font(values):
    return _punctavo.export_font(_options(values, EXPORT, "export_font"))


def _write(text, file, values):
    _punctavo.write(text, _options(values, BANNER, "write"), file.write)


render = _generated("render", ["text"], BANNER, _render, f"""\
The banner of `text`, exactly as punctavo-cli prints it with the same options.

Every line of `text` (lines end at CR, LF or CR LF) is drawn in the font; a
line wider than `width` wraps at spaces into blocks. An html page and an svg
carry `text` as their title and text alternative. Returns a str, or bytes for
a format that formats() says is not text ({_BYTE_FORMATS}).""")

bitmap = _generated("bitmap", ["text"], RENDER, _bitmap, """\
The pixels of `text` as render() would pack them with pixels="full".

`width` counts pixels here. Blocks stand one under the other with one blank
pixel row between them. Returns a Bitmap; numpy.asarray(bitmap) views its
pixels without a copy, and iterating it gives its rows.""")

panel = _generated("panel", ["text"], PANEL, _panel, """\
The art of the window's draw button, byte for byte.

The text is written at (3, 1) on the 270 x 78 pixel panel in the font and
sampled from pixel (1, 1) on a grid of `rows` by `columns` pixels: `ink` for
every ink pixel, `background` for any other, every row ended by CR LF; at
most 16777216 cells in all.""")

runs = _generated("runs", ["text"], RUNS, _runs, """\
The banner of `text` as rows of runs, for a program that shows colours its own way.

The art render() gives with format="ansi", as a list of rows, top first,
each a list of Runs, left first: a row's texts joined are a line of the
banner. Colours are (red, green, blue) tuples in 24 bits, whatever a
terminal shows, or None where the art gives none, so f"rgb{run.color}" is
a style that terminal libraries read. Blank columns (a block's indent, a
shorter row's end) are runs of spaces without ink.""")

write = _generated("write", ["text", "file"], BANNER, _write, f"""\
Writes the banner of `text` to `file` piece by piece as it is made.

The same art as render(), handed to file.write() as str pieces (bytes with
{_BYTE_FORMATS}), so that a long text's art is never held whole. An exception
that file.write() raises stops the drawing and comes out here.""")

export_font = _generated("export_font", [], EXPORT, _export_font, """\
The characters `chars` of the face `font` at `pixel_size` as a font file for a display, as a str.

The same file as punctavo-cli --export-font: with export_font="gfx" a C
header of PROGMEM arrays in the GFXfont layout of Arduino display libraries
(which declare GFXglyph and GFXfont), the font named `name` or else after the
family and size ("DejaVuSansMono12px"); with export_font="bdf" an X BDF font.
A character the face lacks raises OptionError listing them, unless
allow_missing=True leaves it out.""")


_Art = _typing.TypeVar("_Art", str, bytes)


class Renderer(_typing.Generic[_Art]):
    """Options kept for many texts, checked once when made.

        >>> big = punctavo.Renderer(size=24, pixels="quadrant")
        >>> print(big.render("Hi"))

    render(text), bitmap(text) and runs(text) draw with them, as the module's
    functions do with the same keywords; `options` is a dict of those given.
    The options are fixed when it is made: setting an attribute raises
    AttributeError. It pickles and copies as Renderer(**options), so another
    process can draw with it (ProcessPoolExecutor().map(renderer.render, texts)).
    A type checker reads it as Renderer[str], or Renderer[bytes] for a format
    of bytes: what render() returns."""

    def _keep(self, values):
        values = values or {}
        object.__setattr__(self, "_options", _punctavo.Options(values, BANNER, "Renderer"))
        object.__setattr__(self, "_given", {name: value for name, value in values.items() if value is not None})
        _punctavo.banner("", self._options)  # options that do not go together fail here

    def __setattr__(self, name, value):
        raise AttributeError(f"a Renderer's options are fixed when it is made: make another to change {name!r}")

    def __reduce__(self):
        return _functools.partial(type(self), **self._given), ()

    @property
    def options(self) -> dict:
        """The options given, without those left None."""
        return dict(self._given)

    def render(self, text):
        """The banner of `text`, a str or bytes as render() gives it."""
        return _punctavo.banner(text, self._options)

    def bitmap(self, text):
        """The pixels of `text`; the options bitmap() takes apply."""
        return _punctavo.bitmap(text, self._options)

    def runs(self, text):
        """The rows of runs of `text`; the options runs() takes apply."""
        return _punctavo.runs(text, self._options, Run)

    def __repr__(self):
        given = ", ".join(f"{name}={value!r}" for name, value in self._given.items())
        return f"punctavo.Renderer({given})"


Renderer.__init__ = _generated("__init__", ["self"], BANNER, Renderer._keep, "Keeps the options, checked.")
Renderer.__init__.__qualname__ = "Renderer.__init__"
del Renderer._keep
