#!/usr/bin/env python3
"""Checks the zip a Windows player downloads: the game and its read-me,
nothing else, and a read-me whose every line ends in CR LF, as Notepad and
the console show it.

    windows_zip_test.py ZIP
"""

import sys
import unittest
import zipfile

ZIP = sys.argv[1]
del sys.argv[1:]


class WindowsZip(unittest.TestCase):
    def test_holds_the_game_and_its_read_me(self):
        with zipfile.ZipFile(ZIP) as zipped:
            self.assertEqual(sorted(zipped.namelist()), ["README.txt", "wibblesnort.exe"])

    def test_read_me_lines_end_in_cr_lf(self):
        with zipfile.ZipFile(ZIP) as zipped:
            text = zipped.read("README.txt").decode("ascii")
        self.assertTrue(text.endswith("\r\n"))
        for number, line in enumerate(text.split("\r\n")[:-1], 1):
            with self.subTest(line=number):
                self.assertNotIn("\n", line)
                self.assertNotIn("\r", line)


if __name__ == "__main__":
    unittest.main()
