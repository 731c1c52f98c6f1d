#!/usr/bin/env python3
"""Plays a whole tournament day through the built program in piped mode and,
in the same run and on the same file system, its I/O floor: callaway_io_floor
(built beside the program) writing the same bytes the same way with nothing
computed, each save as long as it was at its moment of the day.

For each number of players it runs the day and the floor REPEATS times, one
after the other, each in a fresh directory (the day's saves but the last
removed before the floor runs), and prints the minimum and the
median of the wall time, the CPU time (user+sys) and the user time of both,
the ratios of the medians, and the day's peak memory. In the first run it
checks that the floor wrote every save the day wrote, byte for byte; and it
counts the system calls of one more run of each with `strace -c -f`,
side by side, with the bytes both wrote (strace not installed: left out).

Every timed run starts SETTLE seconds after the one before it ended and its
files were removed. A virtual machine that hands its free memory back to
its host (free page reporting, as on the machine the README's figures come
from) gives memory freed a moment ago at the cost of a page and memory freed
long ago at the cost of a fault in the host too: without the pause the floor,
which runs right after the day's backups were removed, took the pages the
day had just freed, and wrote the 5 GB of a 40,000-player day in 2.3 s where
the same floor 15 s later took 4.9 to 5.8 s. With it every run finds the
same memory. The user time is the kernel's: the exact CPU time (user+sys)
split between the two by what its clock ticks found (250 a second on that
machine), so a run's user time is a sample; more runs steady its median.

Usage: day_benchmark.py [--repeats N] [--settle SECONDS] [--directory DIR]
                        [--no-strace] [PROGRAM] [PLAYERS ...]
PROGRAM defaults to build/callaway, PLAYERS to 250 2000 10000 20000, DIR (where
the days are played: /dev/shm for a memory file system) to the system's
temporary directory.
"""

import argparse
import hashlib
import os
import re
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import day_script  # noqa: E402
from bench_runs import load, spread  # noqa: E402


class Run:
    """One run's wall, user and system seconds and peak memory in KB."""

    def __init__(self, wall, user, system, peak):
        self.wall, self.user, self.system, self.peak = wall, user, system, peak

    @property
    def cpu(self):
        return self.user + self.system


def timed(command, directory, stdin_path, stdout_path):
    """Runs `command` in `directory` with its standard input and output on
    the files, and returns its Run. The peak memory is what /usr/bin/time
    saw of the command; the times come from the kernel with microseconds,
    for /usr/bin/time and the command together (time's own part is about
    2 ms, the same for the day and the floor)."""
    memory = os.path.join(directory, ".peak")
    full = ["/usr/bin/time", "-f", "%M", "-o", memory] + command
    with open(stdin_path, "rb") as stdin, open(stdout_path, "wb") as stdout:
        start = time.perf_counter()
        child = subprocess.Popen(full, cwd=directory, stdin=stdin, stdout=stdout)
        _, status, usage = os.wait4(child.pid, 0)
        wall = time.perf_counter() - start
    child.returncode = os.waitstatus_to_exitcode(status)
    if child.returncode != 0:
        sys.exit(f"day_benchmark: {' '.join(command)} ended with status "
                 f"{child.returncode} in {directory}")
    with open(memory) as f:
        peak = int(f.read().split()[-1])
    os.unlink(memory)
    return Run(wall, usage.ru_utime, usage.ru_stime, peak)


def write_saves_list(day, players):
    """saves.txt for the floor: each save of the day with the bytes its
    records took at that moment, from the start of the day's last save."""
    with open(os.path.join(day, "DAY"), "rb") as f:
        last = f.read()
    # The first record shares the header's line; record k ends line k.
    line_ends = [m.end() for m in re.finditer(b"\r\n", last)]
    with open(os.path.join(day, "saves.txt"), "w") as out:
        for name, cards in day_script.saves(players):
            out.write(f"{name} {line_ends[cards - 1]}\n")


def play_day(program, players, work, input_path, settle):
    day = os.path.join(work, "day")
    os.mkdir(day)
    time.sleep(settle)
    run = timed([program], day, input_path, os.path.join(day, "screen.txt"))
    write_saves_list(day, players)
    return day, run


def play_floor(floor, day, work, settle):
    directory = os.path.join(work, "floor")
    os.mkdir(directory)
    time.sleep(settle)
    run = timed([floor, day], directory, os.devnull, os.path.join(directory, "screen.txt"))
    return directory, run


def digests(directory, players):
    """The SHA-256 of each save of the day in `directory`, by name."""
    found = {}
    for name, _ in day_script.saves(players):
        with open(os.path.join(directory, name), "rb") as f:
            found[name] = hashlib.sha256(f.read()).hexdigest()
    return found


def drop_backups(day, players):
    """Removes the day's saves but the last, which the floor reads: the
    floor then writes to a file system no fuller than the day found it."""
    for name, _ in day_script.saves(players)[:-1]:
        os.unlink(os.path.join(day, name))


WRITES = ("write", "writev", "pwrite64", "pwritev", "pwritev2")


def traced(command, directory, stdin_path, stdout_path, trace_path):
    """Runs `command` under strace -f -C, and returns the counts of its
    system calls and the bytes its writes took."""
    full = ["strace", "-f", "-C", "-qq", "-o", trace_path] + command
    with open(stdin_path, "rb") as stdin, open(stdout_path, "wb") as stdout:
        subprocess.run(full, cwd=directory, stdin=stdin, stdout=stdout, check=True)
    counts, written = {}, 0
    call = re.compile(r"^(?:\d+ +)?(\w+)\(.*\) += (\d+)")
    row = re.compile(r"^\s*[\d.]+\s+[\d.]+\s+\d+\s+(\d+)\s+(?:\d+\s+)?(\w+)\s*$")
    with open(trace_path, errors="replace") as trace:
        for line in trace:
            m = call.match(line)
            if m and m.group(1) in WRITES:
                written += int(m.group(2))
                continue
            m = row.match(line)
            if m and m.group(2) != "total":
                counts[m.group(2)] = int(m.group(1))
    return counts, written


def strace_counts(program, floor, players, parent, input_path):
    work = tempfile.mkdtemp(dir=parent)
    try:
        day = os.path.join(work, "day")
        os.mkdir(day)
        day_counts, day_bytes = traced([program], day, input_path,
                                       os.path.join(day, "screen.txt"),
                                       os.path.join(work, "day.trace"))
        write_saves_list(day, players)
        drop_backups(day, players)
        directory = os.path.join(work, "floor")
        os.mkdir(directory)
        floor_counts, floor_bytes = traced([floor, day], directory, os.devnull,
                                           os.path.join(directory, "screen.txt"),
                                           os.path.join(work, "floor.trace"))
    finally:
        shutil.rmtree(work)
    return day_counts, day_bytes, floor_counts, floor_bytes


def file_system(directory):
    found = subprocess.run(["stat", "-f", "-c", "%T", directory], capture_output=True, text=True)
    return found.stdout.strip() or "?"


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--repeats", type=int, default=5)
    parser.add_argument("--settle", type=float, default=15)
    parser.add_argument("--directory", default=tempfile.gettempdir())
    parser.add_argument("--no-strace", action="store_true")
    parser.add_argument("program", nargs="?", default=os.path.join(HERE, "..", "build", "callaway"))
    parser.add_argument("players", nargs="*", type=int)
    args = parser.parse_args()
    program = os.path.realpath(args.program)
    floor = os.path.join(os.path.dirname(program), "callaway_io_floor")
    if not os.access(floor, os.X_OK):
        sys.exit(f"day_benchmark: {floor} not built")
    sizes = args.players or [250, 2000, 10000, 20000]
    use_strace = not args.no_strace and shutil.which("strace") is not None
    print(f"{program}, {args.repeats} runs of each in {args.directory} "
          f"({file_system(args.directory)}), each {args.settle:g} s after the one before, "
          f"{os.cpu_count()} cores")
    earlier = None
    for players in sizes:
        parent = tempfile.mkdtemp(dir=args.directory)
        try:
            input_path = os.path.join(parent, "input.txt")
            with open(input_path, "w") as f:
                f.write("\n".join(day_script.keyboard_lines(players)) + "\n")
            load_before = load()
            days, floors = [], []
            for repeat in range(args.repeats):
                work = tempfile.mkdtemp(dir=parent)
                day, day_run = play_day(program, players, work, input_path, args.settle)
                expected = digests(day, players) if repeat == 0 else None
                drop_backups(day, players)
                directory, floor_run = play_floor(floor, day, work, args.settle)
                if expected is not None:
                    written = digests(directory, players)
                    differ = [name for name in expected if expected[name] != written[name]]
                    if differ:
                        sys.exit(f"day_benchmark: the floor's saves differ from the day's: "
                                 f"{', '.join(differ[:5])}")
                days.append(day_run)
                floors.append(floor_run)
                shutil.rmtree(work)
            load_after = load()
            counted = strace_counts(program, floor, players, parent, input_path) \
                if use_strace else None
        finally:
            shutil.rmtree(parent)

        def median(runs, what):
            return statistics.median(getattr(r, what) for r in runs)

        print(f"{players} players (load average {load_before} before, {load_after} after):")
        for label, runs in (("day  ", days), ("floor", floors)):
            print(f"  {label} wall {spread([r.wall for r in runs])}; "
                  f"user+sys {spread([r.cpu for r in runs])}; "
                  f"user {spread([r.user for r in runs])}")
        print(f"  day/floor, medians: wall {median(days, 'wall') / median(floors, 'wall'):.2f}, "
              f"user+sys {median(days, 'cpu') / max(median(floors, 'cpu'), 1e-6):.2f}; "
              f"day's peak memory {spread([r.peak / 1024 for r in days], 'MB', 1)}")
        if earlier is not None:
            grown = median(days, "user") / max(earlier[1], 1e-6)
            print(f"  day's user time {grown:.2f} times that of {earlier[0]} players")
        earlier = (players, median(days, "user"))
        if counted:
            day_counts, day_bytes, floor_counts, floor_bytes = counted
            calls = sorted(set(day_counts) | set(floor_counts),
                           key=lambda c: (-day_counts.get(c, 0), -floor_counts.get(c, 0), c))
            print(f"  {'system calls (strace -c -f)':<28}{'day':>14}{'floor':>14}")
            for c in calls:
                print(f"    {c:<24}{day_counts.get(c, 0):>14}{floor_counts.get(c, 0):>14}")
            print(f"    {'all':<24}{sum(day_counts.values()):>14}{sum(floor_counts.values()):>14}")
            print(f"    {'bytes written':<24}{day_bytes:>14}{floor_bytes:>14}")
        sys.stdout.flush()


if __name__ == "__main__":
    main()
