"""The cases of punctavo-cli's golden table (tests/cli/golden_rows.h), read
from the C++ source, as calls of the Python module."""
import dataclasses
import pathlib
import re
from typing import Optional

import punctavo

CLI_TESTS = pathlib.Path(__file__).resolve().parent.parent / "cli"

_TOKEN = re.compile(rb'"((?:[^"\\\n]|\\.)*)"|([{},])|//[^\n]*|\s+|(\w+)')
_ESCAPE = re.compile(rb"\\(x[0-9A-Fa-f]+|.)")
_ESCAPES = {b"n": b"\n", b"r": b"\r", b"t": b"\t", b'"': b'"', b"\\": b"\\", b"'": b"'"}


def _literal(body: bytes) -> bytes:
    def unescape(match: re.Match) -> bytes:
        code = match.group(1)
        return bytes([int(code[1:], 16)]) if code.startswith(b"x") else _ESCAPES[code]

    return _ESCAPE.sub(unescape, body)


def _values(source: bytes) -> list:
    """Every GoldenCase{...} of the table as nested lists of byte strings;
    adjacent literals are joined as the compiler joins them."""
    start = source.index(b"rows{") + len(b"rows{")
    table = source[start : source.index(b"};", start)]
    cases, stack, last_was_literal = [], [], False
    for match in _TOKEN.finditer(table):
        literal, punctuation, word = match.groups()
        if literal is not None:
            if last_was_literal:
                stack[-1][-1] += _literal(literal)
            else:
                stack[-1].append(_literal(literal))
            last_was_literal = True
            continue
        if punctuation is None and word is None:
            continue  # space or comment: adjacent literals stay adjacent
        last_was_literal = False
        if punctuation == b"{":
            stack.append([])
        elif punctuation == b"}":
            done = stack.pop()
            if stack:
                stack[-1].append(done)
            else:
                cases.append(done)
    return cases


@dataclasses.dataclass
class Call:
    """A golden case as a call of the module, or why it has none."""

    name: str
    expected: bytes
    function: str = "render"
    text: str = ""
    options: dict = dataclasses.field(default_factory=dict)
    encoding: str = "utf-8"
    skip: Optional[str] = None


_SHORT = {"-f": "font", "-s": "size", "-w": "width", "-p": "paragraph", "-i": "ink", "-b": "background", "-r": "rows",
          "-c": "columns"}
# The options' kinds from the library's table; --panel and --fit are punctavo-cli's own switches.
_TABLE = punctavo.option_table()
_FLAGS = {row["name"] for row in _TABLE if row["type"] == "flag"} | {"panel", "fit"}
_NUMBERS = {row["name"] for row in _TABLE if row["type"] == "integer" or row["numbered"]}
# punctavo-cli's shortcuts for an option's value.
_SHORTCUTS = {"center": ("align", "center"), "right": ("align", "right")}


def _call(name: str, args: list, stdin: bytes) -> Call:
    call = Call(name, (CLI_TESTS / "data" / f"{name}.out").read_bytes())
    if b"--help" in args:
        call.skip = "the help page is punctavo-cli's own"
        return call
    if b"--encoding=cp936" in args:
        call.encoding = "gbk"  # the texts typed and the art written in code page 936
        args = [a for a in args if a != b"--encoding=cp936"]
    typed = [a.decode(call.encoding) for a in args]
    words, i = [], 0
    while i < len(typed):
        arg = typed[i]
        i += 1
        if not arg.startswith("-"):
            words.append(arg)
            continue
        key, has_value, value = arg.partition("=")
        key = _SHORT.get(key, key.lstrip("-").replace("-", "_"))
        if key in _SHORTCUTS:
            key, value = _SHORTCUTS[key]
            call.options[key] = value
            continue
        if key in _FLAGS:
            call.options[key] = True
            continue
        if not has_value:
            value, i = typed[i], i + 1
        if key in _NUMBERS:
            if not value.isascii() or not value.lstrip("-").isdigit():
                call.skip = f"{value!r}: the module takes numbers as int, not as the window's typed text"
                return call
            value = int(value)
        call.options[key] = value
    if call.encoding != "utf-8" and "background" not in call.options:
        call.skip = "the default background is as wide as the ink, which code page 936 draws double"
        return call
    text = stdin.decode(call.encoding)
    call.text = " ".join(words) if words else text.removesuffix("\n")
    call.options.pop("fit", None)  # the banner's canvas is the text's own size anyway
    if call.options.pop("panel", False) or "rows" in call.options or "columns" in call.options:
        call.function = "panel"
        if {"format", "color"} & call.options.keys():
            call.skip = "the module's panel() is the window's job: text with CR LF"
        elif not call.options.pop("crlf", False):
            call.expected = call.expected.replace(b"\n", b"\r\n")  # punctavo-cli ends its rows with LF by default
    return call


def golden_calls() -> list:
    source = (CLI_TESTS / "golden_rows.h").read_bytes()
    calls = []
    for case in _values(source):
        name, args, *stdin = case
        calls.append(_call(name.decode(), args, stdin[0] if stdin else b""))
    return calls
