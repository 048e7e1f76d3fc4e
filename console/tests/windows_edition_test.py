#!/usr/bin/env python3
"""What the Windows edition does differently: text mode's CR LF and Ctrl-Z,
and a console window of its own. Lost output is tested with the rest of the
piped game, in piped_game_test.py.

Run by the host's Python with the command that runs the .exe as arguments:
wine, through the build's emulator, and the .exe."""

import os
import pathlib
import pty
import re
import select
import subprocess
import sys
import time
import tty
import unittest

# The command that runs the game: the program, after the emulator that runs
# it here if it is built for another machine (wine, qemu-user).
COMMAND = sys.argv[1:] or ["./wibblesnort.exe"]
del sys.argv[1:]
GAME = COMMAND[-1]

FINAL_SCORE = re.compile(rb"\r\n\r\nFINAL SCORE: (-?\d+)\r\n\Z")
FIXTURES = pathlib.Path(__file__).resolve().parents[2] / "fixtures"
# Saying no at the start, as the Windows console shows it: CR LF line ends.
SHAME = (
    (FIXTURES / "no_at_the_start.txt").read_bytes()
    + (FIXTURES / "final_score.txt").read_bytes()
    + b"0\n"
).replace(b"\n", b"\r\n")


def play(answers, **streams):
    return subprocess.run(
        COMMAND, input=answers, capture_output=not streams, timeout=30,
        check=False, **streams
    )


class TextModeInput(unittest.TestCase):
    def test_answers_are_read_as_on_linux_and_ctrl_z_ends_them(self):
        cases = [
            # answers, final score
            (b"1\r\n" * 12, 10),
            (b"1\r\n1\r\n" + b"0\r\n1\r\n" * 5, 0),
            # a CR without its LF separates words, as any blank does
            (b"1\r1\r" + b"0\r" * 10, -10),
            (b"1\r\r\n1\r\n\r\n" + b"1 " * 10, 10),
            # bytes that are not answers are passed over, control bytes too
            (b"1 1 \x00 \x7f \x80 \xff \x1b \x01\x1b1 x\x04 " + b"1 " * 10, 10),
            # Ctrl-Z ends input: the questions left are answered 0
            (b"1\r\n1\r\n1\x1a" + b"1 " * 9, -8),
            (b"1 1 1 1\r\n\x1a\r\n1 1 1 1 1 1 1 1", -6),
            (b"1 1" + b" 1" * 10 + b"\x1a", 10),
        ]
        for answers, score in cases:
            with self.subTest(answers=answers):
                result = play(answers)
                self.assertEqual((result.returncode, result.stderr), (0, b""))
                self.assertEqual(
                    FINAL_SCORE.search(result.stdout).group(1), str(score).encode()
                )

    def test_ctrl_z_before_any_answer_is_a_no(self):
        for answers in [b"\x1a1 1 1 1 1 1 1 1 1 1 1 1\r\n", b" \r\n\x1a1\r\n"]:
            with self.subTest(answers=answers):
                result = play(answers)
                self.assertEqual((result.returncode, result.stderr), (0, b""))
                self.assertTrue(result.stdout.endswith(b"?\r\n" + SHAME))


# Wine's console draws blanks as cursor moves: compare what is left.
ESCAPE = re.compile(rb"\x1b\[[0-9;?]*[A-Za-z]")


def visible(screen):
    return re.sub(rb"\s", b"", ESCAPE.sub(b"", screen))


class ConsoleOfItsOwn(unittest.TestCase):
    """Started on a terminal, the game gets a console from wine that it alone
    is attached to, as it does from Explorer on Windows."""

    def setUp(self):
        controller, console = pty.openpty()
        # Keys reach wine's console as typed, whenever it starts to read them.
        tty.setraw(console)
        self.controller = controller
        self.game = subprocess.Popen(COMMAND, stdin=console, stdout=console)
        os.close(console)
        self.screen = b""
        self.addCleanup(self.finish)

    def finish(self):
        if self.game.poll() is None:
            self.game.kill()
            self.game.wait()
        os.close(self.controller)

    def wait_for(self, text, patience=15.0):
        deadline = time.monotonic() + patience
        while text not in visible(self.screen):
            remaining = deadline - time.monotonic()
            ready, _, _ = select.select([self.controller], [], [], max(remaining, 0))
            if not ready:
                self.fail(f"the screen never showed {text!r}: {self.screen!r}")
            self.screen += os.read(self.controller, 4096)

    def test_the_window_stays_until_enter_even_with_answers_typed_ahead(self):
        self.wait_for(b"Readytostart?")
        # The 1 after the last answer must not stand in for the Enter.
        os.write(self.controller, b"0 1\r")
        self.wait_for(b"FINALSCORE:0Press" b"Entertoclosethiswindow.")
        time.sleep(1.0)
        self.assertIsNone(self.game.poll(), "the window closed without Enter")
        os.write(self.controller, b"\r")
        self.assertEqual(self.game.wait(timeout=15), 0)


if __name__ == "__main__":
    unittest.main()
