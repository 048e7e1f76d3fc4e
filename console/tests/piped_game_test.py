#!/usr/bin/env python3
"""Plays the real wibblesnort binary through pipes, as a script would."""

import ast
import os
import pathlib
import re
import resource
import select
import signal
import subprocess
import sys
import tempfile
import time
import unittest

# The command that runs the game: the program, after the emulator that runs
# it here if it is built for another machine (wine, qemu-user).
COMMAND = sys.argv[1:] or ["./wibblesnort"]
del sys.argv[1:]
GAME = COMMAND[-1]
SOURCES = pathlib.Path(__file__).resolve().parents[2]
DECKS = SOURCES / "decks"
FIXTURES = SOURCES / "fixtures"

# How long the game may take to show a question or to exit.
PATIENCE = 10.0

# The Windows edition writes text mode's CR LF.
WINDOWS = GAME.endswith(".exe")



def fixture(name):
    """What the game prints at one fixed point, exactly as a player sees it."""
    return (FIXTURES / f"{name}.txt").read_text(encoding="ascii")


TITLE_SCREEN = fixture("title_screen")
WAKE_UP = fixture("wake_up")
FINAL_SCORE = fixture("final_score")

TURN = re.compile(
    r"\n([^\n]+(?:\n[^\n]+)?)\n\nDo you ([^\n]+),\nor do you ([^\n]+)\?\n\nYou ([^\n]+)\."
)


def table(name):
    """The entries of a deck table, in the order they are appended."""
    lines = (DECKS / name).read_text(encoding="ascii").splitlines()
    return [ast.literal_eval(line.rstrip(",")) for line in lines if line]


def play(answers, *arguments):
    """Runs one game with the given input; returns its output."""
    result = subprocess.run(
        [*COMMAND, *arguments],
        input=answers if isinstance(answers, bytes) else answers.encode("ascii"),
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

    def test_no_at_the_start_and_empty_input_end_at_once(self):
        for answers in ["0\n", ""]:
            with self.subTest(answers=answers):
                result = play(answers)
                self.assert_clean_exit(result)
                self.assertEqual(
                    result.stdout.decode(),
                    TITLE_SCREEN + fixture("no_at_the_start") + FINAL_SCORE + "0\n",
                )

    def test_going_back_to_sleep(self):
        result = play("1\n0\n")
        self.assert_clean_exit(result)
        self.assertEqual(
            result.stdout.decode(),
            TITLE_SCREEN
            + WAKE_UP
            + fixture("back_to_sleep")
            + FINAL_SCORE
            + "0\n",
        )

    def test_a_byte_order_mark_is_skipped_only_at_the_start(self):
        # As Notepad saves a file of answers in UTF-8; a mark further on is
        # part of a word that is no answer.
        back_to_sleep = (
            TITLE_SCREEN + WAKE_UP + fixture("back_to_sleep") + FINAL_SCORE + "0\n"
        )
        cases = [
            (b"\xef\xbb\xbf1\r\n0\r\n", back_to_sleep),
            (b"\xef\xbb\xbf0\n", TITLE_SCREEN + fixture("no_at_the_start")
             + FINAL_SCORE + "0\n"),
            (b"1\n\xef\xbb\xbf1\n", back_to_sleep),
        ]
        for answers, transcript in cases:
            with self.subTest(answers=answers):
                result = play(answers)
                self.assert_clean_exit(result)
                self.assertEqual(result.stdout.decode(), transcript)

    def test_a_whole_game_with_arguments_ignored(self):
        result = play("1 1 1 1 1 1 1 1 1 1 1 1\n", "--help", "-v")
        self.assert_clean_exit(result)
        text = result.stdout.decode("ascii")
        opening = TITLE_SCREEN + WAKE_UP + fixture("leave_the_house")
        self.assertTrue(text.startswith(opening))
        closing = fixture("supreme_ruler") + FINAL_SCORE + "10\n"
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
        # Dealt from the tables, and shuffled: unshuffled decks deal from the
        # last entries appended.
        event_table, action_table = table("events.inc"), table("actions.inc")
        self.assertLessEqual(set(events), set(event_table))
        self.assertLessEqual(set(actions), set(action_table))
        self.assertNotEqual(events, event_table[::-1][:10])
        self.assertNotEqual(actions, action_table[::-1][:20])
        for _, _, second, chosen in turns:
            self.assertEqual(chosen, second)
        for line in text.split("\n"):
            self.assertLessEqual(len(line), 79, line)


class Conversation(unittest.TestCase):
    """Types each answer only once its question has arrived through the pipe."""

    def test_each_question_arrives_before_the_game_waits(self):
        game = subprocess.Popen(
            COMMAND, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
            stderr=subprocess.PIPE,
        )
        self.addCleanup(game.kill)
        self.output, self.read_up_to = b"", 0
        questions = [rb"Ready to start\?\n", rb"or do you leave the house\?\n"]
        questions += [rb"\nor do you [^\n]+\?\n"] * 10
        for question in questions:
            self.wait_for(game, re.compile(question))
            game.stdin.write(b"1\n")
            game.stdin.flush()
        game.stdin.close()
        self.assertEqual(game.wait(timeout=PATIENCE), 0)
        self.output += game.stdout.read()
        self.assertTrue(self.shown().endswith(b"\n\nFINAL SCORE: 10\n"))

    def shown(self):
        """What the game has printed so far, CR LF read as a line feed."""
        return self.output.replace(b"\r\n", b"\n") if WINDOWS else self.output

    def wait_for(self, game, question):
        """Reads output until it shows the question past the one before."""
        deadline = time.monotonic() + PATIENCE
        while True:
            found = question.search(self.shown(), self.read_up_to)
            if found:
                self.read_up_to = found.end()
                return
            remaining = deadline - time.monotonic()
            ready, _, _ = select.select([game.stdout], [], [], max(remaining, 0))
            if not ready:
                self.fail(f"the game waits before {question.pattern!r} has arrived")
            data = os.read(game.stdout.fileno(), 4096)
            if not data:
                self.fail(f"the game ended before {question.pattern!r}")
            self.output += data


class LongWord(unittest.TestCase):
    def test_a_word_of_any_length_is_read_in_the_same_memory(self):
        """A word is passed over byte by byte, never kept: a game that has
        read a word of 64 MiB peaks where a game without one does."""
        plain = peak_memory(b"")
        long_word = peak_memory(b"x" * (64 << 20) + b" ")
        # In KiB: the word alone would be 65,536 of them.
        self.assertLess(long_word - plain, 4096, (plain, long_word))


def peak_memory(before_the_answers):
    """Plays a game of twelve 1s that follow the given input, and returns
    the game's peak resident memory (VmHWM, in KiB) while it waits for the
    last answer: the peak of the program itself, not of the process it was
    forked from, which the kernel would count in the child's rusage."""
    with tempfile.TemporaryFile() as stdout:
        game = subprocess.Popen(COMMAND, stdin=subprocess.PIPE, stdout=stdout,
                                stderr=subprocess.DEVNULL)
        chunk = 1 << 20
        for start in range(0, len(before_the_answers), chunk):
            game.stdin.write(before_the_answers[start:start + chunk])
        game.stdin.write(b"1 " * 11)
        game.stdin.flush()
        deadline = time.monotonic() + PATIENCE
        while True:
            stdout.seek(0)
            if len(re.findall(rb"\?\r?\n", stdout.read())) == 12:
                break
            if time.monotonic() > deadline:
                game.kill()
                raise AssertionError("the game never asked its last question")
            time.sleep(0.01)
        status = pathlib.Path(f"/proc/{game.pid}/status").read_text()
        peak = int(re.search(r"^VmHWM:\s+(\d+) kB$", status, re.M).group(1))
        game.stdin.write(b"1\n")
        game.stdin.close()
        game.wait(timeout=PATIENCE)
        stdout.seek(0)
        shown = stdout.read().replace(b"\r\n", b"\n")
    if not shown.endswith(FINAL_SCORE.encode() + b"10\n"):
        raise AssertionError("the game did not reach its final score of 10")
    return peak


class LostOutput(unittest.TestCase):
    """Output that cannot be written ends the game with a message and status 1.

    Standard input stays open, so a game that went on waiting for answers
    would time out instead of passing.
    """

    def run_without_output(self, stdout, before_start):
        game = subprocess.Popen(
            COMMAND, stdin=subprocess.PIPE, stdout=stdout,
            stderr=subprocess.PIPE, preexec_fn=before_start,
        )
        self.addCleanup(game.kill)
        try:
            game.stdin.write(b"1 1 1\n")
            game.stdin.flush()
        except BrokenPipeError:
            pass  # the game stopped before it read a word, as it may
        try:
            status = game.wait(timeout=PATIENCE)
        except subprocess.TimeoutExpired:
            self.fail("the game went on waiting for answers nobody will see")
        errors = game.stderr.read()
        game.stderr.close()
        try:
            game.stdin.close()
        except BrokenPipeError:
            pass
        return status, errors

    def test_a_failed_write_is_reported(self):
        def ignore_sigpipe():
            signal.signal(signal.SIGPIPE, signal.SIG_IGN)

        def close_stdout():
            os.close(1)

        def gone_reader():
            read_end, write_end = os.pipe()
            os.close(read_end)
            return write_end

        # The Windows C runtime reports a gone reader as an invalid argument.
        cases = [
            ("a full disk", lambda: open("/dev/full", "wb"), None,
             "No space left on device"),
            ("a closed descriptor", lambda: None, close_stdout,
             "Bad file descriptor"),
            ("a reader that has gone", gone_reader, ignore_sigpipe,
             "Invalid argument" if WINDOWS else "Broken pipe"),
        ]
        for name, make_stdout, before_start, cause in cases:
            with self.subTest(name):
                stdout = make_stdout()
                status, errors = self.run_without_output(stdout, before_start)
                if isinstance(stdout, int):
                    os.close(stdout)
                elif stdout is not None:
                    stdout.close()
                self.assertEqual(status, 1)
                self.assertEqual(
                    errors.decode(),
                    f"wibblesnort: cannot write to standard output: {cause}"
                    + ("\r\n" if WINDOWS else "\n"),
                )

    @unittest.skipIf(WINDOWS, "the file-size limit is a POSIX one")
    def test_losing_what_follows_the_last_question_is_reported(self):
        """The echo, the ending and the final score are written after the
        last answer is read, at the very end: a file that may grow only one
        byte past the last question loses them, and the game must say so."""
        answers = b"1 " * 12
        # Retried if the clock ticks between the two games, which then deal
        # differently.
        for _ in range(5):
            whole = play(answers).stdout
            last_question = whole.rindex(b"?\n") + len(b"?\n")
            result, written = self.play_into_a_file_of_at_most(
                last_question + 1, answers)
            if written[:last_question] == whole[:last_question]:
                break
        self.assertEqual(
            (result.returncode, result.stderr.decode()),
            (1, "wibblesnort: cannot write to standard output: File too large\n"))
        self.assertEqual(written, whole[:last_question + 1])

    @staticmethod
    def play_into_a_file_of_at_most(size, answers):
        def limit_the_file():
            signal.signal(signal.SIGXFSZ, signal.SIG_IGN)
            resource.setrlimit(resource.RLIMIT_FSIZE,
                               (size, resource.RLIM_INFINITY))

        with tempfile.TemporaryFile() as stdout:
            result = subprocess.run(
                COMMAND, input=answers, stdout=stdout, stderr=subprocess.PIPE,
                preexec_fn=limit_the_file, timeout=PATIENCE, check=False)
            stdout.seek(0)
            return result, stdout.read()

    @unittest.skipIf(WINDOWS, "Windows has no SIGPIPE")
    def test_a_reader_that_has_gone_ends_the_game_by_sigpipe(self):
        read_end, write_end = os.pipe()
        os.close(read_end)
        status, errors = self.run_without_output(
            write_end, lambda: signal.signal(signal.SIGPIPE, signal.SIG_DFL))
        os.close(write_end)
        self.assertEqual(status, -signal.SIGPIPE)
        self.assertEqual(errors, b"")


if __name__ == "__main__":
    unittest.main()
