#!/usr/bin/env python3
"""Writes a tournament file of PLAYERS scored cards on standard output, as
the program's save writes one: the header, the pars 4 4 3 5 4 4 3 4 5 on
both nines, one record per player in four classes (a few names with a
comma, an ampersand or an accent), the closing record. The hole scores are
par to three over, drawn from a generator seeded by the player number (the
same file every time); the handicap is about four fifths of the strokes
over par, so nets repeat and the tie-breaks have work.

With --typos, the seventh hole of every hundredth card is one stroke more
(its totals follow), as a second typing of the cards might have it.

Usage: tournament_file.py PLAYERS [--typos]
"""

import random
import sys

PARS = [4, 4, 3, 5, 4, 4, 3, 4, 5] * 2


def number(value):
    text = f"{value:g}"
    return ("-" if value < 0 else " ") + text.lstrip("-") + " "


def main():
    players = int(sys.argv[1])
    typos = "--typos" in sys.argv[2:]
    out = sys.stdout.buffer
    head = f"SPRING OPEN,{number(players + players // 4)},RIVERSIDE,{number(72)},"
    head += "".join(number(p) + "," for p in PARS)
    out.write(head.encode())
    for p in range(1, players + 1):
        draw = random.Random(p)
        holes = [par + draw.choice((-1, 0, 0, 0, 1, 1, 1, 2, 3)) for par in PARS]
        if typos and p % 100 == 0:
            holes[6] += 1
        front, back = sum(holes[:9]), sum(holes[9:])
        gross = front + back
        handicap = min(max(gross - 72 - 2, 0) * 0.8, 50) // 1
        name = f"PLAYER {p}"
        if p % 10 == 0:
            name = f'"{name}, JR"'
        elif p % 10 == 5:
            name += " & SON"
        elif p % 10 == 7:
            name = "J\u00d6RG " + name
        fields = [number(p), name, number(p % 4 + 1)] + [number(s) for s in holes]
        fields += [number(front), number(back), number(gross), number(handicap),
                   number(gross - handicap)]
        out.write((",".join(fields) + "\r\n").encode())
    out.write(f"{number(0)},FINAL,{number(0)}\r\n".encode())


if __name__ == "__main__":
    main()
