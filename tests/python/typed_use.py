"""A program typed against the stubs, for mypy to check (typing_test.sh), not to run.

Each `type: ignore` is a mistake mypy must find: with --strict an ignore that
hides nothing fails."""
import pathlib
from typing import Union, assert_type

import punctavo

assert_type(punctavo.render("Hi"), str)
assert_type(punctavo.render("Hi", format="png"), bytes)
punctavo.render("Hi", format="pdf")  # type: ignore[call-overload]

# What render() returns follows the Renderer's format.
assert_type(punctavo.Renderer().render("Hi"), str)
assert_type(punctavo.Renderer(format="svg").render("Hi"), str)
assert_type(punctavo.Renderer(format="png").render("Hi"), bytes)
png: punctavo.Renderer[bytes] = punctavo.Renderer(format="png")
text: punctavo.Renderer[str] = punctavo.Renderer(format="png")  # type: ignore[assignment]
renderer = punctavo.Renderer(font=pathlib.Path("face.ttf"), width=40, color_depth="256")
renderer.width = 10  # type: ignore[attr-defined]

assert_type(punctavo.Error("failed").status, Union[punctavo.Status, int])
assert_type(punctavo.fonts()[0].family, str)
assert_type(punctavo.Bitmap(1, 1, b"\x01")[0, 0], bool)
