"""Renderers, bitmaps, faces and errors pickled and copied, and drawn with in other processes."""
import concurrent.futures
import copy
import multiprocessing
import pickle

import numpy
import pytest

import punctavo

# Each way an object is made again: copied, deep-copied, pickled with every protocol.
WAYS = {"copy": copy.copy, "deepcopy": copy.deepcopy}
WAYS.update({f"pickle_{protocol}": lambda value, protocol=protocol: pickle.loads(pickle.dumps(value, protocol))
             for protocol in range(pickle.HIGHEST_PROTOCOL + 1)})
ways = pytest.mark.parametrize("way", WAYS.values(), ids=WAYS.keys())

RENDERERS = {"defaults": {}, "quadrant": {"size": 20, "pixels": "quadrant"}, "png": {"format": "png"},
             "wrapped": {"width": 20, "align": "right", "color": "red"}}


@ways
@pytest.mark.parametrize("options", RENDERERS.values(), ids=RENDERERS.keys())
def test_a_renderer_is_made_again_with_its_options(way, options):
    renderer = punctavo.Renderer(**options)
    again = way(renderer)
    assert again is not renderer and type(again) is punctavo.Renderer
    assert again.options == renderer.options and repr(again) == repr(renderer)
    assert again.render("Hello there") == renderer.render("Hello there")


@ways
@pytest.mark.parametrize("text", ["Hi", "点阵", ""], ids=["latin", "cjk", "empty"])
def test_a_bitmap_is_made_again_pixel_for_pixel(way, text):
    bitmap = punctavo.bitmap(text)
    again = way(bitmap)
    assert again is not bitmap and type(again) is punctavo.Bitmap
    assert (again.width, again.height) == (bitmap.width, bitmap.height)
    assert (numpy.asarray(again) == numpy.asarray(bitmap)).all()


@ways
def test_a_face_is_made_again(way):
    face = punctavo.fonts()[0]
    assert way(face) == face


@ways
def test_an_error_is_made_again_with_its_kind_and_status(way):
    with pytest.raises(punctavo.FontNotFound) as raised:
        punctavo.render("Hi", font="No Such Face")
    again = way(raised.value)
    assert type(again) is punctavo.FontNotFound and str(again) == str(raised.value)
    assert again.status is punctavo.Status.UNKNOWN_FACE


@ways
def test_a_bitmaps_rows_and_the_options_inside_are_refused_not_a_crash(way):
    for unpicklable in (iter(punctavo.bitmap("Hi")), punctavo._punctavo.Options({}, punctavo.BANNER, "render")):
        with pytest.raises(TypeError, match="^cannot pickle 'punctavo._punctavo.(BitmapRows|Options)' object$"):
            way(unpicklable)


def test_a_bitmap_is_made_from_its_pixels():
    bitmap = punctavo.Bitmap(3, 2, b"\x01\x00\x07\x00\x01\x00")
    assert (bitmap.width, bitmap.height) == (3, 2)
    assert [list(row) for row in bitmap] == [[True, False, True], [False, True, False]]
    assert numpy.asarray(bitmap).view(numpy.uint8).max() == 1  # any nonzero byte is ink, kept as 1
    for pixels in (bytearray(b"\x01\x00"), memoryview(b"\x01\x00"), numpy.array([True, False])):
        assert [list(row) for row in punctavo.Bitmap(2, 1, pixels)] == [[True, False]]
    assert len(punctavo.Bitmap(0, 5, b"")) == 5


BAD_BITMAPS = [
    ("negative_width", (-1, 1, b"\x01"), ValueError, "width and height must be 0 or more"),
    ("too_few_pixels", (2, 2, b"\x01\x00\x01"), ValueError, "a 2x2 bitmap needs 4 bytes of pixels, not 3"),
    ("too_many_pixels", (1, 1, b"\x01\x00"), ValueError, "needs 1 bytes of pixels, not 2"),
    ("pixels_no_bytes", (1, 1, 1), TypeError, None),
    ("pixels_a_str", (1, 1, "#"), TypeError, None),
    ("width_a_str", ("1", 1, b"\x01"), TypeError, None),
    ("width_past_int32", (2**40, 0, b""), TypeError, None),
]


@pytest.mark.parametrize("name,arguments,error,message", BAD_BITMAPS, ids=[b[0] for b in BAD_BITMAPS])
def test_a_bitmap_of_bad_pixels_is_refused(name, arguments, error, message):
    with pytest.raises(error, match=message):
        punctavo.Bitmap(*arguments)


def test_processes_draw_with_a_renderer():
    renderer = punctavo.Renderer(size=20, pixels="quadrant")
    texts = [f"Process {n}" for n in range(4)]
    spawn = multiprocessing.get_context("spawn")  # no state of this process in the others
    with concurrent.futures.ProcessPoolExecutor(max_workers=2, mp_context=spawn) as pool:
        assert list(pool.map(renderer.render, texts)) == [renderer.render(text) for text in texts]
        drawn = list(pool.map(renderer.bitmap, texts))
        assert all((numpy.asarray(a) == numpy.asarray(renderer.bitmap(t))).all() for a, t in zip(drawn, texts))
        with pytest.raises(punctavo.FontNotFound) as raised:
            pool.submit(punctavo.render, "Hi", font="No Such Face").result()
        assert raised.value.status is punctavo.Status.UNKNOWN_FACE
