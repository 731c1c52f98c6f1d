#!/usr/bin/env python3
"""Times `callaway prizes` on a generated tournament file with terms of 20
prizes against `callaway results` on the same file: the two take turns,
REPEATS times, and the minimum and median of their wall and CPU times
(user+sys, the kernel's figures) are printed with the median wall time of
prizes as a multiple of that of results. The prizes' bound is twice the
time of results: the exit status is 1 when the median goes past it.

The file is bench/tournament_file.py's (PLAYERS cards, 13 MB for 100,000).
The terms (PRIZES.toml beside it) rank every way the allocation can: by
net and gross, each class, pairs of classes and the whole field, ties on
countback, on the lower handicap and shared, one prize per player, with
side prizes and the twos paid.

Usage: prizes_benchmark.py [--repeats N] [--directory DIR] [PROGRAM]
                           [PLAYERS]
PROGRAM defaults to build/callaway, PLAYERS to 100000, DIR (where the files
are) to the system's temporary directory.
"""

import argparse
import os
import shutil
import statistics
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from bench_runs import load, spread, timed, write_tournament_file  # noqa: E402

# The bound: prizes at most this many times the time of results.
BOUND = 2.0


def terms():
    """The 20 prizes, two side prizes and the twos."""
    prizes = [("BEST NET OF THE DAY", "net", '"all"', 1, "countback"),
              ("BEST GROSS OF THE DAY", "gross", '"all"', 1, "handicap")]
    for code, label in ((1, "MENS MEMBER"), (2, "MENS GUEST"), (3, "LADIES MEMBER"),
                        (4, "LADIES GUEST")):
        prizes.append((label + " NET", "net", f"[{code}]", 3, "countback"))
        prizes.append((label + " GROSS", "gross", f"[{code}]", 2, "handicap"))
        prizes.append((label + " SWEEP", "net", f"[{code}]", 1, "shared"))
    for pair in ((1, 2), (3, 4), (1, 3), (2, 4)):
        prizes.append((f"CLASSES {pair[0]} AND {pair[1]}", "net", f"[{pair[0]}, {pair[1]}]", 2,
                       "countback"))
    prizes.append(("FIELD NET", "net", '"all"', 10, "shared"))
    prizes.append(("FIELD GROSS", "gross", '"all"', 5, "countback"))
    assert len(prizes) == 20
    text = "one_prize_per_player = true\n"
    for name, rank, classes, places, ties in prizes:
        text += (f'\n[[prize]]\nname = "{name}"\nrank = "{rank}"\nclasses = {classes}\n'
                 f'places = {places}\nties = "{ties}"\n')
    for name, player in (("NEAREST THE PIN", 7), ("LONGEST DRIVE", 70000)):
        text += f'\n[[side_prize]]\nname = "{name}"\nplayer = {player}\n'
    return text + "\n[twos]\npaid = true\npool = 500.00\n"


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--repeats", type=int, default=9)
    parser.add_argument("--directory", default=tempfile.gettempdir())
    parser.add_argument("program", nargs="?", default=os.path.join(HERE, "..", "build", "callaway"))
    parser.add_argument("players", nargs="?", type=int, default=100000)
    args = parser.parse_args()
    program = os.path.realpath(args.program)
    work = tempfile.mkdtemp(dir=args.directory)
    try:
        write_tournament_file(os.path.join(work, "DAY"), args.players)
        with open(os.path.join(work, "PRIZES.toml"), "w") as out:
            out.write(terms())
        print(f"{program}, a file of {args.players} cards "
              f"({os.path.getsize(os.path.join(work, 'DAY')) // 1024} KB) in {args.directory}, "
              f"20 prizes, {args.repeats} runs of each, load average {load()} at the start")
        results, prizes = [], []
        for _ in range(args.repeats):
            results.append(timed([program, "results", "DAY"], work))
            prizes.append(timed([program, "prizes", "DAY"], work))
        share = (statistics.median(w for w, _ in prizes)
                 / statistics.median(w for w, _ in results))
        for label, runs in (("results", results), ("prizes", prizes)):
            print(f"  {label:<8} wall {spread([w for w, _ in runs])}, "
                  f"cpu {spread([c for _, c in runs])}")
        print(f"  prizes takes {share:.2f} times the wall time of results (bound {BOUND:.0f})")
        print(f"  load average {load()} at the end")
        return 0 if share <= BOUND else 1
    finally:
        shutil.rmtree(work)


if __name__ == "__main__":
    sys.exit(main())
