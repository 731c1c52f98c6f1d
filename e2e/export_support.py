"""Test only: the built program's export and results, for the tests of the
results page and the spreadsheet file (export_page_test.py,
export_csv_test.py).

Each script takes PROGRAM TESTDATA OUTPUT as its first three arguments (the
built program, e2e/testdata/export, a folder for what a person may look at
afterwards) and passes the rest to unittest.
"""

import os
import re
import shutil
import subprocess
import sys
import tempfile
import unittest

# Exit status that CTest reads as a skipped test (SKIP_RETURN_CODE).
SKIPPED = 77

PROGRAM = None
TESTDATA = None
OUTPUT = None

# The block headings of `callaway results`.
LABELS = ("MENS MEMBER", "MENS GUEST", "LADIES MEMBER", "LADIES GUEST", "OTHER CODES")


def take_arguments():
    """Sets PROGRAM, TESTDATA and OUTPUT from sys.argv and leaves unittest the rest."""
    global PROGRAM, TESTDATA, OUTPUT
    if len(sys.argv) < 4:
        sys.exit(f"usage: {sys.argv[0]} PROGRAM TESTDATA OUTPUT [unittest arguments]")
    PROGRAM, TESTDATA, OUTPUT = (os.path.abspath(a) for a in sys.argv[1:4])
    os.makedirs(OUTPUT, exist_ok=True)
    del sys.argv[1:4]


def main():
    """Runs the tests of the calling script named on the command line: exit
    status 0 when they pass, 1 when one fails, SKIPPED when all were skipped."""
    take_arguments()
    result = unittest.main(module="__main__", exit=False).result
    if not result.wasSuccessful():
        sys.exit(1)
    sys.exit(SKIPPED if result.skipped and result.testsRun == len(result.skipped) else 0)


def run(arguments, directory, launcher=()):
    """Runs the program with `arguments` in `directory`, started through the
    `launcher` command if one is given; its CompletedProcess (bytes)."""
    return subprocess.run(list(launcher) + [PROGRAM] + arguments, cwd=directory,
                          capture_output=True, timeout=60)


class WorkDirectory:
    """A new directory holding copies of the fixture files, removed at the end."""

    def __enter__(self):
        self.path = tempfile.mkdtemp(prefix="callaway-export-")
        for name in os.listdir(TESTDATA):
            shutil.copy2(os.path.join(TESTDATA, name), self.path)
        return self.path

    def __exit__(self, *exception):
        shutil.rmtree(self.path, ignore_errors=True)


def results_blocks(fixture, directory, tie_break="countback"):
    """The lines of `callaway results FIXTURE` per block label, in order: each a
    dict of place, number, name (the first 19 characters), gross, handicap, net
    and note. Blocks with NO CARDS are left out. Invalid UTF-8 in a name is
    read as U+FFFD, one for each byte, as the page shows it."""
    done = run(["results", fixture, "--tie-break", tie_break], directory)
    if done.returncode != 0:
        raise AssertionError(f"results failed: {done.stderr!r}")
    blocks = {}
    current = None
    row = re.compile(r"^(\S+) +(\S+)  (.{19})(.*)$")
    for line in done.stdout.decode("utf-8", errors="replace").split("\n"):
        if line in LABELS:
            current = blocks.setdefault(line, [])
            continue
        if current is None or not line or line.startswith("PLACE ") or line == "NO CARDS":
            continue
        match = row.match(line)
        if not match:
            raise AssertionError(f"not a standings line: {line!r}")
        rest = match.group(4).split()
        current.append({
            "place": match.group(1),
            "number": match.group(2),
            "name": match.group(3).rstrip(),
            "gross": rest[0],
            "handicap": rest[1],
            "net": rest[2],
            "note": " ".join(rest[3:]),
        })
    return {label: lines for label, lines in blocks.items() if lines}
