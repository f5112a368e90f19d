# Made by python/make_stubs.py from the library's tables of options and formats.
import enum
import os
import sys
from typing import IO, Any, Generic, Iterator, Literal, NamedTuple, Optional, SupportsIndex, TypeVar, Union, overload

__version__: str

_Art = TypeVar("_Art", str, bytes)

class Status(enum.IntEnum):
    OK = 0
    NULL_ARGUMENT = 1
    OUT_OF_RANGE = 2
    UNKNOWN_NAME = 3
    UNKNOWN_FACE = 4
    FONT_FILE = 5
    NO_FACE = 6
    TOO_LARGE = 7
    OUT_OF_MEMORY = 8
    SYSTEM = 9
    CONFLICT = 10
    STOPPED = 11
    WRONG_TYPE = 12

class Error(Exception):
    status: Union[Status, int]
    def __init__(self, message: str, status: Union[Status, int, None] = None) -> None: ...

class FontNotFound(Error, LookupError): ...
class OptionError(Error, ValueError): ...
class OptionTypeError(Error, TypeError): ...
class FontFileError(Error, ValueError): ...
class TextTooLarge(Error, ValueError): ...
class OutOfMemory(Error, MemoryError): ...
class FontSystemError(Error, RuntimeError): ...

class Bitmap:
    def __init__(self, width: int, height: int, pixels: bytes) -> None: ...
    @property
    def width(self) -> int: ...
    @property
    def height(self) -> int: ...
    def __getitem__(self, yx: tuple[int, int]) -> bool: ...
    def __len__(self) -> int: ...
    def __iter__(self) -> Iterator[list[bool]]: ...
    # The buffer protocol, which Python names only from 3.12 on.
    if sys.version_info >= (3, 12):
        def __buffer__(self, flags: int, /) -> memoryview: ...

class Face(NamedTuple):
    family: str
    names: list[tuple[str, str]]

class Format(NamedTuple):
    name: str
    extension: str
    media_type: str
    help: str
    text: bool
    color: bool
    every_pixel: bool
    line_ends: bool
    scaled: bool

class Run(NamedTuple):
    text: str
    ink: bool
    color: Optional[tuple[int, int, int]]
    background_color: Optional[tuple[int, int, int]]

def add_font(data: Union[bytes, bytearray, memoryview, str, os.PathLike[str]], name: Optional[str] = None) -> str: ...
def figlet_fonts() -> list[str]: ...
def fonts() -> list[Face]: ...
def formats() -> list[Format]: ...
def option_table() -> list[dict[str, Any]]: ...
def keywords(calls: int) -> list[dict[str, Any]]: ...

BANNER: int
RENDER: int
PANEL: int
RUNS: int
EXPORT: int

@overload
def render(
    text: str,
    *,
    font: Optional[Union[str, os.PathLike[str]]] = None,
    size: Optional[SupportsIndex] = None,
    pixel_size: Optional[SupportsIndex] = None,
    bold: Optional[bool] = None,
    italic: Optional[bool] = None,
    underline: Optional[bool] = None,
    strikeout: Optional[bool] = None,
    angle: Optional[SupportsIndex] = None,
    width: Optional[SupportsIndex] = None,
    paragraph: Optional[bool] = None,
    align: Optional[Literal["left", "center", "centre", "right"]] = None,
    spacing: Optional[SupportsIndex] = None,
    border: Optional[bool] = None,
    flip: Optional[bool] = None,
    flop: Optional[bool] = None,
    pixels: Optional[Literal["full", "half", "quadrant", "braille"]] = None,
    ink: Optional[str] = None,
    background: Optional[str] = None,
    ambiguous_width: Optional[SupportsIndex] = None,
    format: Literal["png", "pbm"],
    color: Optional[str] = None,
    gradient: Optional[Literal["horizontal", "vertical"]] = None,
    background_color: Optional[str] = None,
    color_depth: Optional[Literal[24, 256, 16, "24", "256", "16"]] = None,
    crlf: Optional[bool] = None,
    scale: Optional[SupportsIndex] = None,
    invert: Optional[bool] = None,
    comment: Optional[Literal["c", "c-line", "hash", "dash", "semicolon", "percent", "quote", "rem", "html", "docstring", "framed", "framed-hash"]] = None,
    scan: Optional[Literal["rows", "columns", "pages"]] = None,
    bit_order: Optional[Literal["msb", "lsb"]] = None,
    name: Optional[str] = None,
    max_pixels: Optional[SupportsIndex] = None,
    max_bytes: Optional[SupportsIndex] = None,
    layout: Optional[Literal["font", "full", "fitted", "smushed", "overlapped"]] = None,
    vertical_layout: Optional[Literal["full", "fitted", "smushed"]] = None,
) -> bytes: ...
@overload
def render(
    text: str,
    *,
    font: Optional[Union[str, os.PathLike[str]]] = None,
    size: Optional[SupportsIndex] = None,
    pixel_size: Optional[SupportsIndex] = None,
    bold: Optional[bool] = None,
    italic: Optional[bool] = None,
    underline: Optional[bool] = None,
    strikeout: Optional[bool] = None,
    angle: Optional[SupportsIndex] = None,
    width: Optional[SupportsIndex] = None,
    paragraph: Optional[bool] = None,
    align: Optional[Literal["left", "center", "centre", "right"]] = None,
    spacing: Optional[SupportsIndex] = None,
    border: Optional[bool] = None,
    flip: Optional[bool] = None,
    flop: Optional[bool] = None,
    pixels: Optional[Literal["full", "half", "quadrant", "braille"]] = None,
    ink: Optional[str] = None,
    background: Optional[str] = None,
    ambiguous_width: Optional[SupportsIndex] = None,
    format: Optional[Literal["text", "ansi", "irc", "html", "svg", "c", "xbm", "json"]] = None,
    color: Optional[str] = None,
    gradient: Optional[Literal["horizontal", "vertical"]] = None,
    background_color: Optional[str] = None,
    color_depth: Optional[Literal[24, 256, 16, "24", "256", "16"]] = None,
    crlf: Optional[bool] = None,
    scale: Optional[SupportsIndex] = None,
    invert: Optional[bool] = None,
    comment: Optional[Literal["c", "c-line", "hash", "dash", "semicolon", "percent", "quote", "rem", "html", "docstring", "framed", "framed-hash"]] = None,
    scan: Optional[Literal["rows", "columns", "pages"]] = None,
    bit_order: Optional[Literal["msb", "lsb"]] = None,
    name: Optional[str] = None,
    max_pixels: Optional[SupportsIndex] = None,
    max_bytes: Optional[SupportsIndex] = None,
    layout: Optional[Literal["font", "full", "fitted", "smushed", "overlapped"]] = None,
    vertical_layout: Optional[Literal["full", "fitted", "smushed"]] = None,
) -> str: ...
def bitmap(
    text: str,
    *,
    font: Optional[Union[str, os.PathLike[str]]] = None,
    size: Optional[SupportsIndex] = None,
    pixel_size: Optional[SupportsIndex] = None,
    bold: Optional[bool] = None,
    italic: Optional[bool] = None,
    underline: Optional[bool] = None,
    strikeout: Optional[bool] = None,
    angle: Optional[SupportsIndex] = None,
    width: Optional[SupportsIndex] = None,
    paragraph: Optional[bool] = None,
    align: Optional[Literal["left", "center", "centre", "right"]] = None,
    spacing: Optional[SupportsIndex] = None,
    flip: Optional[bool] = None,
    flop: Optional[bool] = None,
    max_pixels: Optional[SupportsIndex] = None,
    layout: Optional[Literal["font", "full", "fitted", "smushed", "overlapped"]] = None,
    vertical_layout: Optional[Literal["full", "fitted", "smushed"]] = None,
) -> Bitmap: ...
def panel(
    text: str,
    *,
    font: Optional[Union[str, os.PathLike[str]]] = None,
    size: Optional[SupportsIndex] = None,
    pixel_size: Optional[SupportsIndex] = None,
    bold: Optional[bool] = None,
    italic: Optional[bool] = None,
    underline: Optional[bool] = None,
    strikeout: Optional[bool] = None,
    angle: Optional[SupportsIndex] = None,
    ink: Optional[str] = None,
    background: Optional[str] = None,
    rows: Optional[SupportsIndex] = None,
    columns: Optional[SupportsIndex] = None,
) -> str: ...
def runs(
    text: str,
    *,
    font: Optional[Union[str, os.PathLike[str]]] = None,
    size: Optional[SupportsIndex] = None,
    pixel_size: Optional[SupportsIndex] = None,
    bold: Optional[bool] = None,
    italic: Optional[bool] = None,
    underline: Optional[bool] = None,
    strikeout: Optional[bool] = None,
    angle: Optional[SupportsIndex] = None,
    width: Optional[SupportsIndex] = None,
    paragraph: Optional[bool] = None,
    align: Optional[Literal["left", "center", "centre", "right"]] = None,
    spacing: Optional[SupportsIndex] = None,
    border: Optional[bool] = None,
    flip: Optional[bool] = None,
    flop: Optional[bool] = None,
    pixels: Optional[Literal["full", "half", "quadrant", "braille"]] = None,
    ink: Optional[str] = None,
    background: Optional[str] = None,
    ambiguous_width: Optional[SupportsIndex] = None,
    color: Optional[str] = None,
    gradient: Optional[Literal["horizontal", "vertical"]] = None,
    background_color: Optional[str] = None,
    invert: Optional[bool] = None,
    max_pixels: Optional[SupportsIndex] = None,
    max_bytes: Optional[SupportsIndex] = None,
    layout: Optional[Literal["font", "full", "fitted", "smushed", "overlapped"]] = None,
    vertical_layout: Optional[Literal["full", "fitted", "smushed"]] = None,
) -> list[list[Run]]: ...
def write(
    text: str,
    file: IO[Any],
    *,
    font: Optional[Union[str, os.PathLike[str]]] = None,
    size: Optional[SupportsIndex] = None,
    pixel_size: Optional[SupportsIndex] = None,
    bold: Optional[bool] = None,
    italic: Optional[bool] = None,
    underline: Optional[bool] = None,
    strikeout: Optional[bool] = None,
    angle: Optional[SupportsIndex] = None,
    width: Optional[SupportsIndex] = None,
    paragraph: Optional[bool] = None,
    align: Optional[Literal["left", "center", "centre", "right"]] = None,
    spacing: Optional[SupportsIndex] = None,
    border: Optional[bool] = None,
    flip: Optional[bool] = None,
    flop: Optional[bool] = None,
    pixels: Optional[Literal["full", "half", "quadrant", "braille"]] = None,
    ink: Optional[str] = None,
    background: Optional[str] = None,
    ambiguous_width: Optional[SupportsIndex] = None,
    format: Optional[Literal["text", "ansi", "irc", "html", "svg", "png", "pbm", "c", "xbm", "json"]] = None,
    color: Optional[str] = None,
    gradient: Optional[Literal["horizontal", "vertical"]] = None,
    background_color: Optional[str] = None,
    color_depth: Optional[Literal[24, 256, 16, "24", "256", "16"]] = None,
    crlf: Optional[bool] = None,
    scale: Optional[SupportsIndex] = None,
    invert: Optional[bool] = None,
    comment: Optional[Literal["c", "c-line", "hash", "dash", "semicolon", "percent", "quote", "rem", "html", "docstring", "framed", "framed-hash"]] = None,
    scan: Optional[Literal["rows", "columns", "pages"]] = None,
    bit_order: Optional[Literal["msb", "lsb"]] = None,
    name: Optional[str] = None,
    max_pixels: Optional[SupportsIndex] = None,
    max_bytes: Optional[SupportsIndex] = None,
    layout: Optional[Literal["font", "full", "fitted", "smushed", "overlapped"]] = None,
    vertical_layout: Optional[Literal["full", "fitted", "smushed"]] = None,
) -> None: ...
def export_font(
    *,
    font: Optional[Union[str, os.PathLike[str]]] = None,
    pixel_size: Optional[SupportsIndex] = None,
    bold: Optional[bool] = None,
    italic: Optional[bool] = None,
    name: Optional[str] = None,
    chars: Optional[str] = None,
    allow_missing: Optional[bool] = None,
    export_font: Optional[Literal["gfx", "bdf"]] = None,
) -> str: ...
class Renderer(Generic[_Art]):
    @overload
    def __init__(
        self: Renderer[bytes],
        *,
        font: Optional[Union[str, os.PathLike[str]]] = None,
        size: Optional[SupportsIndex] = None,
        pixel_size: Optional[SupportsIndex] = None,
        bold: Optional[bool] = None,
        italic: Optional[bool] = None,
        underline: Optional[bool] = None,
        strikeout: Optional[bool] = None,
        angle: Optional[SupportsIndex] = None,
        width: Optional[SupportsIndex] = None,
        paragraph: Optional[bool] = None,
        align: Optional[Literal["left", "center", "centre", "right"]] = None,
        spacing: Optional[SupportsIndex] = None,
        border: Optional[bool] = None,
        flip: Optional[bool] = None,
        flop: Optional[bool] = None,
        pixels: Optional[Literal["full", "half", "quadrant", "braille"]] = None,
        ink: Optional[str] = None,
        background: Optional[str] = None,
        ambiguous_width: Optional[SupportsIndex] = None,
        format: Literal["png", "pbm"],
        color: Optional[str] = None,
        gradient: Optional[Literal["horizontal", "vertical"]] = None,
        background_color: Optional[str] = None,
        color_depth: Optional[Literal[24, 256, 16, "24", "256", "16"]] = None,
        crlf: Optional[bool] = None,
        scale: Optional[SupportsIndex] = None,
        invert: Optional[bool] = None,
        comment: Optional[Literal["c", "c-line", "hash", "dash", "semicolon", "percent", "quote", "rem", "html", "docstring", "framed", "framed-hash"]] = None,
        scan: Optional[Literal["rows", "columns", "pages"]] = None,
        bit_order: Optional[Literal["msb", "lsb"]] = None,
        name: Optional[str] = None,
        max_pixels: Optional[SupportsIndex] = None,
        max_bytes: Optional[SupportsIndex] = None,
        layout: Optional[Literal["font", "full", "fitted", "smushed", "overlapped"]] = None,
        vertical_layout: Optional[Literal["full", "fitted", "smushed"]] = None,
    ) -> None: ...
    @overload
    def __init__(
        self: Renderer[str],
        *,
        font: Optional[Union[str, os.PathLike[str]]] = None,
        size: Optional[SupportsIndex] = None,
        pixel_size: Optional[SupportsIndex] = None,
        bold: Optional[bool] = None,
        italic: Optional[bool] = None,
        underline: Optional[bool] = None,
        strikeout: Optional[bool] = None,
        angle: Optional[SupportsIndex] = None,
        width: Optional[SupportsIndex] = None,
        paragraph: Optional[bool] = None,
        align: Optional[Literal["left", "center", "centre", "right"]] = None,
        spacing: Optional[SupportsIndex] = None,
        border: Optional[bool] = None,
        flip: Optional[bool] = None,
        flop: Optional[bool] = None,
        pixels: Optional[Literal["full", "half", "quadrant", "braille"]] = None,
        ink: Optional[str] = None,
        background: Optional[str] = None,
        ambiguous_width: Optional[SupportsIndex] = None,
        format: Optional[Literal["text", "ansi", "irc", "html", "svg", "c", "xbm", "json"]] = None,
        color: Optional[str] = None,
        gradient: Optional[Literal["horizontal", "vertical"]] = None,
        background_color: Optional[str] = None,
        color_depth: Optional[Literal[24, 256, 16, "24", "256", "16"]] = None,
        crlf: Optional[bool] = None,
        scale: Optional[SupportsIndex] = None,
        invert: Optional[bool] = None,
        comment: Optional[Literal["c", "c-line", "hash", "dash", "semicolon", "percent", "quote", "rem", "html", "docstring", "framed", "framed-hash"]] = None,
        scan: Optional[Literal["rows", "columns", "pages"]] = None,
        bit_order: Optional[Literal["msb", "lsb"]] = None,
        name: Optional[str] = None,
        max_pixels: Optional[SupportsIndex] = None,
        max_bytes: Optional[SupportsIndex] = None,
        layout: Optional[Literal["font", "full", "fitted", "smushed", "overlapped"]] = None,
        vertical_layout: Optional[Literal["full", "fitted", "smushed"]] = None,
    ) -> None: ...
    @property
    def options(self) -> dict[str, Any]: ...
    def render(self, text: str) -> _Art: ...
    def bitmap(self, text: str) -> Bitmap: ...
    def runs(self, text: str) -> list[list[Run]]: ...
