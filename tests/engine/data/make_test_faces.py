#!/usr/bin/env python3
"""Writes three small faces for the renderer's tests.
far_outline.ttf: its one glyph, "A", inks a small box but its outline reaches
3000 units (188 em) out on every side with contours that paint nothing (each
drawn twice, once each way round, so they cancel), and its hinting turns
dropout control off so that they stay blank. Glyph images of it are thousands
of pixels across around a few pixels of ink.
beyond_box.ttf: its "B" inks a box 2.5 em to the right of its origin, while
the face declares a box of one em.
spaced_style.ttf: its style name begins with a tab and it has no full name,
so fontconfig makes one from its family and style names; its "C" inks a box.
Needs python3-fonttools; run by hand, the fonts are kept beside it."""
import os

from fontTools.fontBuilder import FontBuilder
from fontTools.pens.ttGlyphPen import TTGlyphPen
from fontTools.ttLib import newTable
from fontTools.ttLib.tables import ttProgram

UNITS_PER_EM = 16
FAR = 3000


def box(pen, left, bottom, right, top, clockwise):
    corners = [(left, bottom), (left, top), (right, top), (right, bottom)]
    if not clockwise:
        corners.reverse()
    pen.moveTo(corners[0])
    for corner in corners[1:]:
        pen.lineTo(corner)
    pen.closePath()


def glyph_a():
    pen = TTGlyphPen(None)
    box(pen, 2, 0, 10, 12, True)
    for corner in ((FAR - 2, FAR - 2), (-FAR, -FAR)):
        for clockwise in (True, False):
            box(pen, corner[0], corner[1], corner[0] + 2, corner[1] + 2, clockwise)
    return pen.glyph()


def face(name, glyph, advance, left_side_bearing, style="Regular"):
    builder = FontBuilder(UNITS_PER_EM, isTTF=True)
    builder.setupGlyphOrder([".notdef", name])
    builder.setupCharacterMap({ord(name): name})
    builder.setupGlyf({".notdef": TTGlyphPen(None).glyph(), name: glyph})
    builder.setupHorizontalMetrics({".notdef": (8, 0), name: (advance, left_side_bearing)})
    builder.setupHorizontalHeader(ascent=14, descent=-2)
    builder.setupNameTable({"familyName": "Test " + name, "styleName": style})
    builder.setupOS2(sTypoAscender=14, sTypoDescender=-2, usWinAscent=14, usWinDescent=2)
    builder.setupPost()
    return builder.font


def far_outline():
    # The left side bearing is the outline's own left edge, so the box stays at the origin.
    font = face("A", glyph_a(), 12, -FAR)
    prep = newTable("prep")
    prep.program = ttProgram.Program()
    prep.program.fromAssembly(["PUSHW[ ]", "0", "SCANCTRL[ ]"])
    font["prep"] = prep
    return font


def beyond_box():
    pen = TTGlyphPen(None)
    box(pen, 40, 0, 48, 12, True)
    font = face("B", pen.glyph(), 12, 40)
    font.recalcBBoxes = False
    head = font["head"]
    head.xMin, head.yMin, head.xMax, head.yMax = 0, -2, 16, 14
    return font


def spaced_style():
    pen = TTGlyphPen(None)
    box(pen, 2, 0, 10, 12, True)
    return face("C", pen.glyph(), 12, 2, style="\tRegular")


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    far_outline().save(os.path.join(here, "far_outline.ttf"))
    beyond_box().save(os.path.join(here, "beyond_box.ttf"))
    spaced_style().save(os.path.join(here, "spaced_style.ttf"))


if __name__ == "__main__":
    main()
