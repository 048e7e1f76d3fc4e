#!/usr/bin/env python3
"""Checks the Debian package as a user's machine gets it: its control fields,
the hardening of the program it installs, that program's clock, and that it
deals, at each pinned clock reading, the games amd64's deals.

    debian_package_test.py DEB ARCHITECTURE HARDENING_CHECK READELF FAKETIME COMMAND...

COMMAND runs the built game here (after the emulator, for another machine);
the packaged game runs the same way in its place.
"""

import ast
import datetime
import os
import pathlib
import re
import subprocess
import sys
import tempfile
import unittest

from hardening_test import check_hardening

DEB, ARCHITECTURE, HARDENING_CHECK, READELF, FAKETIME = sys.argv[1:6]
EMULATOR = sys.argv[6:-1]
del sys.argv[1:]
SOURCES = pathlib.Path(__file__).resolve().parents[2]

# What the game links, by Debian's package names; each at some version.
DEPENDS = ["libc6", "libgcc-s1", "libstdc++6"]
ANSWERS = "1 1 1 1 1 1 1 1 1 1 1 1\n"


def field(name):
    return subprocess.run(
        ["dpkg-deb", "--field", DEB, name], capture_output=True, text=True, check=True
    ).stdout.strip()


def table(name):
    """A deck's entries in the order they are appended."""
    lines = (SOURCES / "decks" / name).read_text(encoding="ascii").splitlines()
    return [ast.literal_eval(line.rstrip(",")) for line in lines if line]


def pinned_deals():
    """(second, event places, action places) for each reading of the fixture
    whose two clock readings fall in one second, as a stopped clock gives."""
    text = (SOURCES / "fixtures" / "deals_by_clock.txt").read_text()
    deals = []
    for clock, events, actions in re.findall(
        r"^clock (\d+ \d+)\nevents ([\d ]+)\nactions ([\d ]+)$", text, re.MULTILINE
    ):
        first, second = clock.split()
        if first == second:
            deals.append((int(first), events.split(), actions.split()))
    return deals


class DebianPackage(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.unpacked = tempfile.TemporaryDirectory()
        subprocess.run(["dpkg-deb", "--extract", DEB, cls.unpacked.name], check=True)
        cls.game = os.path.join(cls.unpacked.name, "usr/games/wibblesnort")

    @classmethod
    def tearDownClass(cls):
        cls.unpacked.cleanup()

    def test_names_its_architecture_and_what_it_needs(self):
        self.assertEqual(field("Architecture"), ARCHITECTURE)
        depends = field("Depends").split(", ")
        self.assertEqual([d.split(" ")[0] for d in depends], DEPENDS, depends)
        for depend in depends:
            self.assertRegex(depend, r"^\S+ \(>= [0-9][^)]*\)$")

    def test_installs_a_hardened_game(self):
        check_hardening(self, HARDENING_CHECK, self.game)

    def test_reads_the_clock_in_64_bits(self):
        with open(self.game, "rb") as program:
            if program.read(5)[4] != 1:
                self.skipTest("a 64-bit program, whose time_t has 64 bits")
        symbols = subprocess.run(
            [READELF, "--wide", "--dyn-syms", self.game],
            capture_output=True, text=True, check=True,
        ).stdout
        imported = {row.split()[7].split("@")[0] for row in symbols.splitlines()
                    if len(row.split()) >= 8 and row.split()[6] == "UND"}
        self.assertIn("__time64", imported)
        self.assertNotIn("time", imported)

    def test_deals_the_pinned_games_at_each_clock_reading(self):
        events, actions = table("events.inc"), table("actions.inc")
        # faketime is loaded into the emulator, which asks the host for the
        # time; qemu-user hands the game no LD_PRELOAD of the host's.
        environment = dict(os.environ, TZ="UTC0", DONT_FAKE_MONOTONIC="1",
                           QEMU_UNSET_ENV="LD_PRELOAD")
        for second, event_places, action_places in pinned_deals():
            at = datetime.datetime.fromtimestamp(second, datetime.timezone.utc)
            with self.subTest(at=at):
                turns = ""
                for turn in range(10):
                    first = actions[int(action_places[2 * turn])]
                    picked = actions[int(action_places[2 * turn + 1])]
                    turns += (f"\n{events[int(event_places[turn])]}\n\nDo you {first},"
                              f"\nor do you {picked}?\n\nYou {picked}.")
                played = subprocess.run(
                    [FAKETIME, "-f", at.strftime("%Y-%m-%d %H:%M:%S"),
                     *EMULATOR, self.game],
                    input=ANSWERS, capture_output=True, text=True,
                    env=environment, timeout=60, check=True,
                ).stdout
                self.assertIn("\nYou leave the house." + turns, played)
                self.assertTrue(played.endswith("\n\nFINAL SCORE: 10\n"), played)


if __name__ == "__main__":
    unittest.main()
