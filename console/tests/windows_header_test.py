#!/usr/bin/env python3
"""Checks the Windows edition's PE header: the protections Windows gives a
program only when it asks for them, the oldest Windows it claims to run on,
and no build time.

    windows_header_test.py OBJDUMP GAME.exe README.txt
"""

import re
import subprocess
import sys
import unittest

OBJDUMP, GAME, README = sys.argv[1:4]
del sys.argv[1:4]

# What the players' read-me calls each subsystem version.
WINDOWS_NAMES = {(6, 1): "Windows 7"}


def header():
    dump = subprocess.run(
        [OBJDUMP, "-p", GAME], capture_output=True, text=True, check=True
    ).stdout
    fields = dict(re.findall(r"^(\w+(?:/\w+)?)\s+(.+)$", dump, re.MULTILINE))
    if "DllCharacteristics" not in fields:
        raise AssertionError(f"{GAME} was not read as a Windows program")
    return fields


class WindowsHeader(unittest.TestCase):
    def test_asks_for_aslr_high_entropy_aslr_and_dep(self):
        characteristics = int(header()["DllCharacteristics"], 16)
        for name, bit in [("HIGH_ENTROPY_VA", 0x20), ("DYNAMIC_BASE", 0x40),
                          ("NX_COMPAT", 0x100)]:
            with self.subTest(name):
                self.assertTrue(characteristics & bit, f"{name} is not set")

    def test_can_be_moved_for_aslr(self):
        # DYNAMIC_BASE is an empty promise without the relocations.
        fields = header()
        self.assertEqual(int(fields["Characteristics"], 16) & 0x0001, 0,
                         "relocations stripped")

    def test_subsystem_version_is_the_windows_the_read_me_names(self):
        fields = header()
        version = (int(fields["MajorSubsystemVersion"]),
                   int(fields["MinorSubsystemVersion"]))
        self.assertIn(version, WINDOWS_NAMES)
        with open(README, encoding="ascii") as read_me:
            self.assertIn(f"64-bit {WINDOWS_NAMES[version]} or later",
                          " ".join(read_me.read().split()))

    def test_carries_no_build_time(self):
        self.assertEqual(header()["Time/Date"], "Thu Jan  1 00:00:00 1970")


if __name__ == "__main__":
    unittest.main()
