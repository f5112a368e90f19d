"""Bad options and texts: Python exceptions with punctavo-cli's one-line messages, never a crash."""
import os
import subprocess

import pytest

import punctavo

# (name, call, its options, the exception, punctavo-cli's arguments for the same value or None)
CASES = [
    ("unknown_face", "render", {"font": "No Such Face"}, LookupError, ["--font", "No Such Face"]),
    ("unknown_align", "render", {"align": "middle"}, ValueError, ["--align", "middle"]),
    ("unknown_pixels", "render", {"pixels": "octant"}, ValueError, ["--pixels", "octant"]),
    ("unknown_format", "render", {"format": "pdf"}, ValueError, ["--format", "pdf"]),
    ("unknown_color", "render", {"color": "ultraviolet"}, ValueError, ["--color", "ultraviolet"]),
    ("unknown_background_color", "render", {"background_color": "rainbow"}, ValueError,
     ["--background-color", "rainbow"]),
    ("unknown_color_depth", "render", {"color_depth": 8}, ValueError, ["--color-depth", "8"]),
    ("ambiguous_width_three", "render", {"ambiguous_width": 3}, ValueError, ["--ambiguous-width", "3"]),
    ("scale_zero", "render", {"scale": 0, "format": "svg"}, ValueError, ["--scale", "0", "--format", "svg"]),
    ("border_in_png", "render", {"border": True, "format": "png"}, ValueError, ["--border", "--format", "png"]),
    ("crlf_in_png", "render", {"crlf": True, "format": "png"}, ValueError, ["--crlf", "--format", "png"]),
    ("background_color_in_text", "render", {"background_color": "navy", "format": "text"}, ValueError,
     ["--background-color", "navy", "--format", "text"]),
    ("width_narrower_than_a_cell", "render", {"width": 1, "ink": "##"}, ValueError, ["-w", "1", "-i", "##"]),
    ("spacing_too_large", "render", {"spacing": 4096}, ValueError, None),
    ("scale_too_large", "render", {"scale": 4096, "format": "png"}, ValueError, None),
    ("flip_not_bool", "render", {"flip": 1}, TypeError, None),
    ("border_in_bitmap", "bitmap", {"border": True}, TypeError, None),
    ("color_in_text", "render", {"color": "red", "format": "text"}, ValueError, ["--color", "red", "--format", "text"]),
    ("crlf_in_html", "render", {"crlf": True, "format": "html"}, ValueError, ["--crlf", "--format", "html"]),
    ("negative_width", "render", {"width": -1}, ValueError, None),
    ("angle_past_a_turn", "render", {"angle": 3601}, ValueError, None),
    ("size_too_large", "bitmap", {"size": 100000}, ValueError, None),
    ("size_past_int32", "render", {"size": 2**40}, ValueError, None),
    ("not_a_font_file", "render", {"font": os.path.abspath(__file__)}, ValueError, None),
    ("missing_font_file", "render", {"font": "/no/such/face.ttf"}, ValueError, None),
    ("negative_rows", "panel", {"rows": -1}, ValueError, None),
    ("too_many_cells", "panel", {"rows": 100000, "columns": 100000}, ValueError, None),
    ("flag_not_bool", "render", {"bold": "yes"}, TypeError, None),
    ("number_not_int", "render", {"size": "12"}, TypeError, None),
    ("symbol_not_str", "render", {"ink": 1}, TypeError, None),
    ("unknown_keyword", "render", {"rows": 3}, TypeError, None),
    ("banner_keyword_in_panel", "panel", {"width": 3}, TypeError, None),
]


@pytest.mark.parametrize("name,function,options,error,cli_args", CASES, ids=[c[0] for c in CASES])
def test_bad_option_raises(name, function, options, error, cli_args):
    with pytest.raises(error) as raised:
        getattr(punctavo, function)("Hi", **options)
    message = str(raised.value)
    assert message and "\n" not in message
    if cli_args:
        cli = subprocess.run([os.environ["PUNCTAVO_CLI"], *cli_args, "Hi"], capture_output=True, text=True)
        assert cli.returncode != 0
        assert message in cli.stderr


@pytest.mark.parametrize("text", ["\ud800", "a\udcffb", "\ud83d\ude00"[0]], ids=["lone_high", "escaped_byte", "half_pair"])
def test_a_lone_surrogate_draws_as_the_replacement_character(text):
    assert punctavo.render(text) == punctavo.render(text.encode("utf-8", "surrogatepass").decode("utf-8", "replace"))


def test_an_empty_text_draws_nothing():
    assert punctavo.render("") == ""
    assert punctavo.bitmap("").width == 0
