#!/usr/bin/env python3
"""Writes the hero's portrait frames, one per hero level 1 to 13, as PNG sprites under data/sprites/Portraits.

The frames are drawn here rather than painted: a ring whose metal warms from iron to gold as the level rises,
a darker inner disc, and one pip per level around the top of the ring. Run it again after changing the look.
"""
import math
import struct
import sys
import zlib
from pathlib import Path

SIZE = 96
LEVELS = 13


def lerp(a, b, t):
    return tuple(round(x + (y - x) * t) for x, y in zip(a, b))


def frame(level):
    iron, gold = (110, 116, 128), (222, 178, 62)
    metal = lerp(iron, gold, (level - 1) / (LEVELS - 1))
    inner = lerp((28, 30, 36), metal, 0.18)
    c = (SIZE - 1) / 2
    outer_r, ring_w = SIZE * 0.48, 6 + level * 0.5
    pips = [(c + math.cos(a) * (outer_r - ring_w / 2), c - math.sin(a) * (outer_r - ring_w / 2))
            for a in (math.pi / 2 + (i - (level - 1) / 2) * 0.22 for i in range(level))]
    rows = []
    for y in range(SIZE):
        row = bytearray([0])
        for x in range(SIZE):
            d = math.hypot(x - c, y - c)
            if d > outer_r:
                px = (0, 0, 0, 0)
            elif d > outer_r - ring_w:
                shade = 0.75 + 0.25 * math.cos((d - (outer_r - ring_w / 2)) / ring_w * math.pi)
                px = tuple(min(255, round(v * shade)) for v in metal) + (255,)
            else:
                px = inner + (255,)
            if any(math.hypot(x - px_x, y - px_y) <= 2.2 for px_x, px_y in pips):
                px = (250, 244, 220, 255)
            row += bytes(px)
        rows.append(bytes(row))
    raw = zlib.compress(b"".join(rows), 9)

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", SIZE, SIZE, 8, 6, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", raw) + chunk(b"IEND", b"")


def main():
    out = Path(sys.argv[1]) if len(sys.argv) > 1 else Path(__file__).resolve().parent.parent / "data/sprites/Portraits"
    out.mkdir(parents=True, exist_ok=True)
    for level in range(1, LEVELS + 1):
        (out / f"Cendor_{level}.png").write_bytes(frame(level))


if __name__ == "__main__":
    main()
