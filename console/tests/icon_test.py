#!/usr/bin/env python3
"""The icon and the favicon kept in icon/ are the ones its
script draws."""

import pathlib
import subprocess
import sys
import tempfile
import unittest

ICON = pathlib.Path(__file__).resolve().parents[2] / "icon"


class KeptIcon(unittest.TestCase):
    def test_kept_files_are_what_the_script_draws(self):
        with tempfile.TemporaryDirectory() as drawn:
            subprocess.run([sys.executable, ICON / "draw_icon.py", drawn], check=True)
            for name in ("wibblesnort.ico", "favicon.url"):
                with self.subTest(name):
                    self.assertEqual((pathlib.Path(drawn) / name).read_bytes(),
                                     (ICON / name).read_bytes(),
                                     f"run draw_icon.py again to update {name}")


if __name__ == "__main__":
    unittest.main()
