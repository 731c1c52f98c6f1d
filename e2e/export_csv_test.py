#!/usr/bin/env python3
"""The spreadsheet file that `callaway export --csv` writes, read back with
Python's csv module and compared field by field with the tournament file and
`callaway results`; and the atomic write of both outputs.

Usage: export_csv_test.py PROGRAM TESTDATA OUTPUT [unittest arguments]
"""

import csv
import io
import os
import shutil
import subprocess
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import export_support as support  # noqa: E402

HEADER = (["class code", "class", "place", "tie-break", "player number", "name", "gross",
           "handicap", "net", "front nine", "back nine"] +
          [f"hole {h}" for h in range(1, 19)])


def number(field):
    """A number field of the tournament file as a plain decimal: " 83 " -> "83"."""
    value = float(field)
    return str(int(value)) if value == int(value) else repr(value)


def tournament_cards(path):
    """The player records of a tournament file written by the program, by
    player number: the name (bytes, as a str through surrogateescape) and the
    number fields as plain decimals. Quoted texts are the writer's only quoting."""
    with open(path, "rb") as f:
        text = f.read().decode("utf-8", errors="surrogateescape")
    fields = []
    for line in text.split("\r\n"):
        while line:
            if line.startswith('"'):
                end = line.index('"', 1)
                fields.append(line[1:end])
                line = line[end + 1:].lstrip(",")
            else:
                field, _, line = line.partition(",")
                fields.append(field.strip())
    records = fields[22:]
    cards = {}
    while len(records) >= 26 and records[1] != "FINAL":
        record, records = records[:26], records[26:]
        cards[number(record[0])] = {
            "name": record[1], "class": number(record[2]),
            "holes": [number(v) for v in record[3:21]],
            "front": number(record[21]), "back": number(record[22]),
            "gross": number(record[23]), "handicap": number(record[24]),
            "net": number(record[25]),
        }
    return cards


def read_bytes(path):
    with open(path, "rb") as f:
        return f.read()


def read_csv(path):
    data = read_bytes(path)
    text = data.decode("utf-8", errors="surrogateescape")
    return data, list(csv.reader(io.StringIO(text, newline=""), strict=True))


class ExportCsvTest(unittest.TestCase):

    def test_every_field_reads_back(self):
        with support.WorkDirectory() as directory:
            for tie_break in ("countback", "none"):
                out = os.path.join(directory, f"DAY1-{tie_break}.csv")
                done = support.run(["export", "DAY1", "--csv", out, "--tie-break", tie_break],
                                   directory)
                self.assertEqual(0, done.returncode, done.stderr)
                self.assertEqual(b"", done.stdout + done.stderr)
                data, rows = read_csv(out)
                shutil.copy(out, support.OUTPUT)

                # RFC 4180: every row ends with CR LF, and the quoting is
                # the minimal one.
                self.assertTrue(data.endswith(b"\r\n"))
                self.assertEqual(data.count(b"\n"), data.count(b"\r\n"))
                self.assertIn(b',"LEE, ANN",', data)
                self.assertIn(b',"O\'NEIL ""BUD""",', data)
                self.assertIn(b",<script>alert(1)</script>,", data)
                self.assertIn(b",REN\xe9 FAURE,", data)  # the name's own bytes
                self.assertIn("JOS\u00c9 M\u00dcLLER".encode(), data)
                self.assertIn(b",'=1+2,", data)  # never a formula

                self.assertEqual(HEADER, rows[0])
                cards = tournament_cards(os.path.join(directory, "DAY1"))
                blocks = support.results_blocks("DAY1", directory, tie_break)
                expected = []
                for label, lines in blocks.items():
                    for line in lines:
                        card = cards[line["number"]]
                        name = card["name"]
                        if name[:1] in ("=", "+", "-", "@", "\t", "\r"):
                            name = "'" + name
                        expected.append(
                            [card["class"], label, line["place"], line["note"], line["number"],
                             name, card["gross"], card["handicap"], card["net"],
                             card["front"], card["back"]] + card["holes"])
                self.assertEqual(len(cards), len(rows) - 1)
                for want, got in zip(expected, rows[1:]):
                    self.assertEqual(want, got)
                self.assertEqual(len(expected), len(rows) - 1)
                self.assertIn("2.5", [row[0] for row in rows[1:]])
                self.assertIn("NR", [row[2] for row in rows[1:]])

    # A read-only file system is the write-protected stick; a directory the
    # user may not write is refused access. Only root can mount a file system
    # read-only here, so that test is skipped for a user. Root writes any
    # directory whatever its mode, so as root the program runs without the
    # capabilities that override permissions.
    def test_a_read_only_file_system_keeps_the_earlier_files(self):
        self.check_refused_export(self.make_read_only_mount, "Permission denied")

    def test_an_unwritable_directory_keeps_the_earlier_files(self):
        self.check_refused_export(self.make_unwritable_mode, "Path/File access error")

    def check_refused_export(self, make_fault, error):
        """Exports into a directory that `make_fault` made unwritable: each
        output is refused with `error`, status 2, and the files there stay."""
        with support.WorkDirectory() as directory:
            target = os.path.join(directory, "site")
            os.mkdir(target)
            earlier = {"DAY1.html": b"<p>the page of last week</p>\n",
                       "DAY1.csv": b"last,week\r\n"}
            undo, launcher = make_fault(target, earlier)
            try:
                tournament = read_bytes(os.path.join(directory, "DAY1"))
                for outputs in (["--html", "site/DAY1.html"], ["--csv", "site/DAY1.csv"],
                                ["--html", "site/DAY1.html", "--csv", "site/DAY1.csv"]):
                    done = support.run(["export", "DAY1"] + outputs, directory, launcher)
                    self.assertEqual(2, done.returncode, outputs)
                    self.assertEqual(b"", done.stdout)
                    self.assertEqual(f"{outputs[1]}: {error}\n".encode(), done.stderr)
                    self.assertEqual(sorted(earlier), sorted(os.listdir(target)))
                    for name, data in earlier.items():
                        self.assertEqual(data, read_bytes(os.path.join(target, name)), name)
                self.assertEqual(tournament, read_bytes(os.path.join(directory, "DAY1")))
            finally:
                undo()

    def write_files(self, target, files):
        for name, data in files.items():
            with open(os.path.join(target, name), "wb") as f:
                f.write(data)

    def make_read_only_mount(self, target, earlier):
        """Mounts a small tmpfs on `target` holding `earlier`, read-only; the
        undo and the program's launcher (none)."""
        if os.geteuid() != 0:
            self.skipTest("mounting a read-only file system needs root")
        subprocess.run(["mount", "-t", "tmpfs", "-o", "size=1m", "tmpfs", target],
                       capture_output=True)
        if not os.path.ismount(target):
            self.skipTest("root, and no tmpfs can be mounted here")
        try:
            self.write_files(target, earlier)
            subprocess.run(["mount", "-o", "remount,ro", target], check=True)
        except BaseException:
            subprocess.run(["umount", "-l", target], check=True)
            raise
        return (lambda: subprocess.run(["umount", "-l", target], check=True)), ()

    def make_unwritable_mode(self, target, earlier):
        """Writes `earlier` into `target` and takes away its write permission;
        the undo and the launcher that makes root heed that permission."""
        launcher = ()
        if os.geteuid() == 0:
            launcher = ("setpriv", "--bounding-set", "-dac_override,-dac_read_search")
            try:
                usable = subprocess.run(list(launcher) + ["true"],
                                        capture_output=True).returncode == 0
            except FileNotFoundError:
                usable = False
            if not usable:
                self.skipTest("root, and setpriv cannot drop the override of permissions")
        self.write_files(target, earlier)
        os.chmod(target, 0o555)
        return (lambda: os.chmod(target, 0o755)), launcher

    def test_the_tournament_file_is_only_read(self):
        with support.WorkDirectory() as directory:
            path = os.path.join(directory, "DAY1")
            os.utime(path, (1766600000, 1766600000))
            before = read_bytes(path)
            done = support.run(["export", "DAY1", "--html", "DAY1.html", "--csv", "DAY1.csv"],
                               directory)
            self.assertEqual(0, done.returncode, done.stderr)
            self.assertEqual(before, read_bytes(path))
            self.assertEqual(1766600000, int(os.stat(path).st_mtime))
            self.assertEqual(sorted(["DAY1", "DAY1.html", "DAY1.csv", "EMPTY", "FIELD40"]),
                             sorted(os.listdir(directory)))


if __name__ == "__main__":
    support.main()
