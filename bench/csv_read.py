#!/usr/bin/env python3
"""Reads a tournament file with the csv module and nothing more: every row
taken apart into its fields, as the least a script reading the file does.
The yardstick of companion_commands.py.

Usage: csv_read.py FILE
"""

import csv
import sys


def main():
    rows = 0
    with open(sys.argv[1], newline="", encoding="utf-8") as f:
        for _ in csv.reader(f):
            rows += 1
    return 0 if rows else 1


if __name__ == "__main__":
    sys.exit(main())
