#!/usr/bin/env python3
"""Writes the keyboard lines of a whole tournament day for N players.

The day: setup for N players on a par-72 course, every card typed in order
with the automatic backup at every 20th player (files B20, B40, ...), END at
the name prompt after the last card, the printed listing of all players, the
final report, a save (DAY), a retrieve of it, and the exit.

Usage: day_script.py N > input.txt
"""
import sys

PARS = [4, 4, 3, 5, 4, 4, 3, 4, 5] * 2


def card(player):
    """A varied but repeatable card: par plus a pattern of bogeys."""
    scores = []
    for hole, par in enumerate(PARS, start=1):
        extra = (player * 7 + hole * 3) % 5 - 1  # -1 to 3 over par
        scores.append(max(1, par + extra))
    return scores


def saves(players):
    """The day's saves in the order it makes them: (file name, cards typed by
    then). The cards are typed in player order, so a save holds the records
    of players 1 to that count."""
    made = [(f"B{p}", p) for p in range(20, players + 1, 20)]
    return made + [("DAY", players)]


def keyboard_lines(players):
    """The day's keyboard lines, without their line ends."""
    lines = ["2", "BENCHMARK OPEN", str(players), "RIVERSIDE", "72"]
    lines += [str(p) for p in PARS]
    lines += ["3", "1"]
    for player in range(1, players + 1):
        lines.append(f"PLAYER {player}")
        lines.append(str(player % 4 + 1))
        lines.append("Y")
        lines += [str(s) for s in card(player)]
        lines.append("Y")
        if player % 20 == 0:
            lines.append(f"B{player}")
    lines.append("END")
    lines += ["7", f"1,{players}", ""]
    lines += ["8"]
    lines += ["4", "DAY"]
    lines += ["5", "DAY"]
    lines += ["10"]
    return lines


def main():
    sys.stdout.write("\n".join(keyboard_lines(int(sys.argv[1]))) + "\n")


if __name__ == "__main__":
    main()
