#!/usr/bin/env python3
"""Plays the real wibblesnort binary through pipes, as a script would."""

import os
import re
import subprocess
import sys
import unittest

GAME = sys.argv.pop(1) if len(sys.argv) > 1 else "./wibblesnort"

# The Windows edition runs under a runner (wine) and writes text mode's CR LF.
RUNNER = os.environ.get("WIBBLESNORT_RUNNER", "")
COMMAND = [RUNNER, GAME] if RUNNER else [GAME]
WINDOWS = GAME.endswith(".exe")

TITLE_SCREEN = (
    "\n"
    "                           Orrin Vexlander Presents:\n"
    "\n"
    "       0000000000000000000000000000000000000000000000000000000000000000\n"
    "       00                                                            00\n"
    "       00                    WIBBLESNORT QUANDARY                    00\n"
    "       00                                                            00\n"
    "       00  The text adventure of incomprehensible binary decisions!  00\n"
    "       00                                                            00\n"
    "       0000000000000000000000000000000000000000000000000000000000000000\n"
    "\n"
    "\n"
    "When you see a decision, proceed by typing 0 or 1.\n"
    "\n"
    "Ready to start?\n"
)

TURN = re.compile(
    r"\n([^\n]+(?:\n[^\n]+)?)\n\nDo you ([^\n]+),\nor do you ([^\n]+)\?\n\nYou ([^\n]+)\."
)


def play(answers, *arguments):
    """Runs one game with the given input; returns its output."""
    result = subprocess.run(
        [*COMMAND, *arguments],
        input=answers.encode("ascii"),
        capture_output=True,
        timeout=20,
        check=False,
    )
    if WINDOWS:
        lone = re.search(rb"(?<!\r)\n", result.stdout)
        if lone:
            raise AssertionError(f"a line feed without CR at byte {lone.start()}")
        result.stdout = result.stdout.replace(b"\r\n", b"\n")
    return result


class PipedGame(unittest.TestCase):
    def assert_clean_exit(self, result):
        self.assertEqual(result.returncode, 0)
        self.assertEqual(result.stderr, b"")

    def test_no_at_the_start_ends_at_once(self):
        result = play("0\n")
        self.assert_clean_exit(result)
        self.assertEqual(
            result.stdout.decode(),
            TITLE_SCREEN + "\nThat's a shame.\n\nFINAL SCORE: 0\n",
        )

    def test_empty_input_is_a_quiet_no(self):
        result = play("")
        self.assert_clean_exit(result)
        self.assertEqual(
            result.stdout.decode(),
            TITLE_SCREEN + "\nThat's a shame.\n\nFINAL SCORE: 0\n",
        )

    def test_going_back_to_sleep(self):
        result = play("1\n0\n")
        self.assert_clean_exit(result)
        self.assertEqual(
            result.stdout.decode(),
            TITLE_SCREEN
            + "\nYou wake up in your house, ready to begin your day.\n\n"
            + "Do you go back to sleep,\nor do you leave the house?\n"
            + "\nYou go back to sleep.\nBoy, what a boring life you lead."
            + "\n\nFINAL SCORE: 0\n",
        )

    def test_a_whole_game_with_arguments_ignored(self):
        result = play("1 1 1 1 1 1 1 1 1 1 1 1\n", "--help", "-v")
        self.assert_clean_exit(result)
        text = result.stdout.decode("ascii")
        opening = (
            TITLE_SCREEN
            + "\nYou wake up in your house, ready to begin your day.\n\n"
            + "Do you go back to sleep,\nor do you leave the house?\n"
            + "\nYou leave the house."
        )
        self.assertTrue(text.startswith(opening))
        closing = (
            "\nMiraculously, you triumph against the odds and become the"
            " supreme ruler of the\nuniverse!\n\nFINAL SCORE: 10\n"
        )
        self.assertTrue(text.endswith(closing))
        turns = TURN.findall(text[len(opening) : -len(closing)])
        self.assertEqual(len(turns), 10)
        self.assertEqual(
            "".join(
                f"\n{event}\n\nDo you {first},\nor do you {second}?\n\nYou {chosen}."
                for event, first, second, chosen in turns
            ),
            text[len(opening) : -len(closing)],
        )
        events = [event for event, _, _, _ in turns]
        actions = [action for _, first, second, _ in turns for action in (first, second)]
        self.assertEqual(len(set(events)), 10)
        self.assertEqual(len(set(actions)), 20)
        for _, _, second, chosen in turns:
            self.assertEqual(chosen, second)
        for line in text.split("\n"):
            self.assertLessEqual(len(line), 79, line)


if __name__ == "__main__":
    unittest.main()
