"""The formats for displays read back, not looked at: the C header compiled and
run by a reader that draws the art from the array, the X bitmap compiled too
and opened by Pillow, the PBM opened by Pillow, the JSON parsed. Each must give
the pixels of bitmap(), pixel for pixel."""
import io
import json
import shutil
import subprocess

import pytest
from PIL import Image

import punctavo

# The compiler the harness builds with: warnings are errors, so the header must be clean C.
CC = [shutil.which("cc") or "cc", "-std=c11", "-Wall", "-Wextra", "-pedantic", "-Werror"]

# Draws the art of the header back as rows of 0 and 1, from the layout's own
# rule for where pixel (x, y) lies; the header is read twice, which its guard allows.
C_READER = r"""
#include <stdio.h>
#include "art.h"
#include "art.h"

#if defined(SCAN_COLUMNS)
#define BYTES (ART_WIDTH * ((ART_HEIGHT + 7) / 8))
#define BYTE(x, y) art[(x) * ((ART_HEIGHT + 7) / 8) + (y) / 8]
#define PLACE(x, y) ((y) % 8)
#elif defined(SCAN_PAGES)
#define BYTES (ART_WIDTH * ((ART_HEIGHT + 7) / 8))
#define BYTE(x, y) art[(y) / 8 * ART_WIDTH + (x)]
#define PLACE(x, y) ((y) % 8)
#else
#define BYTES (ART_HEIGHT * ((ART_WIDTH + 7) / 8))
#define BYTE(x, y) art[(y) * ((ART_WIDTH + 7) / 8) + (x) / 8]
#define PLACE(x, y) ((x) % 8)
#endif
#if defined(LSB)
#define INK(x, y) (BYTE(x, y) >> PLACE(x, y) & 1)
#else
#define INK(x, y) (BYTE(x, y) >> (7 - PLACE(x, y)) & 1)
#endif

int main(void) {
    int x, y;
    if (sizeof art != BYTES) return 1;
    for (y = 0; y < ART_HEIGHT; ++y) {
        for (x = 0; x < ART_WIDTH; ++x) putchar('0' + INK(x, y));
        putchar('\n');
    }
    return 0;
}
"""

XBM_READER = r"""
#include <stdio.h>
#include "art.xbm"

int main(void) {
    int x, y;
    if (sizeof art_bits != art_height * ((art_width + 7) / 8)) return 1;
    for (y = 0; y < art_height; ++y) {
        for (x = 0; x < art_width; ++x) putchar('0' + (art_bits[y * ((art_width + 7) / 8) + x / 8] >> x % 8 & 1));
        putchar('\n');
    }
    return 0;
}
"""

# Texts and options: Latin, CJK, turned, blocks of a wrapped text aligned, and sizes not a multiple of 8.
ARTS = [("Hi", {}), ("点阵 Ab", {"size": 20}), ("Up", {"angle": 900}),
        ("Hello world", {"width": 30, "align": "right"}), ("A", {"pixel_size": 8})]
ART_IDS = ["latin", "cjk", "turned", "wrapped", "small"]
LAYOUTS = [("rows", "msb"), ("rows", "lsb"), ("columns", "msb"), ("columns", "lsb"), ("pages", "msb"),
           ("pages", "lsb")]


def expected_rows(text, options, invert=False):
    bitmap = punctavo.bitmap(text, **options)
    return ["".join("1" if bitmap[y, x] != invert else "0" for x in range(bitmap.width))
            for y in range(bitmap.height)]


def compiled_and_run(tmp_path, source, header_name, header, defines=()):
    (tmp_path / header_name).write_text(header)
    (tmp_path / "reader.c").write_text(source)
    program = tmp_path / "reader"
    subprocess.run([*CC, *defines, "-o", str(program), str(tmp_path / "reader.c")], check=True, cwd=tmp_path,
                   timeout=120)
    ran = subprocess.run([str(program)], capture_output=True, text=True, check=True, timeout=60)
    return ran.stdout.splitlines()


@pytest.mark.parametrize("scan,bit_order", LAYOUTS, ids=[f"{s}_{b}" for s, b in LAYOUTS])
@pytest.mark.parametrize("text,options", ARTS, ids=ART_IDS)
def test_the_c_header_compiles_and_draws_the_bitmap_back(tmp_path, text, options, scan, bit_order):
    header = punctavo.render(text, format="c", scan=scan, bit_order=bit_order, **options)
    defines = {"rows": [], "columns": ["-DSCAN_COLUMNS"], "pages": ["-DSCAN_PAGES"]}[scan]
    defines += ["-DLSB"] if bit_order == "lsb" else []
    assert compiled_and_run(tmp_path, C_READER, "art.h", header, defines) == expected_rows(text, options)


def test_the_usual_bit_order_of_each_scan_is_the_default():
    for scan, usual in [("rows", "msb"), ("columns", "msb"), ("pages", "lsb")]:
        assert punctavo.render("Hi", format="c", scan=scan) == punctavo.render("Hi", format="c", scan=scan,
                                                                                bit_order=usual)


def test_the_negative_draws_ink_as_0(tmp_path):
    header = punctavo.render("Hi", format="c", scan="pages", invert=True)
    assert compiled_and_run(tmp_path, C_READER, "art.h", header, ["-DSCAN_PAGES", "-DLSB"]) == \
        expected_rows("Hi", {}, invert=True)


def test_a_named_array_and_its_macros_compile(tmp_path):
    header = punctavo.render("Hi", format="c", name="logo_2")
    source = C_READER.replace('"art.h"', '"logo.h"').replace("ART_", "LOGO_2_").replace("art[", "logo_2[")
    source = source.replace("sizeof art", "sizeof logo_2")
    assert compiled_and_run(tmp_path, source, "logo.h", header) == expected_rows("Hi", {})


@pytest.mark.parametrize("text,options", ARTS, ids=ART_IDS)
def test_the_x_bitmap_compiles_and_pillow_opens_it(tmp_path, text, options):
    xbm = punctavo.render(text, format="xbm", **options)
    expected = expected_rows(text, options)
    assert compiled_and_run(tmp_path, XBM_READER, "art.xbm", xbm) == expected
    # Pillow gives a set bit, the ink, as 255.
    image = Image.open(io.BytesIO(xbm.encode()))
    assert image.size == (len(expected[0]), len(expected))
    assert [["1" if image.getpixel((x, y)) else "0" for x in range(image.width)] for y in range(image.height)] == \
        [list(row) for row in expected]


@pytest.mark.parametrize("text,options", ARTS, ids=ART_IDS)
def test_pillow_opens_the_pbm(text, options):
    image = Image.open(io.BytesIO(punctavo.render(text, format="pbm", scale=1, **options)))
    # In a PBM a 1 is black, which Pillow gives as 0.
    assert ["".join("0" if image.getpixel((x, y)) else "1" for x in range(image.width))
            for y in range(image.height)] == expected_rows(text, options)


@pytest.mark.parametrize("text,options", ARTS, ids=ART_IDS)
def test_the_json_rows_are_the_bitmap(text, options):
    art = json.loads(punctavo.render(text, format="json", **options))
    rows = expected_rows(text, options)
    assert art == {"width": len(rows[0]), "height": len(rows), "rows": rows}


def unpacked(art, scan, bit_order):
    """The pixels of JSON's bytes, by the layout's rule."""
    width, height = art["width"], art["height"]
    runs = art[scan]
    bit = (lambda place: 1 << place) if bit_order == "lsb" else (lambda place: 0x80 >> place)
    if scan == "rows":
        ink = lambda x, y: runs[y][x // 8] & bit(x % 8)
    elif scan == "columns":
        ink = lambda x, y: runs[x][y // 8] & bit(y % 8)
    else:
        ink = lambda x, y: runs[y // 8][x] & bit(y % 8)
    return ["".join("1" if ink(x, y) else "0" for x in range(width)) for y in range(height)]


@pytest.mark.parametrize("scan,bit_order", LAYOUTS, ids=[f"{s}_{b}" for s, b in LAYOUTS])
@pytest.mark.parametrize("text,options", ARTS, ids=ART_IDS)
def test_the_json_bytes_unpack_to_the_bitmap(text, options, scan, bit_order):
    art = json.loads(punctavo.render(text, format="json", scan=scan, bit_order=bit_order, **options))
    assert art["bit_order"] == bit_order
    assert all(0 <= byte <= 255 for run in art[scan] for byte in run)
    assert unpacked(art, scan, bit_order) == expected_rows(text, options)


@pytest.mark.parametrize("fmt", ["c", "xbm", "json"])
def test_art_without_ink_is_one_pixel_of_the_background(tmp_path, fmt):
    art = punctavo.render(" ", format=fmt)
    if fmt == "json":
        assert json.loads(art) == {"width": 1, "height": 1, "rows": ["0"]}
    else:
        reader, name = (C_READER, "art.h") if fmt == "c" else (XBM_READER, "art.xbm")
        assert compiled_and_run(tmp_path, reader, name, art) == ["0"]


# Bad values and options that do not go together, as the exceptions the module raises for any option.
REFUSED = [
    ("name_with_a_digit_first", {"format": "c", "name": "8x8"}, punctavo.OptionError,
     "option name needs a C identifier (letters, digits and _, not a digit first), got '8x8'"),
    ("name_a_keyword", {"format": "xbm", "name": "char"}, punctavo.OptionError,
     "option name needs a C identifier, got the keyword 'char'"),
    ("scan_of_a_picture", {"format": "png", "scan": "pages"}, punctavo.OptionError,
     "scan applies to format c and json only"),
    ("comment_in_colour", {"comment": "hash", "color": "red"}, punctavo.OptionError,
     "comment and color do not go together: a comment holds text without colours"),
    ("comment_of_a_header", {"comment": "c", "format": "c"}, punctavo.OptionError,
     "comment and format c do not go together: a comment holds format text"),
]


@pytest.mark.parametrize("options,kind,message", [case[1:] for case in REFUSED], ids=[case[0] for case in REFUSED])
def test_bad_values_and_conflicts_are_refused_with_the_librarys_message(options, kind, message):
    with pytest.raises(kind) as raised:
        punctavo.render("Hi", **options)
    assert str(raised.value) == message
