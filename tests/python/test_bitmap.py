"""bitmap(): width, height, indexing and the buffer protocol."""
import numpy
import pytest

import punctavo


@pytest.mark.parametrize("text,options", [("Hi", {}), ("点阵 Ab", {"size": 20}), ("Up", {"angle": 900}),
                                          ("Hello world", {"width": 30, "align": "right"})],
                         ids=["latin", "cjk", "turned", "wrapped"])
def test_pixels_are_the_full_packing_of_the_banner(text, options):
    bitmap = punctavo.bitmap(text, **options)
    rows = ["".join("#" if bitmap[y, x] else " " for x in range(bitmap.width)) for y in range(bitmap.height)]
    art = punctavo.render(text, ink="#", background=" ", **options)
    # The banner writes the blank row between two blocks as an empty line.
    assert [row.rstrip() for row in rows] == [line.rstrip() for line in art.split("\n")[:-1]]


def test_numpy_views_the_pixels_without_a_copy():
    bitmap = punctavo.bitmap("Hello")
    pixels = numpy.asarray(bitmap)
    assert pixels.shape == (bitmap.height, bitmap.width)
    assert pixels.dtype == bool
    assert not pixels.flags.writeable
    assert numpy.shares_memory(pixels, numpy.asarray(bitmap))
    assert pixels.any() and not pixels.all()
    assert [[bitmap[y, x] for x in range(bitmap.width)] for y in range(bitmap.height)] == pixels.tolist()


def test_the_view_outlives_the_bitmap_object():
    pixels = numpy.asarray(punctavo.bitmap("Hi"))
    expected = numpy.asarray(punctavo.bitmap("Hi")).copy()
    assert (pixels == expected).all()


def test_an_empty_bitmap_gives_an_empty_array():
    assert numpy.asarray(punctavo.bitmap("")).shape == (0, 0)


def test_indices_count_from_the_end_and_stop_at_the_edge():
    bitmap = punctavo.bitmap("Hi")
    assert bitmap[-1, -1] == bitmap[bitmap.height - 1, bitmap.width - 1]
    for y, x in [(bitmap.height, 0), (0, bitmap.width), (-bitmap.height - 1, 0)]:
        with pytest.raises(IndexError):
            bitmap[y, x]


def test_iterating_gives_the_rows_top_first():
    bitmap = punctavo.bitmap("Hi")
    rows = list(bitmap)
    assert len(rows) == len(bitmap) == bitmap.height
    assert rows == numpy.asarray(bitmap).tolist()
    assert all(type(pixel) is bool for pixel in rows[0])
    assert list(punctavo.bitmap("")) == []


INDICES = [
    ("past_64_bits", (2**64, 0), IndexError),
    ("far_below", (0, -(2**70)), IndexError),
    ("one_past_the_end", (0, 10**6), IndexError),
    ("float", (0.0, 0), TypeError),
    ("bool", (True, 0), TypeError),
    ("one_index", 0, TypeError),
    ("three_indices", (0, 0, 0), TypeError),
]


@pytest.mark.parametrize("name,index,error", INDICES, ids=[i[0] for i in INDICES])
def test_a_bad_index_raises_pythons_usual_error(name, index, error):
    with pytest.raises(error):
        punctavo.bitmap("Hi")[index]
