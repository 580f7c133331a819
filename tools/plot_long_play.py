#!/usr/bin/python3
"""Draws the people of long-play runs from the year lines of qelmara-sim.

    tools/plot_long_play.py OUT.png RUN.txt [RUN.txt ...]

Each RUN.txt holds the standard output of one `qelmara-sim --seed N --years N` run; the seed is read from a name such
as `seed3.txt`, or else the file's name is shown. One panel a run shows the world's living, its dead, the living of
the largest rival clan and the living of the player's clan, year by year. Needs Debian's python3-matplotlib.
"""

import pathlib
import re
import sys

import matplotlib

matplotlib.use("Agg")
import matplotlib.pyplot as plt  # noqa: E402

COLUMNS = {
    "living": ("世间在世", "#466F98"),
    "dead": ("已故", "#9a9a9a"),
    "largest_rival": ("最大世家在世", "#AE4A4A"),
    "members": ("本家族人", "#32845B"),
}
FIELD = re.compile(r"(\w+)=(\S+)")


def read_years(path):
    years = []
    for line in pathlib.Path(path).read_text(encoding="utf-8").splitlines():
        if not line.startswith("year="):
            continue
        fields = dict(FIELD.findall(line))
        try:
            years.append({key: int(fields[key]) for key in ("year", *COLUMNS)})
        except (KeyError, ValueError):
            continue
    return years


def title_of(path):
    match = re.search(r"seed[_-]?(\d+)", pathlib.Path(path).stem)
    return f"种子 {match.group(1)}" if match else pathlib.Path(path).stem


def main(argv):
    if len(argv) < 3:
        sys.stderr.write(__doc__)
        return 2
    out, runs = argv[1], argv[2:]
    plt.rcParams["font.family"] = ["LXGW WenKai", "sans-serif"]
    figure, axes = plt.subplots(len(runs), 1, figsize=(9, 3.2 * len(runs)), squeeze=False, sharex=True)
    for axis, run in zip(axes[:, 0], runs):
        years = read_years(run)
        if not years:
            sys.stderr.write(f"{run}: no year lines\n")
            return 1
        xs = [row["year"] for row in years]
        for key, (label, colour) in COLUMNS.items():
            axis.plot(xs, [row[key] for row in years], label=label, color=colour, linewidth=1.4)
        axis.set_yscale("symlog", linthresh=10)
        axis.set_title(title_of(run), loc="left")
        axis.set_ylabel("人数")
        axis.grid(True, which="major", alpha=0.3)
        axis.legend(loc="upper left", fontsize=9, ncol=4)
    axes[-1, 0].set_xlabel("年")
    figure.tight_layout()
    figure.savefig(out, dpi=110)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
