"""What the benchmark scripts share: one timed run of a built program, the
minimum and median of a list of times, the machine's load."""

import os
import statistics
import subprocess
import sys
import time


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
