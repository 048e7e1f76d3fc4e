#!/usr/bin/env python3
"""The icon and the favicon kept in icon/ show the pictures its script draws.

Pictures are compared, not files: the PNGs inside are packed by zlib, and
another zlib may pack the same pixels into other bytes."""

import base64
import pathlib
import struct
import subprocess
import sys
import tempfile
import unittest
import zlib

ICON = pathlib.Path(__file__).resolve().parent
PNG_SIGNATURE = b"\x89PNG\r\n\x1a\n"


def png_picture(png):
    """A PNG's header and its rows, unpacked."""
    assert png.startswith(PNG_SIGNATURE), "not a PNG"
    header, packed, at = None, b"", len(PNG_SIGNATURE)
    while at < len(png):
        length, kind = struct.unpack(">I4s", png[at:at + 8])
        body = png[at + 8:at + 8 + length]
        if kind == b"IHDR":
            header = body
        elif kind == b"IDAT":
            packed += body
        at += 12 + length
    return header, zlib.decompress(packed)


def picture(image):
    """What an image shows: a PNG unpacked, a bitmap as it is."""
    return png_picture(image) if image.startswith(PNG_SIGNATURE) else image


def ico_pictures(ico):
    """The pictures of an .ico file, with each one's width and height."""
    _, kind, count = struct.unpack("<HHH", ico[:6])
    assert kind == 1, "not an icon"
    pictures = []
    for i in range(count):
        width, height, _, _, _, _, size, offset = struct.unpack(
            "<BBBBHHII", ico[6 + 16 * i:22 + 16 * i])
        pictures.append((width, height, picture(ico[offset:offset + size])))
    return pictures


def favicon_picture(url):
    prefix = "data:image/png;base64,"
    assert url.startswith(prefix), "not a PNG data: URL"
    return png_picture(base64.b64decode(url[len(prefix):].strip()))


class KeptIcon(unittest.TestCase):
    def test_kept_files_show_what_the_script_draws(self):
        with tempfile.TemporaryDirectory() as folder:
            subprocess.run([sys.executable, ICON / "draw_icon.py", folder],
                           check=True)
            drawn = pathlib.Path(folder)
            with self.subTest("wibblesnort.ico"):
                kept = ico_pictures((ICON / "wibblesnort.ico").read_bytes())
                self.assertEqual([(w, h) for w, h, _ in kept],
                                 [(16, 16), (32, 32), (48, 48), (0, 0)])
                self.assertEqual(
                    kept, ico_pictures((drawn / "wibblesnort.ico").read_bytes()),
                    "run draw_icon.py again to update wibblesnort.ico")
            with self.subTest("favicon.url"):
                self.assertEqual(
                    favicon_picture((ICON / "favicon.url").read_text("ascii")),
                    favicon_picture((drawn / "favicon.url").read_text("ascii")),
                    "run draw_icon.py again to update favicon.url")


if __name__ == "__main__":
    unittest.main()
