#!/usr/bin/env python3
"""Plays the real wibblesnort binary on a pseudo-terminal, as a person does."""

import os
import pty
import re
import select
import subprocess
import sys
import time
import unittest

# The command that runs the game: the program, after the emulator that runs
# it here if it is built for another machine (wine, qemu-user).
COMMAND = sys.argv[1:] or ["./wibblesnort"]
del sys.argv[1:]
GAME = COMMAND[-1]

# How long a question may take to reach the screen before we give up on it.
PATIENCE = 10.0

QUESTION_ENDS = [
    rb"Ready to start\?\r\n",
    rb"or do you leave the house\?\r\n",
] + [rb"\n\r\nDo you [^\r\n]+,\r\nor do you [^\r\n]+\?\r\n"] * 10

FINAL_SCORE = re.compile(rb"\r\n\r\nFINAL SCORE: (-?\d+)\r\n")


class Terminal:
    """A game started on a pseudo-terminal, with everything it has shown."""

    def __init__(self):
        controller, console = pty.openpty()
        self.controller = controller
        self.game = subprocess.Popen(
            COMMAND,
            stdin=console,
            stdout=console,
            stderr=subprocess.PIPE,
            close_fds=True,
        )
        os.close(console)
        self.screen = b""
        self.read_up_to = 0

    def wait_for(self, pattern):
        """Waits until the screen shows the pattern past what was seen before."""
        deadline = time.monotonic() + PATIENCE
        while True:
            found = re.compile(pattern).search(self.screen, self.read_up_to)
            if found:
                self.read_up_to = found.end()
                return found
            remaining = deadline - time.monotonic()
            if remaining <= 0 or not self.read_some(remaining):
                raise AssertionError(
                    f"the screen never showed {pattern!r}; it shows:\n"
                    + self.screen.decode("ascii", "replace")
                )

    def read_some(self, timeout):
        ready, _, _ = select.select([self.controller], [], [], timeout)
        if not ready:
            return False
        try:
            data = os.read(self.controller, 4096)
        except OSError:  # the game has gone and closed its side
            return False
        self.screen += data
        return bool(data)

    def type(self, keys):
        os.write(self.controller, keys)

    def finish(self):
        """Waits for the game to exit without any more typing."""
        status = self.game.wait(timeout=PATIENCE)
        errors = self.game.stderr.read()
        self.game.stderr.close()
        os.close(self.controller)
        return status, errors

    def kill(self):
        if self.game.poll() is None:
            self.game.kill()
            self.game.wait()


class TerminalGame(unittest.TestCase):
    def setUp(self):
        self.terminal = Terminal()
        self.addCleanup(self.terminal.kill)

    def test_each_question_is_on_screen_before_the_game_waits(self):
        answers = [b"1", b"1"] + [b"1", b"0"] * 5
        for question, answer in zip(QUESTION_ENDS, answers):
            self.terminal.wait_for(question)
            self.terminal.type(answer + b"\n")
        score = self.terminal.wait_for(FINAL_SCORE)
        self.assertEqual(score.group(1), b"0")
        self.assertEqual(self.terminal.finish(), (0, b""))

    def test_answers_typed_ahead_on_one_line_finish_the_game(self):
        self.terminal.wait_for(QUESTION_ENDS[0])
        self.terminal.type(b"1 1 1 1 1 1 1 1 1 1 1 1\n")
        # The input stays open: the game must not wait for more of it.
        score = self.terminal.wait_for(FINAL_SCORE)
        self.assertEqual(score.group(1), b"10")
        self.assertEqual(self.terminal.finish(), (0, b""))

    def test_words_that_are_not_answers_are_passed_over(self):
        asked = self.terminal.wait_for(QUESTION_ENDS[0]).end()
        self.terminal.type(b"yes\n")
        self.terminal.type(b"1\n")
        self.terminal.wait_for(QUESTION_ENDS[1])
        # Only the console's echo of what was typed comes before the answer.
        self.assertTrue(
            self.terminal.screen[asked:].startswith(b"yes\r\n1\r\n\r\nYou wake up")
        )
        self.terminal.type(b"0\n")
        self.terminal.wait_for(rb"You go back to sleep\.")
        self.assertEqual(self.terminal.finish(), (0, b""))


if __name__ == "__main__":
    unittest.main()
