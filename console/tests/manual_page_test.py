#!/usr/bin/env python3
"""The manual page sets without a single warning from groff.

    manual_page_test.py GROFF PAGE
"""

import subprocess
import sys
import unittest

GROFF, PAGE = sys.argv[1:3]
del sys.argv[1:3]


class ManualPage(unittest.TestCase):
    def test_groff_sets_it_without_a_warning(self):
        result = subprocess.run([GROFF, "-man", "-ww", "-z", PAGE],
                                capture_output=True, text=True, timeout=60,
                                check=False)
        self.assertEqual((result.returncode, result.stdout, result.stderr),
                         (0, "", ""))


if __name__ == "__main__":
    unittest.main()
