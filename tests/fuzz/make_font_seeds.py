#!/usr/bin/env python3
"""Writes seeds for font_file_fuzz into corpus/font_file_fuzz/: a few glyphs cut
out of installed DejaVu and AR PL UMing faces (fonts-dejavu-core, fonts-arphic-uming;
python3-fonttools), and copies of them cut off part way."""
import os
import sys

from fontTools import subset
from fontTools.ttLib import TTFont

FONTS = "/usr/share/fonts/truetype"
OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "corpus", "font_file_fuzz")

# name: (file, face number in a collection, text, keep hinting)
SEEDS = {
    "sans.ttf": ("dejavu/DejaVuSans.ttf", 0, "Ag \u05d0\u05d1\u0301", True),
    "mono_bold.ttf": ("dejavu/DejaVuSansMono-Bold.ttf", 0, "Ag", False),
    "uming_strikes.ttf": ("arphic/uming.ttc", 0, "A\u4e2d", False),
}


def subsetted(path, number, text, hinting):
    options = subset.Options()
    options.hinting = hinting
    options.layout_features = ["*"]
    font = TTFont(path, fontNumber=number)
    subsetter = subset.Subsetter(options)
    subsetter.populate(text=text)
    subsetter.subset(font)
    out = os.path.join(OUT, "tmp")
    font.save(out)
    with open(out, "rb") as saved:
        data = saved.read()
    os.remove(out)
    return data


def main():
    os.makedirs(OUT, exist_ok=True)
    for name, (path, number, text, hinting) in SEEDS.items():
        data = subsetted(os.path.join(FONTS, path), number, text, hinting)
        with open(os.path.join(OUT, name), "wb") as seed:
            seed.write(data)
        # Cut off in the table directory and half way through the tables.
        for cut in (40, len(data) // 2):
            with open(os.path.join(OUT, f"{name}.cut{cut}"), "wb") as seed:
                seed.write(data[:cut])
        print(name, len(data), "bytes", file=sys.stderr)


if __name__ == "__main__":
    main()
