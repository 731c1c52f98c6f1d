"""What the benchmark scripts share: a generated tournament file, one timed
run of a built program, the minimum and median of a list of times, the
machine's load."""

import os
import statistics
import subprocess
import sys
import time


HERE = os.path.dirname(os.path.abspath(__file__))


def write_tournament_file(path, players, *options):
    """Writes bench/tournament_file.py's file of `players` cards (with its
    `options`, such as "--typos") at `path`."""
    with open(path, "wb") as out:
        subprocess.run([sys.executable, os.path.join(HERE, "tournament_file.py"), str(players)]
                       + list(options), stdout=out, check=True)


def timed(command, directory, statuses=(0,)):
    """Wall and CPU seconds (user+sys, the kernel's figures) of one run of
    `command` in `directory`, its output thrown away. Ends the script when
    the exit status is not one of `statuses`."""
    start = time.perf_counter()
    child = subprocess.Popen(command, cwd=directory, stdout=subprocess.DEVNULL)
    _, status, usage = os.wait4(child.pid, 0)
    wall = time.perf_counter() - start
    code = os.waitstatus_to_exitcode(status)
    if code not in statuses:
        sys.exit(f"{os.path.basename(sys.argv[0])}: {' '.join(command)} ended with status {code}")
    return wall, usage.ru_utime + usage.ru_stime


def spread(values, unit="s", digits=3):
    """"min X median Y s" of the values."""
    return f"min {min(values):.{digits}f} median {statistics.median(values):.{digits}f} {unit}"


def load():
    """The load average of the last minute."""
    with open("/proc/loadavg") as f:
        return f.read().split()[0]
