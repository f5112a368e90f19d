"""Writes punctavo/__init__.pyi from the module's tables of options and
formats: make_stubs.py OUTPUT, with the built package importable."""
import inspect
import sys

HEAD = '''\
# Made by python/make_stubs.py from the library's tables of options and formats.
import enum
import os
import sys
from typing import IO, Any, Generic, Iterator, Literal, NamedTuple, Optional, SupportsIndex, TypeVar, Union, overload

__version__: str

_Art = TypeVar("_Art", str, bytes)

class Status(enum.IntEnum):
{statuses}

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

{records}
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
'''


def annotation(row: dict) -> str:
    if row["type"] == "flag":
        return "bool"
    if row["type"] == "integer":
        return "SupportsIndex"
    if row["type"] == "choice":
        names = [f'"{c}"' for c in row["choices"]]
        return "Literal[" + ", ".join([*row["choices"], *names] if row["numbered"] else names) + "]"
    return "Union[str, os.PathLike[str]]" if row["path"] else "str"


def keyword_list(rows: list, format_as: str = "") -> str:
    """The keyword-only parameters, `format` annotated as `format_as` when given."""
    made = []
    for row in rows:
        if row["name"] == "format" and format_as:
            made.append(f"    {row['name']}: {format_as},")
        else:
            made.append(f"    {row['name']}: Optional[{annotation(row)}] = None,")
    return "\n".join(made)


def function(name: str, leading: str, rows: list, returns: str, format_as: str = "") -> str:
    before = f"    {leading},\n" if leading else ""
    return f"def {name}(\n{before}    *,\n{keyword_list(rows, format_as)}\n) -> {returns}: ..."


def record(kind) -> str:
    """A named tuple's class, its fields as the package annotates them."""
    fields = "".join(f"    {name}: {inspect.formatannotation(annotation)}\n"
                     for name, annotation in kind.__annotations__.items())
    return f"class {kind.__name__}(NamedTuple):\n{fields}"


def art_kinds(punctavo, banner: list) -> list:
    """(how `format` is annotated, what is drawn) for each kind of format: str
    for the text formats, bytes for the others, format=None with the default
    format's kind."""
    default = next(row["default"] for row in banner if row["name"] == "format")
    kinds = []
    for text, returns in ((False, "bytes"), (True, "str")):
        names = [entry.name for entry in punctavo.formats() if entry.text is text]
        if names:
            literal = "Literal[" + ", ".join(f'"{name}"' for name in names) + "]"
            kinds.append((f"Optional[{literal}] = None" if default in names else literal, returns))
    return kinds


def overloaded(made: list) -> list:
    return made if len(made) == 1 else ["@overload\n" + stub for stub in made]


def renderer_stub(banner: list, kinds: list) -> str:
    """Renderer, generic in what render() returns: its __init__ an overload for each kind of format."""
    inits = overloaded([function("__init__", f"self: Renderer[{returns}]", banner, "None", format_as)
                        for format_as, returns in kinds])
    body = [init.replace("\n", "\n    ") for init in inits] + [
        "@property\n    def options(self) -> dict[str, Any]: ...",
        "def render(self, text: str) -> _Art: ...",
        "def bitmap(self, text: str) -> Bitmap: ...",
        "def runs(self, text: str) -> list[list[Run]]: ..."]
    return "class Renderer(Generic[_Art]):\n" + "\n".join("    " + part for part in body)


def stub_text(punctavo) -> str:
    banner = punctavo.keywords(punctavo.BANNER)
    kinds = art_kinds(punctavo, banner)
    parts = [HEAD.format(
        statuses="\n".join(f"    {status.name} = {status.value}" for status in punctavo.Status),
        records="\n".join(record(kind) for kind in (punctavo.Face, punctavo.Format, punctavo.Run)))]
    parts.extend(overloaded([function("render", "text: str", banner, returns, format_as) for format_as, returns in kinds]))
    parts.append(function("bitmap", "text: str", punctavo.keywords(punctavo.RENDER), "Bitmap"))
    parts.append(function("panel", "text: str", punctavo.keywords(punctavo.PANEL), "str"))
    parts.append(function("runs", "text: str", punctavo.keywords(punctavo.RUNS), "list[list[Run]]"))
    parts.append(function("write", "text: str,\n    file: IO[Any]", banner, "None"))
    parts.append(function("export_font", "", punctavo.keywords(punctavo.EXPORT), "str"))
    parts.append(renderer_stub(banner, kinds))
    return "\n".join(parts) + "\n"


if __name__ == "__main__":
    import punctavo

    with open(sys.argv[1], "w", encoding="utf-8") as out:
        out.write(stub_text(punctavo))
