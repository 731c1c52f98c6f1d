#!/usr/bin/env python3
"""Runs two builds of callaway on the same generated inputs and compares
everything they give back, byte for byte.

  differential_outputs.py OLD NEW [--seed S] [--files N] [--large N] [--days N]
                          [--journals N] [--bench PLAYERS] [--no-fields]
                          [--workers N] [--work DIR] [--out DIR] [--no-reduce]
                          [--masked-clock]

OLD and NEW are two built programs (build-release/callaway of two
checkouts). The script makes

- tournament files, small and large, ordinary and hostile: whole, half,
  third and other fractional scores; numbers written as NaN, inf, huge,
  with exponents (E and D), with blanks inside, -0, negative, empty; NR
  cards (0 scores); shared player numbers and names (other case, accents);
  names with commas, quotes, control bytes, over 255 bytes, UTF-8 and bytes
  that are no UTF-8; LF-only and CR-only lines; Ctrl-Z; records cut short;
  no closing record; cards tied at every countback step, by net and gross.
  On each file both programs run every form of `results`, `check`,
  `compare` (against a changed copy, both ways, and against itself),
  `prizes` (default terms, a terms file, PRIZES.toml found by itself),
  `explain` of a few players, `export` (page, CSV, workbook, prize CSV, each
  tie-break), and the menu's retrieve of the file (list on the printer,
  final report, save under another name).
- one file for each strange number text in each kind of number field.
- whole typed days (keyboard scripts in the manner of bench/day_script.py)
  with slips: bad and fractional answers, -1 at a hole, cards sent back at
  either confirmation, cards stopped, NO and END at the name prompt, cards
  typed again, fractional player numbers, backups, retrieves of a backup in
  the middle of the day, the listing, the report and the views; afterwards
  `recover` from the day's journal and `results` of its last save; some
  days have their journal removed, replaced (a copy, a directory, a symbolic
  link, a fifo) or cut while the program waits for a key.
- as many typed days whose answers are now and then strange (commas,
  quotes, NUL, Ctrl-Z, escapes, 300 characters, nan, 1e39, &H10, bytes that
  are no UTF-8), with CR LF, CR or mixed line ends, some cut anywhere.
- journals of typed days, whole and damaged (cut, a byte changed, a line
  twice, CR LF), recovered and met by the program at its start.
- with --bench, bench/tournament_file.py's file and its second typing.
- a retrieve and two saves under every kind of name and target (a new
  name, the file itself, an existing file, a directory, a symbolic link,
  a dangling one, a fifo, a missing folder, the journal, PRINTER.TXT, empty,
  blanks, 300 bytes, control and invalid bytes, "..", /dev/full), beside
  save leftovers of a dead and of a living program.
- `serve` on the journal left by each typed day, each retrieve of a small
  file and each journal above: /, /tv, /version and a missing page, with
  their status and headers (the Date header left out, the port masked).

Every run happens in a fresh directory (the same path for OLD and NEW) that
holds only its inputs; stdout, stderr, the exit status and every file in
the directory afterwards (the journal, PRINTER.TXT and every save included)
are compared byte for byte. When libfaketime is installed the programs run
with a frozen clock, so the screens, the printer, the journal and the
workbook are compared whole; without it the date and time fields (and the
journal's checksums, which cover them) are masked. The free bytes of the
file listing are always masked: they belong to the disk, not the program.
Some runs have standard output on /dev/full, standard error on the same
pipe as standard output, a PRINTER.TXT that cannot be written, or the C
locale.

A difference is written to OUT/NAME/ (the input, both outputs) and reduced:
records of the tournament file (or lines of the keyboard script) are taken
away while the same command still differs, and the smallest input is kept
beside the first. The exit status is 1 when anything differed.
"""

import argparse
import io
import multiprocessing
import os
import random
import re
import shutil
import stat
import struct
import subprocess
import sys
import zipfile

FAKETIME_LIBRARIES = [
    "/usr/lib/x86_64-linux-gnu/faketime/libfaketime.so.1",
    "/usr/lib/faketime/libfaketime.so.1",
]
FROZEN_TIME = "2026-06-01 09:30:00"
MASKED_CLOCK = "DIFFERENTIAL_OUTPUTS_MASKED_CLOCK"  # set by --masked-clock for the workers
TIMEOUT = 60
MODE = "<mode>"  # an input that is no file: how the run meets its streams
REST = "<rest>"  # the keys typed after the journal's trouble
SERVE = "<serve>"  # a step that serves the journal's pages and reads them

PARS = [4, 4, 3, 5, 4, 4, 3, 4, 5, 4, 3, 5, 4, 4, 3, 5, 4, 4]


def f32(value):
    """The single-precision float nearest to `value`, as a Python float."""
    try:
        return struct.unpack("f", struct.pack("f", value))[0]
    except OverflowError:
        return float("inf") if value > 0 else float("-inf")


# ---------------------------------------------------------------------------
# Tournament files


def number_text(value):
    """A number as the program's save writes it: sign position, shortest
    digits of the single-precision value, one blank."""
    if value != value:
        return " NaN "
    if value in (float("inf"), float("-inf")):
        return (" " if value > 0 else "-") + "inf "
    v = f32(value)
    for digits in range(1, 10):
        text = f"{abs(v):.{digits}g}"
        if f32(float(text)) == abs(v):
            break
    if "e" in text:
        mantissa, exponent = text.split("e")
        text = mantissa + "E" + ("+" if int(exponent) >= 0 else "-") + f"{abs(int(exponent)):02d}"
    negative = v < 0 or (v == 0 and str(v).startswith("-"))
    return ("-" if negative else " ") + text + " "


STRANGE_NUMBERS = [
    "", " ", "NaN", "nan", "inf", "-inf", "INF", "1E39", "-1E39", "3.4028235E38", "3.4028236E38",
    "1E-50", "-1E-46", "1.4E-45", "-0", "-0.0", " -0 ", "0.333333333", "0.3333333", "1.0000001",
    "16777217", "12345678", "99999999999", "9999999", "4X", "X4", "1.5.5", "--3", "- 3", "1E",
    "1E+", "1D-2", "5D0", "0.5E1", ".5E1", "5e0", "5.", ".5", "05", "+5", "+ 5", "1 2", " 4 5 ",
    "4 .5", "1E 1", "1 E1", "-", ".", "1e-7", "123456.7", "1234567.", "0.0000001", "7.0000005",
    "2.5", "-2.5", "4.333333", "4.6666667", "1234567", "-1234567", "4,5", "\t4", "4\t",
    "\"4\"", "1e38", "1d38", "-1D39", "0x10", "1_0",
    "1234567.5", "0.0000000", "00000001", "-.5", "-5.", "1.", "9999999.", "0.1234567", "1e7",
    "-00", "8388609", "16777216", "16777218", "33554433", "0.15", "2.675", "1.00000006",
    "3.14159265358979", "0.1000000000000000055511151231257827", "4.5000000000000000001",
    "1" + "0" * 40, "0." + "0" * 40 + "1", "7\x1a", "7\x00", "7\t", "\x1a", "7E+00", "7E-00",
    "7.E1", "-7.25E-1", "1E-38", "1.17549435E-38", "1E-45", "7e", "7d", "7.5.", "1 000 000",
    "- 0", "+-1", "1D+1", "1d-1", "  -  4  ", "4 5 6 7 8 9 1 2", "12345 67", "1234567 8",
]


def scrambled_number(rng, value, strange):
    """`value` written in one of the ways a file may hold it: the save's own
    way most often, another way of writing the same value sometimes, and a
    strange text at the rate `strange`."""
    r = rng.random()
    if r < strange:
        return rng.choice(STRANGE_NUMBERS)
    if r < 0.8:
        return number_text(value)
    if value == value and abs(value) < 1e30:
        v = f32(value)
        whole = float(v).is_integer()
        forms = [f"{v:g}", f" {v:g}", f"{v:g} ", f"{v:.1f}" if whole else f"{v:.7g}",
                 f"{v:E}", f"{v:e}".replace("e", "D"), f"  {v:g}  "]
        if whole and v >= 0:
            forms += [f"0{int(v)}", f"+{int(v)}", f"{int(v)}.", f"{int(v)}.0E0"]
        if whole and abs(v) >= 10:
            text = str(int(v))
            forms.append(text[:1] + " " + text[1:])
        return rng.choice(forms)
    return number_text(value)


NAME_POOL = [
    "PETER HALL", "MARY OWENS", "JOHN SMITH", "ANN LEE", "peter hall", "Peter Hall", "J\u00d6RG MAIER",
    "J\u00f6rg Maier", "JORG MAIER", "\u00c9MILE DUPONT", "\u00e9mile dupont", "ZO\u00cb", "zo\u00eb",
    "\u0130LKER", "i\u0307lker", "STRASSE", "stra\u00dfe", "\u00df", "A & B", "O'NEIL", "BOB KING",
    "SUE  PARKER", " SUE PARKER", "SUE PARKER ", "\u00c5SA", "\u00e5sa", "\u65e5\u672c", "FINALE",
]

STRANGE_NAMES = [
    b'"SMITH, JR"', b'"SMITH, JR', b'O"NEIL', b'"', b'""', b'"A"B', b"NAME\x01CTRL", b"ESC\x1b[2J",
    b"DEL\x7f", b"TAB\tNAME", b"\xff\xfe", b"BAD \xc3", b"\xc3\x28", b"\xed\xa0\x80", b"\xf4\x90\x80\x80",
    b"\xe9MILE", b"J\xd6RG", b"", b"   ", b"END", b"NO", b"final", b"FINAL X", b"A" * 300,
    ("\u00c9" * 140).encode(), b"\x00NUL", b"NAME\x00IN", b"SEMI;COLON", b"<b>HTML</b> & \"Q\"",
    b"=1+1", b"@SUM(A1)", b"-2", b"+3", b"'quoted'", b"back\\slash", b"\xc2\xa0NBSP",
]


def name_bytes(rng, number, strange):
    r = rng.random()
    if r < strange:
        return rng.choice(STRANGE_NAMES)
    if r < 0.6:
        return f"PLAYER {number}".encode()
    return rng.choice(NAME_POOL).encode()


def hole_value(rng, par, style):
    if style == "whole" or rng.random() < 0.7:
        return par + rng.choice((-1, 0, 0, 0, 1, 1, 1, 2, 3))
    if style == "half":
        return par + rng.choice((-0.5, 0.5, 1.5, 0, 1))
    if style == "third":
        return f32(par + rng.choice((1, 2, 4, 5)) / 3)
    if style == "fraction":
        return f32(par + rng.random() * 3)
    if style == "wild":
        return rng.choice([0, -1, -3, 99, 1e6, 1e7, 16777217.0, 0.1, 2.5, 1e-7, -0.0, 123456.7])
    return par


def callaway_like(gross, rng):
    """A handicap near what the computation would give, often exactly the
    file's own rule of thumb; the check finds the ones that are wrong."""
    if gross != gross or abs(gross) > 1e30:
        return 0.0
    h = min(max(gross - 72 - 2, 0) * 0.8, 50) // 1
    if rng.random() < 0.2:
        h = rng.choice([h + 1, h - 1, 0, 50, 2.5, -1])
    return float(h)


def card_values(rng, pars, style):
    holes = [hole_value(rng, p, style) for p in pars]
    return holes


def totals(holes):
    front = 0.0
    for h in holes[:9]:
        front = f32(front + h)
    back = 0.0
    for h in holes[9:]:
        back = f32(back + h)
    return front, back, f32(front + back)


def tie_variant(rng, holes):
    """The card with two of its holes swapped: the same gross, and the same
    countback figures up to the step the swap reaches."""
    copy = list(holes)
    i, j = rng.sample(range(18), 2)
    copy[i], copy[j] = copy[j], copy[i]
    return copy


def make_records(rng, count, style, strange=0.0):
    """A list of (number, name bytes, class, holes, totals) tuples."""
    records = []
    number = 0
    base_cards = []
    for _ in range(count):
        r = rng.random()
        if r < 0.8 or not records:
            number += 1
            n = float(number)
        elif r < 0.88:
            n = rng.choice(records)[0]  # a shared number
        elif r < 0.93:
            n = f32(number + rng.choice((0.5, 0.25, 0.1, 1 / 3)))
        else:
            n = rng.choice([0.0, -0.0, -3.0, 1e7, 16777217.0, 2.5, float(number + 1000)])
        name = name_bytes(rng, int(n) if n == n and abs(n) < 1e9 else 0, min(0.3, strange * 10))
        if records and rng.random() < 0.07:
            name = rng.choice(records)[1]  # a shared name
        cls = rng.choice([1, 2, 3, 4] * 8 + [0, 5, 2.5, -1])
        if base_cards and rng.random() < 0.35:
            holes = tie_variant(rng, rng.choice(base_cards))
            if rng.random() < 0.3:
                holes = list(rng.choice(base_cards))  # the same card
        else:
            holes = card_values(rng, PARS, style)
            if rng.random() < 0.3:
                base_cards.append(holes)
        if rng.random() < 0.03:
            holes = [0.0] * 18  # an NR card
        elif rng.random() < 0.03:
            holes = [0.0] + holes[1:]
        front, back, gross = totals(holes)
        if rng.random() < 0.05:
            gross = f32(gross + rng.choice((1, -1, 0.5)))
        handicap = callaway_like(gross, rng)
        if base_cards and rng.random() < 0.1:
            handicap = float(rng.choice((0, 5, 10, 12, 20)))  # ties of net by other handicaps
        net = f32(gross - handicap)
        records.append((n, name, cls, holes, [front, back, gross, handicap, net]))
    return records


def write_file(rng, records, hostile, strange=0.0):
    """The bytes of a tournament file of `records`; `hostile` files get
    other line ends, other ways of writing numbers, strange numbers at the
    rate `strange`, and other ends."""
    scramble = (lambda v: scrambled_number(rng, v, strange)) if hostile else number_text
    ends = [b"\r\n"]
    if hostile:
        ends = rng.choice([[b"\r\n"], [b"\n"], [b"\r"], [b"\r\n", b"\n", b"\r", b"\r\n\r\n"]])
    title = rng.choice([b"SPRING OPEN", b"AUTUMN MEDAL", b'"CLUB, OPEN"', b"", b"T\xc3\x9cRKEI CUP",
                        b"A" * 260, b"X\x1bY", b"\xff"]) if hostile else b"SPRING OPEN"
    course = rng.choice([b"RIVERSIDE", b"", b"HOLLOW OAKS", b'"A,B"', b"\xe9T\xe9"]) if hostile \
        else b"RIVERSIDE"
    max_players = len(records) + len(records) // 4 + 1
    if hostile and rng.random() < 0.3:
        max_players = rng.choice([0, 1, len(records), len(records) - 1, max(1, len(records) // 2),
                                  2.5, -5, 1e9, float("nan")])
    pars = list(PARS)
    if hostile and rng.random() < 0.2:
        pars[rng.randrange(18)] = rng.choice([0, 2.5, 6, -1, 1e7])
    course_par = 72 if not hostile or rng.random() < 0.8 else rng.choice([70, 0, 71.5, 1e9])
    out = bytearray()
    out += title + b"," + scramble(max_players).encode() + b"," + course + b","
    out += scramble(course_par).encode() + b","
    for p in pars:
        out += scramble(p).encode() + b","
    first = True
    for n, name, cls, holes, tots in records:
        if not first:
            out += rng.choice(ends)
        first = False
        fields = [scramble(n).encode(), name, scramble(cls).encode()]
        fields += [scramble(h).encode() for h in holes]
        fields += [scramble(t).encode() for t in tots]
        out += b",".join(fields)
    closing = not hostile or rng.random() < 0.8
    if closing:
        if records:
            out += rng.choice(ends)
        out += scramble(0).encode() + b",FINAL," + scramble(0).encode()
    out += rng.choice(ends)
    if hostile:
        r = rng.random()
        if r < 0.08:
            out = out[: rng.randrange(len(out) + 1)]  # cut anywhere
        elif r < 0.14:
            out += b"\x1a"
        elif r < 0.2:
            at = rng.randrange(len(out) + 1)
            out = out[:at] + b"\x1a" + out[at:]
        elif r < 0.25:
            out += b"\r\n 7 ,AFTER FINAL, 1 \r\n"
        elif r < 0.3:
            out += b"\r\n\r\n  \r\n"
    return bytes(out)


def mutated(rng, records):
    """A second typing of the cards: some holes, names and numbers other,
    some cards missing, some added, some only written otherwise."""
    out = []
    for n, name, cls, holes, tots in records:
        r = rng.random()
        if r < 0.05:
            continue
        holes = list(holes)
        tots = list(tots)
        if r < 0.15:
            i = rng.randrange(18)
            holes[i] = holes[i] + rng.choice((1, -1, 0.5))
            if rng.random() < 0.7:
                tots[:3] = totals(holes)
                tots[4] = f32(tots[2] - tots[3])
        elif r < 0.2:
            name = name.lower() if rng.random() < 0.5 else name + b" X"
        elif r < 0.23:
            cls = rng.choice([1, 2, 3, 4])
        elif r < 0.26:
            n = f32(n + 0.5) if n == n else n
        out.append((n, name, cls, holes, tots))
        if rng.random() < 0.02:
            out.append((n, name, cls, holes, tots))
    if rng.random() < 0.3:
        out.reverse()
    if rng.random() < 0.3:
        out.append((9999.0, b"LATE ENTRY", 1, [4.0] * 18, [36.0, 36.0, 72.0, 0.0, 72.0]))
    return out


TERMS = [
    # The competition's own terms.
    """one_prize_per_player = true
ties = "countback"
[[prize]]
name = "BEST NET OF THE DAY"
rank = "net"
classes = "all"
places = 1
[[prize]]
name = "BEST GROSS"
rank = "gross"
classes = "all"
places = 1
ties = "handicap"
[[prize]]
name = "MENS MEMBER"
classes = [1]
places = 3
[[prize]]
name = "LADIES"
classes = [4, 3]
places = 2
[[prize]]
name = "GUESTS"
classes = [2, 4]
places = 3
ties = "shared"
[[side_prize]]
name = "NEAREST THE PIN, 7TH"
player = 2
[[side_prize]]
name = "LONGEST DRIVE"
player = 99999
[twos]
paid = true
pool = 45.50
""",
    """one_prize_per_player = false
ties = "shared"
[[prize]]
name = "ALL BY NET"
places = 1000
[[prize]]
name = "ALL BY GROSS"
rank = "gross"
places = 7
ties = "none"
[[side_prize]]
name = "PIN"
player = 1
[twos]
paid = true
pool = 0.01
""",
    """ties = "handicap"
[[prize]]
name = "CLASS 3"
classes = [3]
places = 4
[[prize]]
name = "\u00c9TOILE"
rank = "gross"
classes = [1, 2]
places = 2
ties = "countback"
""",
    # A terms file with a fault: the command says where.
    """[[prize]]
name = "A"
places = 0
""",
]


def explain_numbers(rng, records):
    numbers = ["1", "0", "-0", "999999", "2.5"]
    for n, *_ in rng.sample(records, min(3, len(records))):
        if n == n and abs(n) < 1e30:
            numbers.append(f"{f32(n):.9g}")
    return list(dict.fromkeys(numbers))[:6]


def file_cases(seed, count, large):
    """(name, inputs, commands) for every generated tournament file: inputs
    maps file names to bytes, commands are (label, argv, keyboard)."""
    cases = []
    for index in range(count + large):
        rng = random.Random(f"{seed}-file-{index}")
        if index < count:
            size = rng.choice([0, 1, 2, 3, 5, 8, 13, 20, 30, 45, 60, 100, 250, 600])
            hostile = rng.random() < 0.6
        else:
            size = rng.choice([3000, 10000, 20000])
            hostile = rng.random() < 0.4
        style = rng.choice(["whole"] * 4 + ["half", "third", "fraction", "wild"])
        # How often a field holds a strange text: most files read whole, some
        # stop at a field that shifts the rest.
        strange = rng.choice([0, 0, 0.0005, 0.002, 0.01, 0.05]) if hostile else 0
        records = make_records(rng, size, style, strange)
        file_a = write_file(rng, records, hostile, strange)
        file_b = write_file(rng, mutated(rng, records), hostile and rng.random() < 0.5, strange)
        terms = TERMS[rng.randrange(len(TERMS))]
        inputs = {"DAY": file_a, "DAYB": file_b, "TERMS.toml": terms.encode()}
        commands = []
        options = [[]]
        for extra in (["--gross"], ["--combined"]):
            options += [o + extra for o in options]
        small = index < count
        for option in options:
            for tie in (["countback", "handicap", "none"] if small else ["countback", "none"]):
                commands.append((f"results {' '.join(option)} {tie}",
                                 ["results", "DAY", "--print", "--tie-break", tie] + option, None))
        commands.append(("results plain", ["results", "DAY"], None))
        commands.append(("check", ["check", "DAY"], None))
        commands.append(("check b", ["check", "DAYB"], None))
        commands.append(("compare ab", ["compare", "DAY", "DAYB"], None))
        commands.append(("compare ba", ["compare", "DAYB", "DAY"], None))
        commands.append(("compare aa", ["compare", "DAY", "DAY"], None))
        commands.append(("prizes", ["prizes", "DAY"], None))
        commands.append(("prizes terms", ["prizes", "DAY", "--terms", "TERMS.toml", "--print"], None))
        commands.append(("prizes found", ["prizes", "DAY"], None, {"PRIZES.toml": terms.encode()}))
        for number in explain_numbers(rng, records) if small else ["1"]:
            commands.append((f"explain {number}", ["explain", "DAY", number, "--print"], None))
        for tie in ["countback", "handicap", "none"]:
            commands.append((f"export {tie}", ["export", "DAY", "--html", "o.html", "--csv", "o.csv",
                                               "--xlsx", "o.xlsx", "--prizes-csv", "p.csv",
                                               "--tie-break", tie], None))
        commands.append(("export terms", ["export", "DAY", "--html", "o.html", "--prizes-csv",
                                          "p.csv", "--terms", "TERMS.toml"], None))
        commands.append(("export csv", ["export", "DAYB", "--csv", "b.csv"], None))
        keys = f"5\nDAY\n6\n1,{size + 2}\n\n7\n1,{size + 2}\n\n8\n4\nSAVED\n10\n"
        commands.append(("retrieve", [], keys, {MODE: b"then-serve"} if small else {}))
        if small:
            # The same commands with stderr on the same pipe as stdout (the
            # order of the two shows), on a full disk, and with a printer
            # that cannot be written.
            for label, argv in [("results", ["results", "DAY", "--print"]), ("check", ["check", "DAY"]),
                                ("compare", ["compare", "DAY", "DAYB"]),
                                ("prizes", ["prizes", "DAY", "--terms", "TERMS.toml", "--print"]),
                                ("explain", ["explain", "DAY", "1", "--print"])]:
                commands.append((label + " merged", argv, None, {MODE: b"merged"}))
                commands.append((label + " full", argv, None, {MODE: b"full"}))
                if "--print" in argv:
                    commands.append((label + " printer", argv, None, {MODE: b"printer-dir"}))
            commands.append(("export full", ["export", "DAY", "--html", "/dev/full", "--csv", "c.csv"],
                             None))
            # Names compared in the C locale (no UTF-8) as well.
            for label, argv in [("check", ["check", "DAY"]), ("compare", ["compare", "DAY", "DAYB"]),
                                ("results", ["results", "DAY", "--combined"])]:
                commands.append((label + " C locale", argv, None, {MODE: b"locale-c"}))
            commands.append(("retrieve printer", [], keys, {MODE: b"printer-dir"}))
        cases.append((f"file{index:04d}", inputs, commands))
    return cases


def field_cases():
    """One small file for each strange text in each kind of number field:
    the reader's every path meets every text, at the end of a line and at
    the end of the file too."""
    rng = random.Random("fields")
    records = make_records(rng, 3, "whole")
    records[0] = (1.0, b"ANN LEE", 3, [5, 4, 3, 7, 4, 4, 3, 4, 5, 4, 4, 3, 5, 4, 4, 3, 4, 5],
                  [39.0, 36.0, 75.0, 2.0, 73.0])
    places = {"player": 0, "class": 2, "hole1": 3, "hole9": 11, "hole18": 20, "gross": 23,
              "handicap": 24, "net": 25}
    cases = []
    for t, text in enumerate(STRANGE_NUMBERS):
        for place, field in places.items():
            for last in (False, True):
                chosen = records[-1] if last else records[0]
                lines = []
                for record in records:
                    n, name, cls, holes, tots = record
                    fields = [number_text(n).encode(), name, number_text(cls).encode()]
                    fields += [number_text(h).encode() for h in holes]
                    fields += [number_text(v).encode() for v in tots]
                    if record is chosen:
                        fields[field] = text.encode()
                    lines.append(b",".join(fields))
                head = b"SPRING OPEN, 10 ,RIVERSIDE, 72 ,"
                head += b"".join(number_text(p).encode() + b"," for p in PARS)
                data = head + b"\r\n".join(lines)
                if not last:
                    data += b"\r\n 0 ,FINAL, 0 \r\n"
                inputs = {"DAY": data}
                commands = [("check", ["check", "DAY"], None),
                            ("results", ["results", "DAY", "--combined"], None),
                            ("explain", ["explain", "DAY", "1"], None),
                            ("retrieve", [], "5\nDAY\n6\n1,5\n\n4\nSAVED\n10\n")]
                cases.append((f"field{t:03d}-{place}-{'end' if last else 'first'}", inputs,
                              commands))
    for place in ("max", "par"):
        for t, text in enumerate(STRANGE_NUMBERS):
            head = (b"SPRING OPEN," + (text.encode() if place == "max" else b" 10 ") + b",RIVERSIDE,"
                    + (text.encode() if place == "par" else b" 72 ") + b",")
            head += b"".join(number_text(p).encode() + b"," for p in PARS)
            data = head + b" 1 ,ANN LEE, 3 ," + b"".join(
                number_text(h).encode() + b"," for h in records[0][3]) + b" 39 , 36 , 75 , 2 , 73 "
            data += b"\r\n 2 ,BOB KING, 1 ," + b" 5 ," * 18 + b" 45 , 45 , 90 , 14 , 76 \r\n"
            data += b" 0 ,FINAL, 0 \r\n"
            cases.append((f"field{t:03d}-{place}", {"DAY": data},
                          [("results", ["results", "DAY"], None),
                           ("retrieve", [], "5\nDAY\n6\n1,5\n\n4\nSAVED\n10\n")]))
    return cases


# ---------------------------------------------------------------------------
# Typed days


def typed_day(rng, players):
    """The keyboard lines of a day with slips. The generator follows the
    dialogue's state (slot, player number, saves at multiples of 20) so that
    the answers meet the prompts they are meant for."""
    pars = list(PARS)
    lines = ["2", rng.choice(["SPRING OPEN", "CLUB CUP"]), str(players + 5), "RIVERSIDE", "72"]
    lines += [str(p) for p in pars]
    lines += ["3", "1"]
    slot = 1
    number = 1.0
    saves = 0
    typed = 0

    def save_name():
        nonlocal saves
        saves += 1
        return f"B{saves}"

    def card():
        return [max(1, p + (rng.randrange(5) - 1)) for p in pars]

    def hole_answers(scores):
        out = []
        i = 0
        while i < 18:
            r = rng.random()
            if r < 0.01:
                out.append("X")  # Redo from start, the same hole again
                continue
            if r < 0.015:
                out.append("-1")  # all holes again
                out += [str(s) for s in scores[:i]]
                continue
            if r < 0.02:
                out.append(rng.choice(["4.5", "0", "-3", "99", "1E1", "1D0", " 5 ", "-0",
                                       ".5", "2.25"]))
                i += 1
                continue
            out.append(str(scores[i]))
            i += 1
        return out

    while typed < players:
        r = rng.random()
        name = f"PLAYER {int(number) if number == int(number) else number}"
        if rng.random() < 0.05:
            name = rng.choice(NAME_POOL)
        elif rng.random() < 0.03:
            name = rng.choice(["X" * rng.randrange(40, 300), "TAB\tNAME", "ESC\x1b[2J",
                               "BAD \udcff\udcfe", "\u00c9" * rng.randrange(30, 140), "A\x7fB",
                               '"QUOTED NAME"', "O'NEIL", "<B>&AMP;", "  BLANKS  "])
        if r < 0.02:
            # NO at the name prompt, then back to this slot by its number.
            lines += ["NO", "3", f"{slot}"]
            number = float(slot)
            continue
        if r < 0.03:
            # S at the first confirmation (the slot becomes END), back again.
            lines += [name, "1", "S", "3", f"{slot}"]
            number = float(slot)
            continue
        if r < 0.035:
            # END at the name prompt; the menu's views; back again.
            lines += ["END", "6", f"1,{slot}", "", "9", "", "3", f"{slot}"]
            number = float(slot)
            continue
        if r < 0.04 and slot > 3:
            # Stop at the number prompt and type an earlier card again.
            lines += ["NO", "3", str(rng.randrange(1, slot))]
            number = float(int(lines[-1]))
            slot = int(number)
            continue
        if r < 0.045:
            # A fractional player number: the slot is the nearest whole one.
            lines += ["NO", "3", f"{slot}.5" if slot % 2 else f"{slot - 1}.5"]
            number = float(lines[-1])
            slot = round(number)
            continue
        if r < 0.05 and typed > 10:
            # A save and a retrieve of the last backup in the middle of the day.
            lines += ["NO", "4", "MID", "5", "MID" if saves == 0 else "MID", "3", f"{slot}"]
            number = float(slot)
            continue
        lines.append(name)
        # Class: a wrong one sometimes.
        c = rng.random()
        if c < 0.03:
            lines += ["7", str(rng.randrange(1, 5))]
        elif c < 0.05:
            lines += ["X", str(rng.randrange(1, 5))]
        elif c < 0.06:
            lines.append("2.5")
        else:
            lines.append(str(rng.randrange(1, 5)))
        if rng.random() < 0.03:
            lines += ["N", name, "1"]  # back to the name
        lines.append(rng.choice(["Y"] * 10 + ["", "y", "YES"]))
        scores = card()
        lines += hole_answers(scores)
        if rng.random() < 0.03:
            # N at the second confirmation: player line, name, class, holes again.
            lines += ["N", name, "2", "Y"] + [str(s) for s in card()]
        lines.append("Y")
        if number == int(number) and int(number) % 20 == 0:
            lines.append(save_name())
        typed += 1
        slot += 1
        number = float(slot)
    lines.append("END")
    lines += ["6", f"1,{slot}", ""]
    lines += ["7", f"1,{slot}", ""]
    lines += ["8"]
    lines += ["4", "DAY"]
    lines += ["5", "DAY"]
    lines += ["7", "1,5", ""]
    lines += ["10"]
    return "\n".join(lines) + "\n"


HOSTILE_ANSWERS = [
    "", " ", "\t", "1,2", '"A,B"', '"', 'A"B', '"A" B', "1 2", "9" * 300, "X" * 300, "\x00",
    "A\x00B", "\x1a", "\x1b[A", "1e39", "-1e39", "nan", "1D2", "&H10", "  12  ", "12,", ",12",
    "+5", "--5", "Y,N", '"END"', "end", "End", " END", "\udcff", "\u00e9", "0", "-0", "-1", "4.5",
    "1E-45", "16777217", ",", ",,", '""', "N", "S", "NO", "Y" * 90,
]


def hostile_key_cases(seed, count):
    """Typed days whose answers are now and then replaced by strange ones,
    with other line ends (CR LF, CR alone, mixed), and cut anywhere: the
    keyboard's reading, its Redo from start and its end of input."""
    cases = []
    for index in range(count):
        rng = random.Random(f"{seed}-keys-{index}")
        lines = typed_day(rng, rng.choice([5, 12, 25, 41])).split("\n")
        for i in range(25, len(lines)):  # after the setup and its pars
            if rng.random() < 0.02:
                lines[i] = rng.choice(HOSTILE_ANSWERS)
        ends = rng.choice([["\n"]] * 3 + [["\r\n"], ["\r"], ["\n"] * 8 + ["\r\n", "\r"]])
        keys = "".join(line + rng.choice(ends) for line in lines)
        if rng.random() < 0.3:
            keys = keys[: rng.randrange(len(keys))]
        cases.append((f"keys{index:03d}", {}, [("day", [], keys)]))
    return cases


JOURNAL_TROUBLES = ["remove", "directory", "replaced", "symlink", "truncated", "emptied", "fifo"]


def journal_trouble(directory, trouble):
    """What may happen to the journal between two answers of a typed day:
    it is removed, something else takes its place, or it is cut."""
    journal = os.path.join(directory, ".callaway.journal")
    if not os.path.exists(journal):
        return
    if trouble == "remove":
        os.remove(journal)
    elif trouble == "directory":
        os.remove(journal)
        os.makedirs(journal)
    elif trouble == "replaced":
        shutil.copyfile(journal, journal + ".copy")
        os.replace(journal + ".copy", journal)
    elif trouble == "symlink":
        shutil.copyfile(journal, os.path.join(directory, "ELSEWHERE"))
        os.remove(journal)
        os.symlink("ELSEWHERE", journal)
    elif trouble == "truncated":
        size = os.path.getsize(journal)
        os.truncate(journal, size // 2)
    elif trouble == "emptied":
        os.truncate(journal, 0)
    elif trouble == "fifo":
        os.remove(journal)
        os.mkfifo(journal)


def day_cases(seed, count):
    cases = []
    for index in range(count):
        rng = random.Random(f"{seed}-day-{index}")
        players = rng.choice([3, 19, 20, 21, 40, 45, 60, 100, 130]) if index % 6 else \
            rng.choice([600, 1100, 2100])
        keys = typed_day(rng, players)
        commands = [("day", [], keys),
                    ("day then recover", None, keys)]
        if players <= 200:
            lines = keys.split("\n")
            at = rng.randrange(40, len(lines))
            trouble = JOURNAL_TROUBLES[index % len(JOURNAL_TROUBLES)]
            commands.append((f"day journal {trouble}", [], "\n".join(lines[:at]) + "\n",
                             {MODE: f"journal:{trouble}".encode(),
                              REST: "\n".join(lines[at:]).encode("utf-8", "surrogateescape")}))
        cases.append((f"day{index:04d}", {}, commands))
    return cases


SAVE_TARGETS = [
    ("new", "SAVED", None), ("itself", "DAY", None), ("existing", "OTHER", "file"),
    ("directory", "DIR", "dir"), ("symlink", "LINK", "symlink"), ("dangling", "GONE", "dangling"),
    ("fifo", "FIFO", "fifo"), ("missing folder", "sub/NEW", None), ("journal", ".callaway.journal", None),
    ("printer", "PRINTER.TXT", "file"), ("empty", "", None), ("blanks", "   ", None),
    ("long", "N" * 300, None), ("control", "BAD\x01NAME", None), ("dots", "..", None),
    ("dot", ".", None), ("through", "sub/../SAVED", None), ("star", "*", None),
    ("trailing blank", "NAME ", None), ("full", "/dev/full", None), ("utf-8", "\u00c9T\u00c9", None),
    ("invalid", "\udcff\udcfe", None), ("leftover", ".callaway-save-4000000-abcdef", "leftover"),
]


def save_cases():
    """A retrieve and a save under every kind of name and target, twice;
    with save leftovers of dead and of living programs in the directory."""
    day = (b"SPRING OPEN, 10 ,RIVERSIDE, 72 ," + b"".join(number_text(p).encode() + b","
                                                     for p in PARS)
           + b" 1 ,ANN LEE, 3 ," + b" 5 ," * 18 + b" 45 , 45 , 90 , 12 , 78 \r\n 0 ,FINAL, 0 \r\n")
    cases = []
    for label, target, kind in SAVE_TARGETS:
        inputs = {"DAY": day, ".callaway-save-4000000-abcdef": b"killed",
                  ".callaway-save-1-abcdef": b"of a living program"}
        if kind in ("file", "fifo", "dir", "symlink", "dangling"):
            inputs[MODE] = f"target:{kind}:{target}".encode()
        keys = f"5\nDAY\n4\n{target}\n4\n{target}\n5\n{target}\n10\n"
        cases.append((f"save-{re.sub(r'[^a-z0-9]+', '-', label)}", inputs,
                      [("retrieve and save", [], keys)]))
    return cases


def bench_cases(players):
    """The benchmarks' file of `players` cards and its second typing
    (bench/tournament_file.py), through every companion command."""
    if players <= 0:
        return []
    here = os.path.dirname(os.path.abspath(__file__))
    script = os.path.join(here, "..", "bench", "tournament_file.py")
    day = subprocess.run([sys.executable, script, str(players)], stdout=subprocess.PIPE,
                         check=True).stdout
    typos = subprocess.run([sys.executable, script, str(players), "--typos"],
                           stdout=subprocess.PIPE, check=True).stdout
    commands = []
    for gross in ([], ["--gross"]):
        for combined in ([], ["--combined"]):
            for tie in ("countback", "handicap", "none"):
                commands.append((f"results {' '.join(gross + combined)} {tie}",
                                 ["results", "DAY", "--tie-break", tie] + gross + combined, None))
    commands += [("check", ["check", "DAY"], None), ("check b", ["check", "DAYB"], None),
                 ("compare ab", ["compare", "DAY", "DAYB"], None),
                 ("compare ba", ["compare", "DAYB", "DAY"], None),
                 ("prizes", ["prizes", "DAY"], None),
                 ("prizes terms", ["prizes", "DAY", "--terms", "TERMS.toml"], None),
                 ("explain", ["explain", "DAY", "77"], None)]
    for tie in ("countback", "handicap", "none"):
        commands.append((f"export {tie}", ["export", "DAY", "--html", "o.html", "--csv", "o.csv",
                                           "--xlsx", "o.xlsx", "--prizes-csv", "p.csv",
                                           "--tie-break", tie], None))
    commands.append(("retrieve", [], f"5\nDAY\n7\n1,{players}\n\n8\n4\nSAVED\n10\n"))
    return [(f"bench{players}", {"DAY": day, "DAYB": typos, "TERMS.toml": TERMS[0].encode()},
             commands)]


def journal_cases(seed, count, program):
    """Journals of typed days (written by `program` with the frozen clock),
    whole, cut at a byte, with a byte changed, with a line doubled; each
    recovered, listed, and met by the program at its start (the cards
    waiting in a journal that no save holds)."""
    env, frozen = faketime_environment()
    cases = []
    for index in range(count):
        rng = random.Random(f"{seed}-journal-{index}")
        keys = typed_day(rng, rng.choice([5, 21, 45, 70]))
        directory = f"/dev/shm/callaway-differential-journal-{os.getpid()}"
        run_one(program, directory, {}, [], keys, env, frozen)
        with open(os.path.join(directory, ".callaway.journal"), "rb") as f:
            journal = f.read()
        shutil.rmtree(directory, ignore_errors=True)
        variants = {"whole": journal}
        for n in range(3):
            at = rng.randrange(len(journal))
            variants[f"cut{n}"] = journal[:at]
            changed = bytearray(journal)
            changed[at] = rng.choice(b"0 9\r\n\x1a:,-.E\xff")
            variants[f"changed{n}"] = bytes(changed)
        lines = journal.split(b"\n")
        at = rng.randrange(1, len(lines))
        variants["doubled"] = b"\n".join(lines[:at] + lines[at - 1:])
        variants["crlf"] = journal.replace(b"\n", b"\r\n")
        for name, data in variants.items():
            inputs = {".callaway.journal": data}
            commands = [("recover", ["recover", "OUT"], None),
                        ("recover list", ["recover", "--list"], None),
                        ("start", [], "9\n\n5\nOUT\n10\n"),
                        ("serve", [SERVE], None)]
            cases.append((f"journal{index:03d}-{name}", inputs, commands))
    return cases


# ---------------------------------------------------------------------------
# Running and comparing


def faketime_environment():
    env = dict(os.environ)
    env["LC_ALL"] = env.get("LC_ALL", "C.UTF-8")
    for library in FAKETIME_LIBRARIES:
        if os.path.exists(library) and not os.environ.get(MASKED_CLOCK):
            env["LD_PRELOAD"] = library
            env["FAKETIME"] = FROZEN_TIME
            env["FAKETIME_DONT_FAKE_MONOTONIC"] = "1"
            env["FAKETIME_NO_CACHE"] = "1"
            return env, True
    return env, False


def forget_faketime(pid):
    """Removes what libfaketime left in /dev/shm for the process `pid`: it
    is taken away at a normal exit, not when a program ends through _exit
    or a signal (a fatal error, serve stopped)."""
    for name in (f"/dev/shm/faketime_shm_{pid}", f"/dev/shm/sem.faketime_sem_{pid}"):
        try:
            os.remove(name)
        except OSError:
            pass


FREE_BYTES = re.compile(rb"^ *\d+ Bytes free", re.M)
DATES = re.compile(rb"\d\d-\d\d-\d{4}")
TIMES = re.compile(rb"\d\d:\d\d:\d\d")
# An entry's head: its kind, its length and its checksum, which may have been
# cut and followed by the next entry's head.
JOURNAL_CHECKSUM = re.compile(rb"([A-Z]+ \d+ )[0-9a-f]{1,8}(?=$|[A-Z])", re.M)
WORKBOOK_DATES = re.compile(rb"\d{4}-\d\d-\d\dT\d\d:\d\d:\d\dZ")


def masked(name, data, frozen):
    data = FREE_BYTES.sub(b" <free> Bytes free", data)
    if frozen:
        return data
    if name.endswith(".xlsx"):
        return workbook_members(data)
    data = DATES.sub(b"<date>", data)
    data = TIMES.sub(b"<time>", data)
    # Journals, and their copies under other names: each entry's checksum
    # covers its time.
    data = JOURNAL_CHECKSUM.sub(rb"\1<sum>", data)
    return data


def workbook_members(data):
    """A workbook's members, unpacked, with its creation times masked: what
    the zip's own dates would otherwise make differ."""
    try:
        with zipfile.ZipFile(io.BytesIO(data)) as book:
            parts = []
            for member in sorted(book.namelist()):
                parts.append(member.encode() + b"\n" + WORKBOOK_DATES.sub(b"<when>", book.read(member)))
            return b"\n--\n".join(parts)
    except zipfile.BadZipFile:
        return data


def run_one(program, directory, inputs, argv, keys, env, frozen, recover_after=False):
    """Runs `program` in a fresh `directory` holding `inputs`; the outcome as
    a dict of part name to bytes."""
    shutil.rmtree(directory, ignore_errors=True)
    os.makedirs(directory)
    inputs = dict(inputs)
    mode = inputs.pop(MODE, b"").decode()
    rest = inputs.pop(REST, None)
    if mode == "printer-dir":
        os.makedirs(os.path.join(directory, "PRINTER.TXT"))
    if mode.startswith("target:"):
        _, kind, target = mode.split(":", 2)
        path = os.path.join(directory, target)
        if kind == "file":
            with open(path, "wb") as f:
                f.write(b"THE FILE THAT WAS THERE\r\n")
        elif kind == "fifo":
            os.mkfifo(path)
        elif kind == "dir":
            os.makedirs(path)
        elif kind == "symlink":
            os.symlink("DAY", path)
        elif kind == "dangling":
            os.symlink("NOWHERE", path)
    for name, data in inputs.items():
        path = os.path.join(directory, name)
        with open(path, "wb") as f:
            f.write(data)
        os.utime(path, (1780306200, 1780306200))  # one change time for the page's date
    outcome = {}
    steps = [(argv if argv else [], keys)]
    if recover_after:
        steps = [([], keys), (["recover", "RECOVERED"], None), (["recover", "--list"], None),
                 (["results", "DAY"], None), (["check", "DAY"], None), ([SERVE], None)]
    if mode == "then-serve":
        steps.append(([SERVE], None))
    for step, (args, stdin) in enumerate(steps):
        if args == [SERVE]:
            outcome.update(served_pages(program, directory, env, step, frozen))
            continue
        streams = {"stdout": subprocess.PIPE, "stderr": subprocess.PIPE}
        if mode == "merged":
            streams["stderr"] = subprocess.STDOUT
        full = open("/dev/full", "wb") if mode == "full" else None
        if full:
            streams["stdout"] = full
        if mode == "locale-c":
            env = {k: v for k, v in env.items() if k not in ("LANG", "LC_ALL", "LC_CTYPE")}
            env["LC_ALL"] = "C"
        if mode.startswith("journal:") and step == 0:
            outcome.update(run_with_trouble(program, directory, env, stdin, rest, mode[8:],
                                            frozen))
            continue
        child = subprocess.Popen([program] + args, cwd=directory, env=env,
                                 stdin=subprocess.PIPE, **streams)
        try:
            out, err = child.communicate(stdin.encode("utf-8", "surrogateescape")
                                         if stdin is not None else b"", timeout=TIMEOUT)
            outcome[f"{step}.status"] = str(child.returncode).encode()
            outcome[f"{step}.stdout"] = masked("stdout", out or b"", frozen)
            outcome[f"{step}.stderr"] = masked("stderr", err or b"", frozen)
        except subprocess.TimeoutExpired:
            child.kill()
            child.communicate()
            outcome[f"{step}.status"] = b"timeout"
        finally:
            if full:
                full.close()
            forget_faketime(child.pid)
    for name in sorted(os.listdir(directory)):
        path = os.path.join(directory, name)
        if os.path.islink(path):
            outcome["link " + name] = os.readlink(path).encode()
        elif os.path.isdir(path):
            outcome["folder " + name] = b""
        if os.path.isfile(path) and not stat.S_ISFIFO(os.stat(path).st_mode):
            with open(path, "rb") as f:
                outcome["file " + name] = masked(name, f.read(), frozen)
    return outcome


def served_pages(program, directory, env, step, frozen):
    """`serve` on the directory's journal: its pages (/, /tv, /version and
    one that is not there), their status lines and headers, then what it
    wrote by the time it was stopped."""
    import http.client
    import socket
    import time
    with socket.socket() as probe:
        probe.bind(("127.0.0.1", 0))
        port = probe.getsockname()[1]
    child = subprocess.Popen([program, "serve", "--listen", f"127.0.0.1:{port}"], cwd=directory,
                             env=env, stdin=subprocess.DEVNULL, stdout=subprocess.PIPE,
                             stderr=subprocess.PIPE)
    parts = {}
    deadline = time.monotonic() + 10
    while time.monotonic() < deadline and child.poll() is None:
        try:
            socket.create_connection(("127.0.0.1", port), timeout=1).close()
            break
        except OSError:
            time.sleep(0.02)
    # Until the journal is read: the pages are there, or there is none.
    while time.monotonic() < deadline and child.poll() is None:
        try:
            connection = http.client.HTTPConnection("127.0.0.1", port, timeout=10)
            connection.request("GET", "/version")
            ready = connection.getresponse().status != 503
            connection.close()
            if ready:
                break
        except OSError:
            pass
        time.sleep(0.05)
    if child.poll() is None:
        for path in ("/", "/tv", "/version", "/nothing"):
            try:
                connection = http.client.HTTPConnection("127.0.0.1", port, timeout=10)
                connection.request("GET", path)
                response = connection.getresponse()
                headers = "".join(f"{k}: {v}\n" for k, v in response.getheaders()
                                  if k.lower() != "date")
                parts[f"{step}.serve {path}"] = (f"{response.status}\n{headers}\n".encode()
                                                 + masked("page", response.read(), frozen))
                connection.close()
            except OSError as error:
                parts[f"{step}.serve {path}"] = f"error {type(error).__name__}".encode()
        child.terminate()
    try:
        out, err = child.communicate(timeout=TIMEOUT)
    except subprocess.TimeoutExpired:
        child.kill()
        out, err = child.communicate()
    forget_faketime(child.pid)
    port_text = str(port).encode()
    parts[f"{step}.status"] = str(child.returncode).encode()
    parts[f"{step}.stdout"] = masked("stdout", out.replace(port_text, b"<port>"), frozen)
    parts[f"{step}.stderr"] = masked("stderr", err.replace(port_text, b"<port>"), frozen)
    return parts


def run_with_trouble(program, directory, env, keys, rest, trouble, frozen):
    """A typed day whose journal meets `trouble` once the program has taken
    `keys` and waits for more; then the `rest` of the keys."""
    with open(os.path.join(directory, ".screen"), "wb") as screen, \
            open(os.path.join(directory, ".errors"), "wb") as errors:
        child = subprocess.Popen([program], cwd=directory, env=env, stdin=subprocess.PIPE,
                                 stdout=screen, stderr=errors)
        child.stdin.write(keys.encode("utf-8", "surrogateescape"))
        child.stdin.flush()
        # Until the screen stops growing: the program waits at a prompt.
        size = -1
        while size != os.path.getsize(os.path.join(directory, ".screen")):
            size = os.path.getsize(os.path.join(directory, ".screen"))
            try:
                child.wait(0.3)
                break
            except subprocess.TimeoutExpired:
                pass
        journal_trouble(directory, trouble)
        try:
            child.stdin.write(rest)
            child.stdin.close()
        except BrokenPipeError:
            pass
        try:
            status = child.wait(TIMEOUT)
        except subprocess.TimeoutExpired:
            child.kill()
            child.wait()
            status = "timeout"
        forget_faketime(child.pid)
    parts = {"0.status": str(status).encode()}
    for part, name in (("0.stdout", ".screen"), ("0.stderr", ".errors")):
        with open(os.path.join(directory, name), "rb") as f:
            parts[part] = masked(part, f.read(), frozen)
        os.remove(os.path.join(directory, name))
    journal = os.path.join(directory, ".callaway.journal")
    if os.path.exists(journal) and not os.path.isfile(journal) and not os.path.isdir(journal):
        os.remove(journal)  # the fifo: nothing to compare, and no reading it
    return parts


def differing_parts(a, b):
    return sorted(k for k in set(a) | set(b) if a.get(k) != b.get(k))


def run_case(job):
    old, new, work, name, inputs, label, argv, keys, extra, frozen = job
    env, _ = faketime_environment()
    if not frozen:
        env.pop("LD_PRELOAD", None)
    directory = os.path.join(work, f"w{os.getpid()}")
    recover = argv is None
    all_inputs = dict(inputs)
    all_inputs.update(extra)
    a = run_one(old, directory, all_inputs, argv or [], keys, env, frozen, recover)
    b = run_one(new, directory, all_inputs, argv or [], keys, env, frozen, recover)
    shutil.rmtree(directory, ignore_errors=True)
    return name, label, differing_parts(a, b), (a, b) if differing_parts(a, b) else None


def reduce_case(old, new, work, inputs, argv, keys, extra, frozen, parts):
    """Takes records (lines) away from the tournament file, or lines from the
    keyboard, while the same parts still differ. Returns the smaller inputs
    and keys."""
    env, _ = faketime_environment()
    if not frozen:
        env.pop("LD_PRELOAD", None)
    directory = os.path.join(work, "reduce")
    recover = argv is None

    def differs(inputs_now, keys_now):
        all_inputs = dict(inputs_now)
        all_inputs.update(extra)
        a = run_one(old, directory, all_inputs, argv or [], keys_now, env, frozen, recover)
        b = run_one(new, directory, all_inputs, argv or [], keys_now, env, frozen, recover)
        return bool(set(differing_parts(a, b)) & set(parts))

    def shrink(items, test):
        chunk = max(1, len(items) // 2)
        while chunk >= 1:
            i = 0
            changed = False
            while i < len(items):
                trial = items[:i] + items[i + chunk:]
                if trial != items and test(trial):
                    items = trial
                    changed = True
                else:
                    i += chunk
            if not changed:
                if chunk == 1:
                    break
                chunk //= 2
        return items

    inputs = dict(inputs)
    for file_name in ("DAYB", "DAY"):
        if file_name not in inputs:
            continue
        pieces = re.split(rb"(?<=\r\n)|(?<=\n)(?<!\r\n)|(?<=\r)(?!\n)", inputs[file_name])
        pieces = [p for p in pieces if p]
        if len(pieces) > 1:
            head, rest = pieces[:1], pieces[1:]
            rest = shrink(rest, lambda t: differs({**inputs, file_name: b"".join(head + t)}, keys))
            inputs[file_name] = b"".join(head + rest)
    if keys is not None:
        lines = keys.split("\n")
        lines = shrink(lines, lambda t: differs(inputs, "\n".join(t)))
        keys = "\n".join(lines)
    shutil.rmtree(directory, ignore_errors=True)
    return inputs, keys


def write_difference(out, name, label, inputs, keys, outcome, suffix=""):
    folder = os.path.join(out, f"{name}-{re.sub(r'[^A-Za-z0-9]+', '_', label)}{suffix}")
    os.makedirs(folder, exist_ok=True)
    for file_name, data in inputs.items():
        if file_name in (MODE, REST):
            file_name = "mode" if file_name == MODE else "rest-of-keys"
        with open(os.path.join(folder, "in." + file_name), "wb") as f:
            f.write(data)
    if keys is not None:
        with open(os.path.join(folder, "keys.txt"), "wb") as f:
            f.write(keys.encode("utf-8", "surrogateescape"))
    if outcome:
        for side, parts in zip(("old", "new"), outcome):
            for part, data in parts.items():
                with open(os.path.join(folder, f"{side}.{re.sub(r'[^A-Za-z0-9.]+', '_', part)}"), "wb") as f:
                    f.write(data)
    return folder


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("old")
    parser.add_argument("new")
    parser.add_argument("--seed", default="1")
    parser.add_argument("--files", type=int, default=200, help="small and middle tournament files")
    parser.add_argument("--large", type=int, default=4, help="large tournament files")
    parser.add_argument("--days", type=int, default=30, help="typed days")
    parser.add_argument("--journals", type=int, default=10,
                        help="journals of typed days, whole and damaged")
    parser.add_argument("--bench", type=int, default=0, metavar="PLAYERS",
                        help="also the benchmarks' file of PLAYERS cards and its second typing")
    parser.add_argument("--workers", type=int, default=3)
    parser.add_argument("--work", default="/dev/shm/callaway-differential")
    parser.add_argument("--out", default="differences")
    parser.add_argument("--no-reduce", action="store_true")
    parser.add_argument("--no-fields", action="store_true",
                        help="leave out the files of one strange text in each kind of field")
    parser.add_argument("--masked-clock", action="store_true",
                        help="run on the real clock and mask the times, even with libfaketime")
    arguments = parser.parse_args()
    if arguments.masked_clock:
        os.environ[MASKED_CLOCK] = "1"
    old, new = os.path.abspath(arguments.old), os.path.abspath(arguments.new)
    _, frozen = faketime_environment()
    print(f"clock: {'frozen at ' + FROZEN_TIME + ' (libfaketime)' if frozen else 'masked'}",
          flush=True)
    os.makedirs(arguments.work, exist_ok=True)
    cases = file_cases(arguments.seed, arguments.files, arguments.large)
    if not arguments.no_fields:
        cases += field_cases()
    cases += day_cases(arguments.seed, arguments.days)
    cases += hostile_key_cases(arguments.seed, arguments.days)
    cases += journal_cases(arguments.seed, arguments.journals, new)
    cases += bench_cases(arguments.bench)
    if not arguments.no_fields:
        cases += save_cases()
    jobs = []
    by_key = {}
    for name, inputs, commands in cases:
        for command in commands:
            label, argv, keys = command[:3]
            extra = command[3] if len(command) > 3 else {}
            jobs.append((old, new, arguments.work, name, inputs, label, argv, keys, extra, frozen))
            by_key[(name, label)] = (inputs, argv, keys, extra)
    print(f"{len(cases)} inputs, {len(jobs)} runs of each program", flush=True)
    differences = []
    with multiprocessing.Pool(arguments.workers) as pool:
        for done, (name, label, parts, outcome) in enumerate(
                pool.imap_unordered(run_case, jobs, chunksize=4), 1):
            if parts:
                differences.append((name, label, parts, outcome))
                print(f"DIFFERENT {name} {label}: {', '.join(parts)}", flush=True)
            if done % 500 == 0:
                print(f"  {done}/{len(jobs)} runs compared", flush=True)
    seen = set()
    for name, label, parts, outcome in sorted(differences):
        inputs, argv, keys, extra = by_key[(name, label)]
        folder = write_difference(arguments.out, name, label, {**inputs, **extra}, keys, outcome)
        print(f"{name} {label}: {', '.join(parts)} -> {folder}")
        signature = (label.split()[0], tuple(parts))
        if arguments.no_reduce or signature in seen:
            continue
        seen.add(signature)
        small_inputs, small_keys = reduce_case(old, new, arguments.work, inputs, argv, keys, extra,
                                               frozen, parts)
        small_folder = write_difference(arguments.out, name, label, {**small_inputs, **extra},
                                        small_keys, None, "-smallest")
        print(f"  smallest input in {small_folder}")
    print(f"{len(differences)} of {len(jobs)} runs differed")
    return 1 if differences else 0


if __name__ == "__main__":
    sys.exit(main())
