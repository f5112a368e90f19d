"""Bad options and texts: Python exceptions with the library's one-line messages, never a crash."""
import os
import pathlib
import re

import numpy
import pytest

import punctavo
from punctavo._errors import error_of

# (name, call, its options, the exception, the library's message or None)
CASES = [
    ("unknown_face", "render", {"font": "No Such Face"}, punctavo.FontNotFound, "unknown font face 'No Such Face'"),
    ("empty_face", "render", {"font": ""}, punctavo.FontNotFound, "option font needs a face name"),
    ("unknown_align", "render", {"align": "middle"}, punctavo.OptionError,
     "option align needs left, center, centre or right, got 'middle'"),
    ("unknown_pixels", "render", {"pixels": "octant"}, punctavo.OptionError, None),
    ("unknown_format", "render", {"format": "pdf"}, punctavo.OptionError, None),
    ("unknown_color", "render", {"color": "ultraviolet"}, punctavo.OptionError, None),
    ("unknown_background_color", "render", {"background_color": "rainbow"}, punctavo.OptionError, None),
    ("unknown_color_depth", "render", {"color_depth": 8}, punctavo.OptionError,
     "option color_depth needs 24, 256 or 16, got '8'"),
    ("unknown_color_depth_name", "render", {"color_depth": "8"}, punctavo.OptionError,
     "option color_depth needs 24, 256 or 16, got '8'"),
    ("ambiguous_width_three", "render", {"ambiguous_width": 3}, punctavo.OptionError, None),
    ("scale_zero", "render", {"scale": 0, "format": "svg"}, punctavo.OptionError,
     "option scale needs 1 to 1024 pixels, got '0'"),
    ("scale_in_text", "render", {"scale": 3}, punctavo.OptionError, "scale applies to format svg, png and pbm only"),
    ("size_zero", "render", {"size": 0}, punctavo.OptionError, "option size needs 1 to 1638 points, got '0'"),
    ("size_and_pixel_size", "render", {"size": 10, "pixel_size": 20}, punctavo.OptionError,
     "give size or pixel_size, not both"),
    ("ink_in_svg", "render", {"ink": "#", "format": "svg"}, punctavo.OptionError, None),
    ("ink_with_pixels_half", "render", {"ink": "#", "pixels": "half"}, punctavo.OptionError, None),
    ("border_in_png", "render", {"border": True, "format": "png"}, punctavo.OptionError, None),
    ("crlf_in_png", "render", {"crlf": True, "format": "png"}, punctavo.OptionError, None),
    ("background_color_in_text", "render", {"background_color": "navy", "format": "text"}, punctavo.OptionError,
     None),
    ("width_narrower_than_a_cell", "render", {"width": 1, "ink": "##"}, punctavo.OptionError, None),
    ("spacing_too_large", "render", {"spacing": 4096}, punctavo.OptionError, None),
    ("scale_too_large", "render", {"scale": 4096, "format": "png"}, punctavo.OptionError, None),
    ("color_in_text", "render", {"color": "red", "format": "text"}, punctavo.OptionError, None),
    ("crlf_in_html", "render", {"crlf": True, "format": "html"}, punctavo.OptionError, None),
    ("negative_width", "render", {"width": -1}, punctavo.OptionError, None),
    ("angle_past_a_turn", "render", {"angle": 3601}, punctavo.OptionError, None),
    ("size_too_large", "bitmap", {"size": 100000}, punctavo.OptionError, None),
    ("size_past_int32", "render", {"size": 2**40}, punctavo.OptionError, None),
    ("size_past_int64", "render", {"size": 2**70}, punctavo.OptionError,
     f"option size needs 1 to 1638 points, got '{2**70}'"),
    ("not_a_font_file", "render", {"font": os.path.abspath(__file__)}, punctavo.FontFileError, None),
    ("missing_font_file", "render", {"font": "/no/such/face.ttf"}, punctavo.FontFileError, None),
    ("negative_rows", "panel", {"rows": -1}, punctavo.OptionError, None),
    ("too_many_cells", "panel", {"rows": 100000, "columns": 100000}, punctavo.OptionError, None),
    ("nul_in_font", "render", {"font": "DejaVu Sans\x00junk"}, punctavo.OptionError,
     "option font holds a NUL character"),
    ("nul_in_color", "render", {"color": "red\x00x"}, punctavo.OptionError, None),
    ("nul_in_ink", "render", {"ink": "#\x00X"}, punctavo.OptionError, None),
    ("nul_in_panel_ink", "panel", {"ink": "#\x00X"}, punctavo.OptionError, None),
    ("unknown_face_in_runs", "runs", {"font": "No Such Face"}, punctavo.FontNotFound,
     "unknown font face 'No Such Face'"),
    ("unknown_color_in_runs", "runs", {"color": "ultraviolet"}, punctavo.OptionError, None),
    ("ink_with_pixels_half_in_runs", "runs", {"ink": "#", "pixels": "half"}, punctavo.OptionError, None),
    ("size_zero_in_runs", "runs", {"size": 0}, punctavo.OptionError, "option size needs 1 to 1638 points, got '0'"),
]


@pytest.mark.parametrize("name,function,options,error,expected", CASES, ids=[c[0] for c in CASES])
def test_bad_option_raises(name, function, options, error, expected):
    with pytest.raises(error) as raised:
        getattr(punctavo, function)("Hi", **options)
    message = str(raised.value)
    assert message and "\n" not in message
    if expected:
        assert message == expected


# (name, call, its options, a part of the message)
TYPE_CASES = [
    ("flip_not_bool", "render", {"flip": 1}, "flip must be True or False"),
    ("flag_not_bool", "render", {"bold": "yes"}, "bold must be True or False"),
    ("bool_for_size", "render", {"size": True}, "size must be an int"),
    ("bool_for_color_depth", "render", {"color_depth": False}, "color_depth must be an int"),
    ("number_not_int", "render", {"size": "12"}, "size must be an int"),
    ("float_for_width", "bitmap", {"width": 3.0}, "width must be an int"),
    ("symbol_not_str", "render", {"ink": 1}, "ink must be a str"),
    ("bytes_for_font", "render", {"font": b"DejaVu Sans"}, "font must be a str or an os.PathLike, not bytes"),
    ("int_for_font", "render", {"font": 12}, "font must be a str or an os.PathLike, not int"),
    ("path_for_ink", "render", {"ink": pathlib.Path("#")}, "ink must be a str, not PosixPath"),
    ("numpy_bool_for_size", "render", {"size": numpy.bool_(True)}, "size must be an int, not numpy.bool_"),
    ("numpy_int_for_flag", "render", {"bold": numpy.int64(1)}, "bold must be True or False"),
    ("float_for_color_depth", "render", {"color_depth": 256.0}, "color_depth must be an int or a str, not float"),
    ("unknown_keyword", "render", {"rows": 3}, "render() got an unexpected keyword argument 'rows'"),
    ("border_in_bitmap", "bitmap", {"border": True}, "bitmap() got an unexpected keyword argument 'border'"),
    ("banner_keyword_in_panel", "panel", {"width": 3}, "panel() got an unexpected keyword argument 'width'"),
    ("format_in_runs", "runs", {"format": "svg"}, "runs() got an unexpected keyword argument 'format'"),
    ("colour_not_str_in_runs", "runs", {"color": 0xFF0000}, "color must be a str"),
]


@pytest.mark.parametrize("name,function,options,expected", TYPE_CASES, ids=[c[0] for c in TYPE_CASES])
def test_a_keyword_of_the_wrong_type_or_name_is_a_type_error(name, function, options, expected):
    with pytest.raises(TypeError, match="^" + re.escape(expected)):
        getattr(punctavo, function)("Hi", **options)


@pytest.mark.parametrize("function", ["render", "bitmap", "panel", "runs"])
@pytest.mark.parametrize("text", [42, b"Hi", None], ids=["int", "bytes", "none"])
def test_text_must_be_a_str(function, text):
    with pytest.raises(TypeError, match="^text must be str"):
        getattr(punctavo, function)(text)


# Code written for the exceptions before punctavo.Error keeps catching them.
FAMILY = [
    ("unknown_face", {"font": "No Such Face"}, punctavo.FontNotFound, LookupError, punctavo.Status.UNKNOWN_FACE),
    ("out_of_range", {"size": 0}, punctavo.OptionError, ValueError, punctavo.Status.OUT_OF_RANGE),
    ("unknown_name", {"align": "middle"}, punctavo.OptionError, ValueError, punctavo.Status.UNKNOWN_NAME),
    ("conflict", {"scale": 3}, punctavo.OptionError, ValueError, punctavo.Status.CONFLICT),
    ("font_file", {"font": "/no/such/face.ttf"}, punctavo.FontFileError, ValueError, punctavo.Status.FONT_FILE),
]


@pytest.mark.parametrize("name,options,kind,builtin,status", FAMILY, ids=[f[0] for f in FAMILY])
def test_errors_are_punctavo_errors_and_the_builtin_kind(name, options, kind, builtin, status):
    with pytest.raises(builtin) as raised:
        punctavo.render("Hi", **options)
    assert type(raised.value) is kind
    assert isinstance(raised.value, punctavo.Error)
    assert raised.value.status == status and raised.value.status.name == status.name


def test_every_error_kind_is_a_punctavo_error():
    for kind in [punctavo.FontNotFound, punctavo.OptionError, punctavo.OptionTypeError, punctavo.FontFileError,
                 punctavo.TextTooLarge, punctavo.OutOfMemory, punctavo.FontSystemError]:
        assert issubclass(kind, punctavo.Error)
    assert issubclass(punctavo.OptionTypeError, TypeError)
    assert issubclass(punctavo.OutOfMemory, MemoryError)
    assert issubclass(punctavo.FontSystemError, RuntimeError)


DEFAULT_STATUSES = [
    (punctavo.Error, punctavo.Status.SYSTEM),
    (punctavo.FontNotFound, punctavo.Status.UNKNOWN_FACE),
    (punctavo.OptionError, punctavo.Status.OUT_OF_RANGE),
    (punctavo.OptionTypeError, punctavo.Status.WRONG_TYPE),
    (punctavo.FontFileError, punctavo.Status.FONT_FILE),
    (punctavo.TextTooLarge, punctavo.Status.TOO_LARGE),
    (punctavo.OutOfMemory, punctavo.Status.OUT_OF_MEMORY),
    (punctavo.FontSystemError, punctavo.Status.SYSTEM),
]


@pytest.mark.parametrize("kind,status", DEFAULT_STATUSES, ids=[d[0].__name__ for d in DEFAULT_STATUSES])
def test_an_error_made_without_a_status_has_its_kinds(kind, status):
    class Own(kind):
        """A program's own kind of the error."""

    assert kind("failed").status is status and Own("failed").status is status
    assert kind("failed", punctavo.Status.CONFLICT).status is punctavo.Status.CONFLICT


def test_the_statuses_are_the_librarys():
    assert punctavo.Status.OK == 0 and punctavo.Status.UNKNOWN_FACE == 4 and punctavo.Status.WRONG_TYPE == 12
    assert list(punctavo.Status) == sorted(punctavo.Status) == list(range(len(punctavo.Status)))


# The library refuses a number for a text option with WRONG_TYPE; the module's
# own checks come first, so the mapping is tried as the library raises it.
def test_a_wrong_type_from_the_library_is_a_type_error():
    raised = error_of(punctavo.Status.WRONG_TYPE, "option font needs a text")
    assert type(raised) is punctavo.OptionTypeError and isinstance(raised, TypeError)
    assert raised.status is punctavo.Status.WRONG_TYPE and str(raised) == "option font needs a text"


def test_a_status_newer_than_the_module_keeps_its_number():
    raised = error_of(len(punctavo.Status), "a new failure")
    assert type(raised) is punctavo.Error and raised.status == len(punctavo.Status)


@pytest.mark.parametrize("text", ["\ud800", "a\udcffb", "\ud83d\ude00"[0]], ids=["lone_high", "escaped_byte", "half_pair"])
def test_a_lone_surrogate_draws_as_the_replacement_character(text):
    assert punctavo.render(text) == punctavo.render(text.encode("utf-8", "surrogatepass").decode("utf-8", "replace"))


def test_an_empty_text_draws_nothing():
    assert punctavo.render("") == ""
    assert punctavo.bitmap("").width == 0
