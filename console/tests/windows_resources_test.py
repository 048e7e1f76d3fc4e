#!/usr/bin/env python3
"""Reads back what Explorer shows of the Windows edition: its version
resource, and its icon at every size, as drawn in icon/.

    windows_resources_test.py WRESTOOL GAME.exe VERSION
"""

import pathlib
import struct
import subprocess
import sys
import unittest

WRESTOOL, GAME, VERSION = sys.argv[1:4]
del sys.argv[1:4]
ICON = pathlib.Path(__file__).resolve().parents[2] / "icon" / "wibblesnort.ico"

RT_ICON, RT_GROUP_ICON, RT_VERSION = 3, 14, 16


def resource(kind, name=None):
    command = [WRESTOOL, "--extract", "--raw", f"--type={kind}", GAME]
    if name is not None:
        command.insert(-1, f"--name={name}")
    data = subprocess.run(command, capture_output=True, check=True).stdout
    if not data:
        raise AssertionError(f"{GAME} has no resource of type {kind}")
    return data


def version_info(data):
    """The fixed part and the strings of a VS_VERSIONINFO, as a dictionary."""

    def aligned(offset):
        return (offset + 3) & ~3

    def node(offset):
        length, value_length, kind = struct.unpack_from("<HHH", data, offset)
        end = offset + length
        key_end = offset + 6
        while data[key_end : key_end + 2] != b"\0\0":
            key_end += 2
        key = data[offset + 6 : key_end].decode("utf-16-le")
        value_at = aligned(key_end + 2)
        # A text value is counted in UTF-16 units, with its final NUL.
        value_size = value_length * 2 if kind == 1 else value_length
        value = data[value_at : value_at + value_size]
        children = []
        child = aligned(value_at + value_size)
        while child < end:
            children.append(node(child))
            child = aligned(child + struct.unpack_from("<H", data, child)[0])
        return key, kind, value, children

    key, _, fixed, children = node(0)
    assert key == "VS_VERSION_INFO", key
    info = {"fixed": struct.unpack_from("<13I", fixed)}
    for block, _, _, tables in children:
        if block == "StringFileInfo":
            for _, _, _, strings in tables:
                for name, _, value, _ in strings:
                    info[name] = value.decode("utf-16-le").rstrip("\0")
    return info


def icon_images(data):
    """(width, size in bytes, id or offset) of each image an icon directory
    lists; a width of 0 stands for 256."""
    _, _, count = struct.unpack_from("<HHH", data)
    entry = 14 if len(data) == 6 + 14 * count else 16
    images = []
    for i in range(count):
        width = data[6 + entry * i]
        size, where = struct.unpack_from("<IH" if entry == 14 else "<II", data,
                                         6 + entry * i + 8)
        images.append((width or 256, size, where))
    return images


class VersionResource(unittest.TestCase):
    def test_names_the_game_its_author_and_its_version(self):
        info = version_info(resource(RT_VERSION))
        expected = {
            "ProductName": "WIBBLESNORT QUANDARY",
            "CompanyName": "Orrin Vexlander",
            "OriginalFilename": "wibblesnort.exe",
            "FileVersion": VERSION,
            "ProductVersion": VERSION,
        }
        for name, value in expected.items():
            with self.subTest(name):
                self.assertEqual(info.get(name), value)
        self.assertTrue(info.get("FileDescription", "").startswith("WIBBLESNORT QUANDARY"))
        signature, _, file_ms, file_ls, product_ms, product_ls = info["fixed"][:6]
        self.assertEqual(signature, 0xFEEF04BD)
        major, minor = (int(part) for part in VERSION.split(".")[:2])
        self.assertEqual((file_ms, file_ls), (major << 16 | minor, 0))
        self.assertEqual((product_ms, product_ls), (major << 16 | minor, 0))


class Icon(unittest.TestCase):
    def test_holds_the_drawn_icon_at_16_32_48_and_256_pixels(self):
        group = icon_images(resource(RT_GROUP_ICON))
        self.assertEqual(sorted(width for width, _, _ in group), [16, 32, 48, 256])
        kept = ICON.read_bytes()
        drawn = {width: kept[offset : offset + size]
                 for width, size, offset in icon_images(kept)}
        for width, _, name in group:
            with self.subTest(width=width):
                self.assertEqual(resource(RT_ICON, name), drawn[width])


if __name__ == "__main__":
    unittest.main()
