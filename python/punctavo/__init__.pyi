from typing import Literal, Optional

__version__: str

Align = Literal["left", "center", "right"]
Pixels = Literal["full", "half", "quadrant", "braille"]
Format = Literal["text", "ansi", "html", "svg"]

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

def fonts() -> list[Face]: ...
def render(
    text: str,
    *,
    font: Optional[str] = ...,
    size: Optional[int] = ...,
    bold: Optional[bool] = ...,
    italic: Optional[bool] = ...,
    underline: Optional[bool] = ...,
    strikeout: Optional[bool] = ...,
    angle: Optional[int] = ...,
    width: Optional[int] = ...,
    align: Optional[Align] = ...,
    pixels: Optional[Pixels] = ...,
    ink: Optional[str] = ...,
    background: Optional[str] = ...,
    format: Optional[Format] = ...,
    color: Optional[str] = ...,
    crlf: Optional[bool] = ...,
) -> str: ...
def bitmap(
    text: str,
    *,
    font: Optional[str] = ...,
    size: Optional[int] = ...,
    bold: Optional[bool] = ...,
    italic: Optional[bool] = ...,
    underline: Optional[bool] = ...,
    strikeout: Optional[bool] = ...,
    angle: Optional[int] = ...,
    width: Optional[int] = ...,
    align: Optional[Align] = ...,
) -> Bitmap: ...
def panel(
    text: str,
    rows: int = ...,
    columns: int = ...,
    ink: Optional[str] = ...,
    background: Optional[str] = ...,
    font: Optional[str] = ...,
    *,
    size: Optional[int] = ...,
    bold: Optional[bool] = ...,
    italic: Optional[bool] = ...,
    underline: Optional[bool] = ...,
    strikeout: Optional[bool] = ...,
    angle: Optional[int] = ...,
) -> str: ...
