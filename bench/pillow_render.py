#!/usr/bin/python3
"""The same render-and-sample job in Python with Pillow, as a yardstick:
draw a text on a 270 x 78 panel without smoothing, sample pixels (1, 1) onward
on a rows x columns grid, ink for black, background for anything else."""
import sys

from PIL import Image, ImageDraw, ImageFont

FACE = "/usr/share/fonts/truetype/arphic/uming.ttc"


def main() -> None:
    text = " ".join(sys.argv[1:])
    rows, columns = 30, 50
    panel = Image.new("1", (270, 78), 1)
    draw = ImageDraw.Draw(panel)
    draw.fontmode = "1"  # no edge smoothing
    draw.text((3, 1), text, font=ImageFont.truetype(FACE, 14), fill=0)
    out = []
    for y in range(1, rows + 1):
        cells = []
        for x in range(1, columns + 1):
            inside = x < panel.width and y < panel.height
            cells.append("**" if inside and panel.getpixel((x, y)) == 0 else "  ")
        out.append("".join(cells))
    sys.stdout.write("\n".join(out) + "\n")


main()
