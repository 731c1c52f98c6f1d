#!/usr/bin/env python3
"""Times the built program's companion commands on a generated tournament
file beside a Python script that only reads the same file with the csv
module (csv_read.py), side by side: each command and the script take turns,
REPEATS times, and the minimum and median of their wall and CPU times
(user+sys, the kernel's figures) are printed with each command's median
wall time as a share of the script's.

The file is bench/tournament_file.py's (PLAYERS cards, 13 MB for 100,000);
compare takes a second typing of it with a typo in every hundredth card;
prizes awards by its terms when no PRIZES.toml is there; export writes its
files in the same directory.

Usage: companion_commands.py [--repeats N] [--directory DIR] [PROGRAM]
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

# The commands as they are typed in the day's directory, with the exit
# statuses that mean they did their work (check and compare say 1 when
# they found something).
COMMANDS = [
    ("results", ["results", "DAY"], (0,)),
    ("check", ["check", "DAY"], (0, 1)),
    ("compare", ["compare", "DAY", "DAYB"], (0, 1)),
    ("prizes", ["prizes", "DAY"], (0,)),
    ("export page", ["export", "DAY", "--html", "DAY.html"], (0,)),
    ("export csv", ["export", "DAY", "--csv", "DAY.csv"], (0,)),
]


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--repeats", type=int, default=5)
    parser.add_argument("--directory", default=tempfile.gettempdir())
    parser.add_argument("program", nargs="?", default=os.path.join(HERE, "..", "build", "callaway"))
    parser.add_argument("players", nargs="?", type=int, default=100000)
    args = parser.parse_args()
    program = os.path.realpath(args.program)
    work = tempfile.mkdtemp(dir=args.directory)
    try:
        write_tournament_file(os.path.join(work, "DAY"), args.players)
        write_tournament_file(os.path.join(work, "DAYB"), args.players, "--typos")
        script = [sys.executable, os.path.join(HERE, "csv_read.py"), "DAY"]
        print(f"{program}, a file of {args.players} cards "
              f"({os.path.getsize(os.path.join(work, 'DAY')) // 1024} KB) in {args.directory}, "
              f"{args.repeats} runs of each, load average {load()} at the start")
        for label, arguments, statuses in COMMANDS:
            command, reading = [], []
            for _ in range(args.repeats):
                command.append(timed([program] + arguments, work, statuses))
                reading.append(timed(script, work, (0,)))
            share = (statistics.median(w for w, _ in command)
                     / statistics.median(w for w, _ in reading))
            print(f"  {label:<12} wall {spread([w for w, _ in command])}, "
                  f"cpu {spread([c for _, c in command])}; "
                  f"csv read wall {spread([w for w, _ in reading])}, "
                  f"cpu {spread([c for _, c in reading])}; {share:.2f} of the read")
            sys.stdout.flush()
        print(f"  load average {load()} at the end")
    finally:
        shutil.rmtree(work)


if __name__ == "__main__":
    main()
