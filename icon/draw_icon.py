#!/usr/bin/env python3
"""Draws the game's icon: the title screen's frame of 0s around its title.

Writes wibblesnort.ico (16, 32 and 48 px as bitmaps, 256 px as a PNG), the
Windows edition's icon, and favicon.url, the 32 px picture as the data: URL
that the page carries. Both are kept beside this script; run it again after
changing the drawing:

    python3 icon/draw_icon.py [OUTPUT_FOLDER]
"""

import base64
import pathlib
import struct
import sys
import zlib

BACKGROUND = (16, 16, 16)  # the page's and a console's black
ZERO = (216, 216, 216)  # the frame's 0s, in the page's light grey
TITLE = (232, 176, 64)  # the title inside the frame, in amber
SIZES = (16, 32, 48, 256)
# How many 0s stand along each side of the frame: fewer where pixels are few.
ZEROS_PER_SIDE = {16: 3, 32: 4, 48: 5, 256: 6}
SAMPLES = 4  # per pixel and direction, to smooth the edges


def shapes(size):
    """The picture at one size, in a unit square: (colour, box, test) triples,
    where box is (left, top, right, bottom) and test(x, y) says whether a point
    in it is painted. Later shapes lie on top."""
    n = ZEROS_PER_SIDE[size]
    margin = 0.06
    cell = (1 - 2 * margin) / n
    rx, ry = 0.30 * cell, 0.42 * cell  # a 0 is taller than it is wide
    stroke = max(0.28, 1.2 / (size * min(rx, ry)))  # at least about a pixel

    def zero(cx, cy):
        def inside(x, y):
            d = ((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2
            return (1 - stroke) ** 2 <= d <= 1

        return inside

    centres = set()
    for i in range(n):
        along = margin + (i + 0.5) * cell
        for near, far in ((margin + cell / 2, 1 - margin - cell / 2),):
            centres |= {(along, near), (along, far), (near, along), (far, along)}
    painted = [(ZERO, (cx - rx, cy - ry, cx + rx, cy + ry), zero(cx, cy))
               for cx, cy in sorted(centres)]

    # The title: one bar across the middle of the frame, two at larger sizes.
    inner = margin + cell
    bars = [(0.46, 0.54)] if size < 48 else [(0.40, 0.47), (0.53, 0.60)]
    for top, bottom in bars:
        painted.append((TITLE, (inner + 0.04, top, 1 - inner - 0.04, bottom),
                        lambda x, y: True))
    return painted


def draw(size):
    """Rows of (r, g, b, a) pixels, top row first."""
    painted = shapes(size)
    rows = []
    step = 1 / (size * SAMPLES)
    for py in range(size):
        row = []
        for px in range(size):
            near = [(paint, box, inside) for paint, box, inside in painted
                    if box[0] <= (px + 1) / size and px / size <= box[2]
                    and box[1] <= (py + 1) / size and py / size <= box[3]]
            totals = [0, 0, 0]
            for sy in range(SAMPLES):
                for sx in range(SAMPLES):
                    x = (px * SAMPLES + sx + 0.5) * step
                    y = (py * SAMPLES + sy + 0.5) * step
                    colour = BACKGROUND
                    for paint, (left, top, right, bottom), inside in near:
                        if left <= x <= right and top <= y <= bottom and inside(x, y):
                            colour = paint
                    for c in range(3):
                        totals[c] += colour[c]
            row.append(tuple(round(t / SAMPLES**2) for t in totals) + (255,))
        rows.append(row)
    return rows


def png(rows):
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

    size = len(rows)
    raw = b"".join(b"\0" + bytes(v for pixel in row for v in pixel) for row in rows)
    return (
        b"\x89PNG\r\n\x1a\n"
        + chunk(b"IHDR", struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0))
        + chunk(b"IDAT", zlib.compress(raw, 9))
        + chunk(b"IEND", b"")
    )


def bitmap(rows):
    """An icon's bitmap: 32-bit BGRA rows from the bottom up, then the mask
    (every pixel opaque), each mask row padded to four bytes."""
    size = len(rows)
    mask_row = ((size + 31) // 32) * 4
    header = struct.pack("<IiiHHIIiiII", 40, size, 2 * size, 1, 32, 0,
                         size * size * 4 + size * mask_row, 0, 0, 0, 0)
    pixels = b"".join(bytes((b, g, r, a)) for row in reversed(rows) for r, g, b, a in row)
    return header + pixels + bytes(size * mask_row)


def ico(images):
    """images: (size, data) pairs; 256 is written as 0, as the format wants."""
    directory = struct.pack("<HHH", 0, 1, len(images))
    offset = len(directory) + 16 * len(images)
    entries, datas = b"", b""
    for size, data in images:
        entries += struct.pack("<BBBBHHII", size % 256, size % 256, 0, 0, 1, 32,
                               len(data), offset + len(datas))
        datas += data
    return directory + entries + datas


def main():
    out = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else pathlib.Path(__file__).parent)
    pictures = {size: draw(size) for size in SIZES}
    images = [(size, png(pictures[size]) if size == 256 else bitmap(pictures[size]))
              for size in SIZES]
    (out / "wibblesnort.ico").write_bytes(ico(images))
    favicon = base64.b64encode(png(pictures[32])).decode("ascii")
    (out / "favicon.url").write_text(f"data:image/png;base64,{favicon}\n", encoding="ascii")


if __name__ == "__main__":
    main()
