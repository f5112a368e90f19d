#!/usr/bin/env python3
"""Draws the application icon: a "P" in a 5 x 5 dot matrix on a rounded
square, as 32-bit RGBA PNGs of 16, 32, 48, 64 and 128 pixels.

Run once after changing the artwork: scripts/make-icon.py [OUTPUT_DIR]
(default ui/window/icons). Only the standard library is used."""
import os
import struct
import sys
import zlib

SIZES = (16, 32, 48, 64, 128)
SUPERSAMPLE = 4  # samples per pixel along each axis, for smooth edges

MATRIX = (
    "XXXX.",
    "X...X",
    "XXXX.",
    "X....",
    "X....",
)
TILE = (34, 58, 94)     # the rounded square
INK = (255, 214, 92)    # dots of the letter
PAPER = (70, 100, 140)  # the other dots


def colour_at(x, y):
    """RGBA at a point of the unit square (0..1 on both axes)."""
    # Rounded square filling the icon.
    r = 0.18
    cx, cy = min(max(x, r), 1 - r), min(max(y, r), 1 - r)
    if (x - cx) ** 2 + (y - cy) ** 2 > r * r:
        return (0, 0, 0, 0)
    # 5 x 5 dots inside a margin.
    margin, cells = 0.14, len(MATRIX)
    pitch = (1 - 2 * margin) / cells
    col, row = int((x - margin) // pitch), int((y - margin) // pitch)
    if 0 <= col < cells and 0 <= row < cells:
        dx = x - (margin + (col + 0.5) * pitch)
        dy = y - (margin + (row + 0.5) * pitch)
        if dx * dx + dy * dy <= (pitch * 0.42) ** 2:
            return (*(INK if MATRIX[row][col] == "X" else PAPER), 255)
    return (*TILE, 255)


def render(size):
    rows = []
    n = SUPERSAMPLE
    for py in range(size):
        row = bytearray([0])  # PNG filter type: none
        for px in range(size):
            acc = [0, 0, 0, 0]
            for sy in range(n):
                for sx in range(n):
                    c = colour_at((px + (sx + 0.5) / n) / size, (py + (sy + 0.5) / n) / size)
                    a = c[3]
                    for i in range(3):
                        acc[i] += c[i] * a
                    acc[3] += a
            alpha = acc[3]
            if alpha:
                row += bytes(round(acc[i] / alpha) for i in range(3))
            else:
                row += bytes(3)
            row.append(round(alpha / (n * n)))
        rows.append(bytes(row))
    return b"".join(rows)


def chunk(kind, data):
    body = kind + data
    return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)


def png(size):
    header = struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)  # 8-bit RGBA
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
            chunk(b"IDAT", zlib.compress(render(size), 9)) + chunk(b"IEND", b""))


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(root, "ui", "window", "icons")
    os.makedirs(out, exist_ok=True)
    for size in SIZES:
        with open(os.path.join(out, f"punctavo-{size}.png"), "wb") as f:
            f.write(png(size))


if __name__ == "__main__":
    main()
