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


def version_tree(data):
    """A VS_VERSIONINFO as its nodes: (key, value, children) each."""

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
        if kind == 1:
            value = value.decode("utf-16-le").rstrip("\0")
        children = []
        child = aligned(value_at + value_size)
        while child < end:
            children.append(node(child))
            child = aligned(child + struct.unpack_from("<H", data, child)[0])
        return key, value, children

    return node(0)


def query(tree, path):
    """The value at a path such as \\VarFileInfo\\Translation, found as
    VerQueryValue finds it: key by key from the root, in any case; None where
    Windows finds nothing."""
    _, value, children = tree
    for part in filter(None, path.split("\\")):
        for key, child_value, grandchildren in children:
            if key.lower() == part.lower():
                value, children = child_value, grandchildren
                break
        else:
            return None
    return value


class Details:
    """What Properties > Details and Explorer's tooltip show of a program."""

    def __init__(self, data):
        tree = version_tree(data)
        if tree[0] != "VS_VERSION_INFO":
            raise AssertionError(f"{tree[0]!r} is no version resource")
        fixed = query(tree, "\\")
        signature, _, file_ms, file_ls = struct.unpack_from("<4I", fixed)
        if signature != 0xFEEF04BD:
            raise AssertionError("Windows reads no fixed version info")
        # "File version" is the fixed part, as four numbers.
        self.file_version = (
            f"{file_ms >> 16}.{file_ms & 0xFFFF}.{file_ls >> 16}.{file_ls & 0xFFFF}"
        )
        # The strings are read from the table of the first language and code
        # page that the resource says it holds, and from no other.
        translation = query(tree, "\\VarFileInfo\\Translation") or b""
        self.languages = [struct.unpack_from("<HH", translation, at)
                          for at in range(0, len(translation) - 3, 4)]
        self.strings = {}
        if self.languages:
            language, code_page = self.languages[0]
            table = f"\\StringFileInfo\\{language:04x}{code_page:04x}"
            for name in ["FileDescription", "CompanyName", "ProductName",
                         "ProductVersion", "OriginalFilename"]:
                value = query(tree, f"{table}\\{name}")
                if value is not None:
                    self.strings[name] = value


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
    def setUp(self):
        self.details = Details(resource(RT_VERSION))

    def test_language_is_us_english(self):
        # Details shows it as "Language: English (United States)".
        self.assertEqual([language for language, _ in self.details.languages[:1]],
                         [0x0409])

    def test_names_the_game_and_its_author(self):
        strings = self.details.strings
        self.assertEqual(strings.get("ProductName"), "WIBBLESNORT QUANDARY")
        self.assertEqual(strings.get("CompanyName"), "Orrin Vexlander")
        # Task Manager names a running program by its description.
        self.assertTrue(
            strings.get("FileDescription", "").startswith("WIBBLESNORT QUANDARY"),
            strings.get("FileDescription"))

    def test_original_filename_is_the_name_the_player_has(self):
        self.assertEqual(self.details.strings.get("OriginalFilename"),
                         pathlib.Path(GAME).name)

    def test_file_and_product_versions_are_the_release(self):
        self.assertEqual(self.details.strings.get("ProductVersion"), VERSION)
        major, minor = VERSION.split(".")[:2]
        self.assertEqual(self.details.file_version, f"{major}.{minor}.0.0")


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
