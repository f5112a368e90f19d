#!/usr/bin/env python3
"""Writes far_outline.ttf: a face whose one glyph, "A", inks a small box but
whose outline reaches 3000 units (188 em) out on every side with contours that
paint nothing (each drawn twice, once each way round, so they cancel), and
whose hinting turns dropout control off so that they stay blank. Glyph images
of it are thousands of pixels across around a few pixels of ink.
Needs python3-fonttools; run by hand, the font is kept beside it."""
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


def main():
    builder = FontBuilder(UNITS_PER_EM, isTTF=True)
    builder.setupGlyphOrder([".notdef", "A"])
    builder.setupCharacterMap({ord("A"): "A"})
    builder.setupGlyf({".notdef": TTGlyphPen(None).glyph(), "A": glyph_a()})
    # The left side bearing is the outline's own left edge, so the box stays at the origin.
    builder.setupHorizontalMetrics({".notdef": (8, 0), "A": (12, -FAR)})
    builder.setupHorizontalHeader(ascent=14, descent=-2)
    builder.setupNameTable({"familyName": "Far Outline", "styleName": "Regular"})
    builder.setupOS2(sTypoAscender=14, sTypoDescender=-2, usWinAscent=14, usWinDescent=2)
    builder.setupPost()
    prep = newTable("prep")
    prep.program = ttProgram.Program()
    prep.program.fromAssembly(["PUSHW[ ]", "0", "SCANCTRL[ ]"])
    builder.font["prep"] = prep
    builder.save(os.path.join(os.path.dirname(os.path.abspath(__file__)), "far_outline.ttf"))


if __name__ == "__main__":
    main()
