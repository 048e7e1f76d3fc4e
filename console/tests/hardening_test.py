#!/usr/bin/env python3
"""Checks with Debian's hardening-check that a Linux build of the game has
the protections the hardening flags give it.

    hardening_test.py HARDENING_CHECK PROGRAM

Fortify, stack-clash and control-flow protection are left out: the game
makes no call that fortify can check, has no frame large enough to need
stack-clash probes, and Debian 12's C start files carry no control-flow
property note, so hardening-check may truthfully answer no or unknown.
"""

import re
import subprocess
import sys
import unittest

REQUIRED = [
    "Position Independent Executable",
    "Stack protected",
    "Read-only relocations",
    "Immediate binding",
]


def check_hardening(test, hardening_check, program):
    """Fails TEST for each required protection PROGRAM lacks."""
    report = subprocess.run(
        [hardening_check, program], capture_output=True, text=True, check=False
    ).stdout
    answers = dict(re.findall(r"^ (\S[^:]*): (.*)$", report, re.MULTILINE))
    for protection in REQUIRED:
        with test.subTest(protection):
            test.assertEqual(answers.get(protection), "yes", report)


class Hardening(unittest.TestCase):
    def test_pie_stack_protector_relro_and_immediate_binding(self):
        check_hardening(self, HARDENING_CHECK, PROGRAM)


if __name__ == "__main__":
    HARDENING_CHECK, PROGRAM = sys.argv[1:3]
    del sys.argv[1:3]
    unittest.main()
