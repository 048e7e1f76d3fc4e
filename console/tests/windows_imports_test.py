#!/usr/bin/env python3
"""Checks that the Windows edition needs no DLL beyond Windows itself."""

import re
import subprocess
import sys
import unittest

OBJDUMP = sys.argv.pop(1) if len(sys.argv) > 1 else "x86_64-w64-mingw32-objdump"
GAME = sys.argv.pop(1) if len(sys.argv) > 1 else "./wibblesnort.exe"

# DLLs that every Windows installation has. MinGW-w64's own runtime DLLs
# (libstdc++-6, libgcc_s_seh-1, libwinpthread-1) are not among them.
SYSTEM_DLLS = re.compile(
    r"(kernel32|msvcrt|user32|advapi32|api-ms-win-[a-z0-9-]+)\.dll", re.IGNORECASE
)


class WindowsImports(unittest.TestCase):
    def test_only_windows_system_dlls_are_imported(self):
        dump = subprocess.run(
            [OBJDUMP, "-p", GAME], capture_output=True, text=True, check=True
        ).stdout
        imported = re.findall(r"^\s*DLL Name: (\S+)$", dump, re.MULTILINE)
        # A dump that lists none was not read as a Windows program at all.
        self.assertIn("KERNEL32.dll", imported)
        for dll in imported:
            self.assertTrue(SYSTEM_DLLS.fullmatch(dll), f"{dll} is not part of Windows")


if __name__ == "__main__":
    unittest.main()
