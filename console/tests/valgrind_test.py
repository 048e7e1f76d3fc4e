#!/usr/bin/env python3
"""A whole game under valgrind: no invalid read or write, and every byte the
game allocated freed by the time it exits.

    valgrind_test.py VALGRIND GAME
"""

import subprocess
import sys
import unittest

VALGRIND, GAME = sys.argv[1:3]
del sys.argv[1:3]


class UnderValgrind(unittest.TestCase):
    def test_a_whole_game_has_no_error_and_no_leak(self):
        result = subprocess.run(
            [VALGRIND, "--quiet", "--leak-check=full",
             "--errors-for-leak-kinds=all", "--error-exitcode=99", GAME],
            input=b"1 1 1 0 1 0 1 0 1 0 1 0\n", capture_output=True,
            timeout=120, check=False)
        self.assertEqual(result.returncode, 0, result.stderr.decode())
        self.assertTrue(result.stdout.endswith(b"FINAL SCORE: 0\n"))


if __name__ == "__main__":
    unittest.main()
