#!/usr/bin/env python3
"""Draws the belts' running chevrons as one tile of a repeating texture, which the belt scrolls.

One tile is 24 by 20 units of the belt's picture (0.24 by 0.2 of the game's), drawn at four pixels a unit."""
import math
import struct
import zlib
from pathlib import Path

SCALE = 4
WIDTH, HEIGHT = 24, 20
COLOUR = (0x7F, 0xD6, 0xC8)
HALF_STROKE = 1.5
CHEVRON = [(9.0, 5.0), (15.0, 10.0), (9.0, 15.0)]
SAMPLES = 4


def distance_to_segment(p, a, b):
    ax, ay = b[0] - a[0], b[1] - a[1]
    t = max(0.0, min(1.0, ((p[0] - a[0]) * ax + (p[1] - a[1]) * ay) / (ax * ax + ay * ay)))
    return math.hypot(p[0] - a[0] - t * ax, p[1] - a[1] - t * ay)


def coverage(px, py):
    inside = 0
    for sy in range(SAMPLES):
        for sx in range(SAMPLES):
            p = ((px + (sx + 0.5) / SAMPLES) / SCALE, (py + (sy + 0.5) / SAMPLES) / SCALE)
            if min(distance_to_segment(p, CHEVRON[i], CHEVRON[i + 1]) for i in range(2)) <= HALF_STROKE:
                inside += 1
    return inside / SAMPLES**2


def png(width, height, rows):
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    raw = b"".join(b"\0" + bytes(row) for row in rows)
    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")


def main():
    w, h = WIDTH * SCALE, HEIGHT * SCALE
    rows = []
    for y in range(h):
        row = []
        for x in range(w):
            row += [*COLOUR, round(255 * coverage(x, y))]
        rows.append(row)
    out = Path(__file__).resolve().parents[2] / "content/art/platforms/belt_tread.png"
    out.write_bytes(png(w, h, rows))


if __name__ == "__main__":
    main()
