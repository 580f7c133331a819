#!/usr/bin/env python3
"""Kills the simulation at random moments inside its run, resumes its slot in a new process, and checks that the
resumed run is the same game as one never interrupted: it starts at the last year printed or the one after it, and
every year after prints the same line, digest included, but for the times.

    tests/sim/kill_and_resume.py build/bin/qelmara-sim [--kills 20] [--seed 1] [--window 20] [--years 40]

Each kill falls in one of the first `--window` years, at a random point of that year; the resumed run then plays at
least `--years` more.
"""
import argparse
import os
import random
import re
import subprocess
import sys
import tempfile
import time

YEAR = re.compile(rb"^year=(\d+) ", re.M)
TIMES = re.compile(rb" rules_ms=\S+ save_ms=\S+ plain_serialize_ms=\S+ plain_parse_ms=\S+")
# The player's clan died out: the run ends early, and so does the comparison.
CLAN_ENDED = 3


def lines_by_year(output):
    """Each year's line without its times."""
    found = {}
    for line in output.splitlines():
        year = YEAR.match(line)
        if year:
            found[int(year.group(1))] = TIMES.sub(b"", line)
    return found


def reference(sim, seed, last_year):
    """The uninterrupted run's lines, how long it takes to its first line, and how long a year takes after that."""
    with tempfile.TemporaryDirectory() as folder:
        start = time.monotonic()
        run = subprocess.Popen([sim, "--seed", str(seed), "--years", str(last_year), "--data-dir", folder],
                               stdout=subprocess.PIPE, stderr=subprocess.PIPE)
        first = run.stdout.readline()
        first_seconds = time.monotonic() - start
        rest, errors = run.communicate(timeout=3600)
        year_seconds = (time.monotonic() - start - first_seconds) / max(len(YEAR.findall(rest)), 1)
    if run.returncode not in (0, CLAN_ENDED):
        sys.exit(f"the uninterrupted run failed with status {run.returncode}:\n{errors.decode(errors='replace')[-2000:]}")
    return lines_by_year(first + rest), first_seconds, year_seconds


def kill_during(sim, seed, last_year, folder, year, seconds, draw):
    """Kills the run at a random point of `year` (the first is 1), `seconds` long. The last year whose end it printed,
    0 for none, or None when the run ended on its own first."""
    run = subprocess.Popen([sim, "--seed", str(seed), "--years", str(last_year), "--data-dir", folder],
                           stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
    # A year's line tells its end: the line of year 2 ends the first.
    printed = 0
    while printed < year:
        line = run.stdout.readline()
        if not line:
            run.wait()
            return None
        found = YEAR.match(line)
        if found:
            printed = int(found.group(1)) - 1
    time.sleep(draw.uniform(0, seconds))
    run.kill()
    rest = run.communicate()[0]
    if run.returncode != -9:
        return None
    ends = YEAR.findall(rest)
    return int(ends[-1]) - 1 if ends else printed


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("sim")
    parser.add_argument("--kills", type=int, default=20)
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--window", type=int, default=20)
    parser.add_argument("--years", type=int, default=40)
    args = parser.parse_args()
    draw = random.Random(args.seed)
    # The resumed run goes on to the end of the uninterrupted one, at least `--years` after the latest kill.
    last_year = args.window + 1 + args.years
    expected, first_seconds, year_seconds = reference(args.sim, args.seed, last_year)
    failures = resumed = late = early = compared = 0
    for kill in range(args.kills):
        year = draw.randint(1, args.window)
        with tempfile.TemporaryDirectory() as folder:
            seconds = first_seconds if year == 1 else year_seconds
            ended = kill_during(args.sim, args.seed, last_year, folder, year - 1, seconds, draw)
            if ended is None:
                late += 1
                continue
            if not os.path.exists(os.path.join(folder, "Saves", "SAVE_1.save")):
                early += 1  # killed before the new world's first save: there is nothing to resume
                continue
            run = subprocess.run([args.sim, "--years", str(last_year), "--data-dir", folder, "--resume"],
                                 capture_output=True, timeout=3600)
        resumed += 1
        got = lines_by_year(run.stdout)
        # The slot holds the state after the year that ended last, or after the next one when the kill fell after
        # its save and before its line.
        loaded = min(got) - 1 if got else None
        printed = ended + 1
        problems = []
        if run.returncode not in (0, CLAN_ENDED):
            problems.append(f"status {run.returncode}")
        if loaded not in (printed, printed + 1):
            problems.append(f"resumed from {loaded}")
        for turn, line in sorted(got.items()):
            compared += 1
            if expected.get(turn) != line:
                problems.append(f"year={turn} parted:\n  uninterrupted {expected.get(turn, b'-').decode()}\n"
                                f"  resumed       {line.decode()}")
                break
        if got and max(got) < max(expected):
            problems.append(f"stopped at {max(got)}, the uninterrupted run at {max(expected)}")
        if problems:
            failures += 1
            print(f"kill {kill} in year {year}: " + "; ".join(problems) + "\n" +
                  run.stderr.decode(errors="replace")[-2000:])
    print(f"seed {args.seed}: {args.kills} kills, {resumed} inside the run and resumed, {early} before the first save, "
          f"{late} after the run ended, {compared} resumed years compared, {failures} failures")
    return 1 if failures or not resumed else 0


if __name__ == "__main__":
    sys.exit(main())
