#!/usr/bin/env python3
"""Runs callaway_benchmarks (Google Benchmark) with repetitions and prints,
for each benchmark, the minimum and the median of the real time of its
repetitions, with the machine's load average before and after.

Usage: google_benchmarks.py [--repeats N] [--filter REGEX] [BENCHMARKS]
BENCHMARKS defaults to build/callaway_benchmarks, N to 5.
"""

import argparse
import json
import os
import statistics
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from bench_runs import load  # noqa: E402


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--repeats", type=int, default=5)
    parser.add_argument("--filter", default=".")
    parser.add_argument("benchmarks", nargs="?",
                        default=os.path.join(HERE, "..", "build", "callaway_benchmarks"))
    args = parser.parse_args()
    before = load()
    found = subprocess.run(
        [args.benchmarks, f"--benchmark_repetitions={args.repeats}",
         f"--benchmark_filter={args.filter}", "--benchmark_format=json"],
        capture_output=True, text=True)
    if found.returncode != 0:
        sys.exit(f"google_benchmarks: {args.benchmarks} ended with status {found.returncode}:\n"
                 f"{found.stderr}")
    runs = {}
    units = {}
    skipped = {}
    for b in json.loads(found.stdout)["benchmarks"]:
        if b.get("run_type") != "iteration":
            continue
        if b.get("error_occurred"):
            # A benchmark of a file named in the environment, none named.
            skipped[b["run_name"]] = b.get("error_message", "")
            continue
        runs.setdefault(b["run_name"], []).append(b["real_time"])
        units[b["run_name"]] = b["time_unit"]
    print(f"{os.path.realpath(args.benchmarks)}, {args.repeats} repetitions, "
          f"load average {before} before, {load()} after")
    for name, times in runs.items():
        print(f"  {name:<52} min {min(times):10.3f} median {statistics.median(times):10.3f} "
              f"{units[name]}")
    for name, message in skipped.items():
        print(f"  {name:<52} skipped: {message}")


if __name__ == "__main__":
    main()
