"""The cases of punctavo-cli's golden table as calls of the Python module, from
the library's view of each row that the build writes (tests/cli/golden_cases.h
says what it holds) into the file $PUNCTAVO_GOLDEN_CALLS."""
import dataclasses
import json
import os
import pathlib
from typing import Optional

import punctavo

CLI_DATA = pathlib.Path(__file__).resolve().parent.parent / "cli" / "data"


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


# The options' kinds from the library's table.
_NUMBERS = {row["name"] for row in punctavo.option_table() if row["type"] == "integer" or row["numbered"]}
# punctavo-cli's shortcuts for an option's value.
_SHORTCUTS = {"center": ("align", "center"), "right": ("align", "right")}


def _call(row: dict) -> Call:
    call = Call(row["name"], (CLI_DATA / f"{row['name']}.out").read_bytes())
    cli_options = dict(row["cli_options"])
    if "help" in cli_options:
        call.skip = "the help page is punctavo-cli's own"
        return call
    call.encoding = cli_options.pop("encoding", "utf-8")  # the art written in code page 936
    cli_options.pop("fit", None)  # the banner's canvas is the text's own size anyway
    for shortcut in cli_options:
        key, value = _SHORTCUTS[shortcut]
        call.options[key] = value
    for key, value in row["options"].items():
        if key in _NUMBERS:
            if not value.isascii() or not value.lstrip("-").isdigit():
                call.skip = f"{value!r}: the module takes numbers as int, not as the window's typed text"
                return call
            value = int(value)
        call.options[key] = value
    if call.encoding != "utf-8" and "background" not in call.options:
        call.skip = "the default background is as wide as the ink, which code page 936 draws double"
        return call
    call.text = row["text"]
    if row["job"] == "export":
        call.function = "export_font"
    elif row["job"] == "panel":
        call.function = "panel"
        if {"format", "color"} & call.options.keys():
            call.skip = "the module's panel() is the window's job: text with CR LF"
        elif not call.options.pop("crlf", False):
            call.expected = call.expected.replace(b"\n", b"\r\n")  # punctavo-cli ends its rows with LF by default
    return call


def golden_calls() -> list:
    with open(os.environ["PUNCTAVO_GOLDEN_CALLS"], encoding="utf-8") as calls:
        return [_call(row) for row in json.load(calls)]
