#!/usr/bin/env python3
"""Measures wibblesnort against a floor program that only replays its output.

Builds both in one Release build folder with the same compiler and flags,
then compares instructions (callgrind, repeatable on a busy machine), peak
memory (maximum resident set size) and wall time over many runs, and prints
the ratios of the game to the floor.

    python3 bench/run.py [--runs N] [--build-dir DIR]
"""

import argparse
import pathlib
import re
import shutil
import statistics
import subprocess
import sys
import time

ROOT = pathlib.Path(__file__).resolve().parent.parent
ANSWERS = (ROOT / "bench" / "answers.txt").read_bytes()
TARGET = 1.10


def run(command, **options):
    return subprocess.run(command, check=True, **options)


def build(build_dir):
    run(["cmake", "--preset", "bench", "-B", str(build_dir)], cwd=ROOT,
        stdout=subprocess.DEVNULL)
    run(["cmake", "--build", str(build_dir), "--target", "wibblesnort",
         "wibblesnort_floor"], stdout=subprocess.DEVNULL)
    game = build_dir / "wibblesnort"
    floor = build_dir / "bench" / "wibblesnort_floor"
    literal = (build_dir / "bench" / "transcript.inc").read_text(encoding="ascii")
    if play(floor).decode("ascii") != literal[len('R"floor('):-len(')floor"\n')]:
        sys.exit("the floor does not print the game's transcript")
    return game, floor


def play(program):
    return run([str(program)], input=ANSWERS, capture_output=True).stdout


def instructions(program):
    result = run(["valgrind", "--tool=callgrind", "--callgrind-out-file=/dev/null",
                  str(program)], input=ANSWERS, capture_output=True)
    return int(re.search(rb"Collected : (\d+)", result.stderr).group(1))


def peak_memory_kib(program):
    # GNU time, the program on the PATH; the shell's own cannot say it.
    result = run([shutil.which("time") or "time", "-f", "%M", str(program)],
                 input=ANSWERS, capture_output=True)
    return int(result.stderr.split()[-1])


def wall_seconds(program):
    start = time.perf_counter()
    run([str(program)], input=ANSWERS, stdout=subprocess.DEVNULL)
    return time.perf_counter() - start


def measure(programs, how, runs):
    """Takes the median of `runs` readings for each program, interleaved."""
    readings = {program: [] for program in programs}
    for _ in range(runs):
        for program in programs:
            readings[program].append(how(program))
    return [statistics.median(readings[program]) for program in programs]


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--runs", type=int, default=300,
                        help="runs of each program for the wall time")
    parser.add_argument("--build-dir", type=pathlib.Path,
                        default=ROOT / "build-bench")
    options = parser.parse_args()

    game, floor = build(options.build_dir.resolve())
    rows = [
        ("instructions", measure([game, floor], instructions, 3), "{:,.0f}", True),
        ("peak memory (KiB)", measure([game, floor], peak_memory_kib, 21), "{:,.0f}", True),
        ("wall time (ms)", [1000 * s for s in measure([game, floor], wall_seconds, options.runs)],
         "{:.3f}", False),
    ]
    print(f"{'':20} {'game':>14} {'floor':>14} {'ratio':>7}")
    over = []
    for name, (of_game, of_floor), form, targeted in rows:
        ratio = of_game / of_floor
        print(f"{name:20} {form.format(of_game):>14} {form.format(of_floor):>14} {ratio:7.3f}")
        if targeted and ratio > TARGET:
            over.append(name)
    print(f"target: instructions and peak memory within {TARGET:.2f}x of the floor: "
          + ("met" if not over else "missed for " + ", ".join(over)))


if __name__ == "__main__":
    main()
