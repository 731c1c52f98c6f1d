#!/usr/bin/env python3
"""Writes the field fixtures of the page and television tests,
e2e/testdata/export/FIELD40 and e2e/testdata/field/FIELD200, by typing their
cards into the built program in piped mode and saving them, so that every
handicap and net is the program's own.

Usage: make_field_fixtures.py PROGRAM

FIELD40 is a field of 40: 21 men members with three places tied after every
countback step (T12, T15 and T17), a card left incomplete, a 40-character name
and names with accents. FIELD200 is 200 cards, with a place of 20 cards
tied after every step, more than a television screen holds.
"""

import os
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
PARS = [4, 4, 3, 5, 4, 4, 3, 4, 5] * 2
FIRST = ["JOSEPH", "KENNETH", "MARY", "ANN", "PETER", "SUSAN", "DAVID", "LINDA", "JAMES",
         "KAREN", "ROBERT", "HELEN", "THOMAS", "RUTH", "GEORGE", "ALICE", "FRANK", "JOAN"]
LAST = ["MORRISON", "FERGUSON", "MACDONALD", "O'BRIEN", "SMITH", "CAMPBELL", "STEWART",
        "ROBERTSON", "THOMSON", "ANDERSON", "MURRAY", "REID", "SCOTT", "CLARK", "WATSON"]
LONG_NAME = "MAXIMILIAN ALEXANDER WOLFE-HETHERINGTONS"  # 40 characters


def scores(seed):
    """Eighteen hole scores from a small generator: par less 1 to par plus 3."""
    value = seed * 7919 + 17
    out = []
    for par in PARS:
        value = (value * 1103515245 + 12345) % 2147483648
        out.append(par + [0, 1, 1, 2, 0, -1, 1, 3, 2, 0][value // 65536 % 10])
    return out


def cards40():
    cards = []
    for i in range(40):
        code = 1 if i < 21 else (2 if i < 27 else (3 if i < 36 else 4))
        name = f"{FIRST[i % len(FIRST)]} {LAST[i % len(LAST)]}"
        cards.append([name, code, scores(i)])
    cards[3][0] = LONG_NAME
    cards[7][0] = "JOS\u00c9 M\u00dcLLER"
    cards[30][0] = "\u00c5SA STR\u00d6M"
    # Equal at every step: two pairs of men members.
    cards[10][2] = list(cards[4][2])
    cards[15][2] = list(cards[9][2])
    cards[17][2] = list(cards[2][2])  # T15: across the end of a television's turn
    cards[20][2] = scores(99)[:17] + [0]  # an incomplete card
    return cards


def cards200():
    cards = []
    for i in range(200):
        code = 1 + i % 4
        name = f"{FIRST[i % len(FIRST)]} {LAST[(i // 3) % len(LAST)]} {i + 1}"
        cards.append([name, code, scores(i)])
    tied = scores(1000)
    for i in range(0, 80, 4):  # twenty men members with one card
        cards[i][2] = list(tied)
    return cards


def keys(title, cards):
    lines = ["2", title, str(len(cards)), "PINE HILLS", "72"] + [str(p) for p in PARS]
    lines += ["3", "1"]
    for number, (name, code, holes) in enumerate(cards, start=1):
        lines += [name, str(code), "Y"] + [str(h) for h in holes] + ["Y"]
        if number % 20 == 0:
            lines.append(f"BACKUP{number}")  # the save after every 20th card
    return lines + ["END", "4", title]


def write(program, folder, title, cards):
    """Types the cards in a scratch directory and copies the saved file."""
    os.makedirs(folder, exist_ok=True)
    with tempfile.TemporaryDirectory() as scratch:
        done = subprocess.run([program], cwd=scratch, capture_output=True, timeout=120,
                              input=("\n".join(keys(title, cards)) + "\n").encode())
        if done.returncode != 0:
            sys.exit(f"{title}: the program ended with {done.returncode}")
        shutil.copy(os.path.join(scratch, title), os.path.join(folder, title))
    print(os.path.join(folder, title))


def main():
    if len(sys.argv) != 2:
        sys.exit(f"usage: {sys.argv[0]} PROGRAM")
    program = os.path.abspath(sys.argv[1])
    write(program, os.path.join(HERE, "testdata", "export"), "FIELD40", cards40())
    write(program, os.path.join(HERE, "testdata", "field"), "FIELD200", cards200())


if __name__ == "__main__":
    main()
