#!/usr/bin/env python3
"""Kills the simulation at random moments and checks that its slot always resumes at the last year it printed or
the one after it, never anything else.

    tests/sim/kill_and_resume.py build/bin/qelmara-sim [--kills 200] [--seed 1] [--years 40]
"""
import argparse
import random
import re
import subprocess
import sys
import tempfile
import time

YEAR = re.compile(rb"^year=(\d+) ", re.M)


def last_year(output):
    years = YEAR.findall(output)
    return int(years[-1]) if years else None


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("sim")
    parser.add_argument("--kills", type=int, default=200)
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--years", type=int, default=40)
    args = parser.parse_args()
    draw = random.Random(args.seed)
    failures = checked = 0
    for kill in range(args.kills):
        with tempfile.TemporaryDirectory() as folder:
            run = subprocess.Popen([args.sim, "--seed", str(args.seed), "--years", str(args.years), "--data-dir", folder],
                                   stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
            time.sleep(draw.uniform(0.3, 2.5))
            run.kill()
            printed = last_year(run.communicate()[0])
            if printed is None:
                continue  # killed before the first year ended; there may be no slot yet
            # One or two years, so that even a finished slot plays and shows where it stood. The first year is 1.
            resumed = subprocess.run([args.sim, "--years", str(printed + 1), "--data-dir", folder, "--resume"],
                                     capture_output=True, timeout=600)
            checked += 1
            first = YEAR.search(resumed.stdout)
            loaded = int(first.group(1)) - 1 if first else None
            ok = resumed.returncode in (0, 3) and loaded in (printed, printed + 1)
            if not ok:
                failures += 1
                print(f"kill {kill}: printed year {printed}, resumed from {loaded}, status {resumed.returncode}\n"
                      f"{resumed.stderr.decode(errors='replace')[-2000:]}")
    print(f"{args.kills} kills, {checked} resumed, {failures} failures")
    return 1 if failures or not checked else 0


if __name__ == "__main__":
    sys.exit(main())
