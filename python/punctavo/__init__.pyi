from typing import Literal, Optional, TypedDict, overload

from typing_extensions import Unpack

__version__: str

class Bitmap:
    @property
    def width(self) -> int: ...
    @property
    def height(self) -> int: ...
    def __getitem__(self, yx: tuple[int, int]) -> bool: ...
    def __buffer__(self, flags: int) -> memoryview: ...

class Face:
    @property
    def family(self) -> str: ...
    @property
    def names(self) -> list[tuple[str, str]]: ...

class Style(TypedDict, total=False):
    size: Optional[int]
    bold: Optional[bool]
    italic: Optional[bool]
    underline: Optional[bool]
    strikeout: Optional[bool]
    angle: Optional[int]

class FontOptions(Style, total=False):
    font: Optional[str]

class BitmapOptions(FontOptions, total=False):
    width: Optional[int]
    align: Optional[Literal["left", "center", "centre", "right"]]
    spacing: Optional[int]
    flip: Optional[bool]
    flop: Optional[bool]

class ArtOptions(BitmapOptions, total=False):
    pixels: Optional[Literal["full", "half", "quadrant", "braille"]]
    ink: Optional[str]
    background: Optional[str]
    border: Optional[bool]
    ambiguous_width: Optional[Literal[1, 2]]
    color: Optional[str]
    background_color: Optional[str]
    color_depth: Optional[Literal[24, 256, 16]]
    scale: Optional[int]
    crlf: Optional[bool]

class RenderOptions(ArtOptions, total=False):
    format: Optional[Literal["text", "ansi", "html", "svg"]]

class PngOptions(ArtOptions, total=False):
    format: Literal["png"]

def fonts() -> list[Face]: ...
@overload
def render(text: str, **options: Unpack[PngOptions]) -> bytes: ...
@overload
def render(text: str, **options: Unpack[RenderOptions]) -> str: ...
def bitmap(text: str, **options: Unpack[BitmapOptions]) -> Bitmap: ...
def panel(
    text: str,
    rows: int = ...,
    columns: int = ...,
    ink: Optional[str] = ...,
    background: Optional[str] = ...,
    font: Optional[str] = ...,
    **options: Unpack[Style],
) -> str: ...
