#!/usr/bin/env python3
"""The workbook that `callaway export --xlsx` writes, read back with openpyxl
and compared cell by cell with `callaway results`, the spreadsheet file and
the tournament file; and the spreadsheet file left as it was beside it.

Usage: export_xlsx_test.py PROGRAM TESTDATA OUTPUT [unittest arguments]
"""

import os
import shutil
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import export_support as support  # noqa: E402
from export_csv_test import read_csv, tournament_cards  # noqa: E402

try:
    import openpyxl
except ImportError:  # pragma: no cover - the Debian package is missing
    openpyxl = None

STANDINGS_HEADER = ["Place", "Player number", "Name", "Gross", "Handicap", "Net", "Tie-break"]
CARDS_HEADER = (["Player number", "Name", "Class code", "Class", "Place"] +
                [f"Hole {h}" for h in range(1, 19)] +
                ["Front nine", "Back nine", "Gross", "Handicap", "Net"])


def shown(value):
    """A number field as the results and the CSV write it: 83.0 -> "83"."""
    if isinstance(value, bool) or not isinstance(value, (int, float)):
        raise AssertionError(f"not a number: {value!r}")
    return str(int(value)) if value == int(value) else repr(float(value))


def text(value):
    """A text cell; an empty one reads back as None."""
    return "" if value is None else value


def clean(name):
    """A name as the workbook holds it: bytes that are not UTF-8 (read here
    through surrogateescape) become U+FFFD, one for each."""
    return "".join("\ufffd" if "\udc80" <= c <= "\udcff" else c for c in name)


@unittest.skipIf(openpyxl is None, "python3-openpyxl is not installed")
class ExportXlsxTest(unittest.TestCase):

    def test_every_sheet_reads_back_as_the_results(self):
        with support.WorkDirectory() as directory:
            done = support.run(["export", "DAY1", "--xlsx", "DAY1.xlsx", "--csv", "DAY1.csv"],
                               directory)
            self.assertEqual(0, done.returncode, done.stderr)
            self.assertEqual(b"", done.stdout + done.stderr)
            path = os.path.join(directory, "DAY1.xlsx")
            shutil.copy(path, support.OUTPUT)
            book = openpyxl.load_workbook(path)

            blocks = support.results_blocks("DAY1", directory)
            cards = tournament_cards(os.path.join(directory, "DAY1"))
            self.assertEqual(list(blocks) + ["Cards", "Prizes"], book.sheetnames)
            for label, lines in blocks.items():
                sheet = book[label]
                rows = list(sheet.iter_rows(values_only=True))
                self.assertEqual(STANDINGS_HEADER, list(rows[0]), label)
                self.assertEqual(len(lines), len(rows) - 1, label)
                for line, row in zip(lines, rows[1:]):
                    place, number, name, gross, handicap, net, note = row
                    self.assertEqual(line["place"], place)
                    for field, value in (("number", number), ("gross", gross),
                                         ("handicap", handicap), ("net", net)):
                        self.assertEqual(line[field], shown(value), (label, field, row))
                    # The results show 19 characters of a name; the sheet the
                    # whole name, in UTF-8.
                    whole = clean(cards[line["number"]]["name"])
                    self.assertEqual(whole, name)
                    self.assertTrue(whole.startswith(line["name"]), (line["name"], whole))
                    self.assertEqual(line["note"], text(note))
                self.assertEqual("A2", sheet.freeze_panes, label)
                self.assertTrue(all(cell.font.b for cell in sheet[1]), label)

            names = [row[1] for sheet in book.worksheets
                     for row in sheet.iter_rows(min_row=2, values_only=True)]
            self.assertIn("JOS\u00c9 M\u00dcLLER", names)
            self.assertIn("REN\ufffd FAURE", names)
            self.assertIn("=1+2", names)  # a text cell, never a formula

            sheet = book["Cards"]
            rows = list(sheet.iter_rows(values_only=True))
            self.assertEqual(CARDS_HEADER, list(rows[0]))
            self.assertEqual(len(cards), len(rows) - 1)
            places = {line["number"]: line["place"] for lines in blocks.values()
                      for line in lines}
            for (number, card), row in zip(cards.items(), rows[1:]):
                self.assertEqual(number, shown(row[0]))
                self.assertEqual(clean(card["name"]), row[1])
                self.assertEqual(card["class"], shown(row[2]))
                self.assertEqual(places[number], row[4])
                self.assertEqual(card["holes"], [shown(v) for v in row[5:23]])
                self.assertEqual([card[k] for k in ("front", "back", "gross", "handicap", "net")],
                                 [shown(v) for v in row[23:]])
            self.assertEqual("A2", sheet.freeze_panes)

            # Every column is at least as wide as its longest text.
            for sheet in book.worksheets:
                for column in sheet.iter_cols():
                    letter = column[0].column_letter
                    longest = max(len(shown(c.value) if isinstance(c.value, (int, float))
                                      else text(c.value)) for c in column)
                    width = sheet.column_dimensions[letter].width
                    self.assertGreaterEqual(width, min(longest, 58), (sheet.title, letter))

    def test_the_spreadsheet_file_stays_as_it_was(self):
        with support.WorkDirectory() as directory:
            alone = support.run(["export", "DAY1", "--csv", "ALONE.csv"], directory)
            both = support.run(["export", "DAY1", "--csv", "BOTH.csv", "--xlsx", "BOTH.xlsx"],
                               directory)
            self.assertEqual(0, alone.returncode, alone.stderr)
            self.assertEqual(0, both.returncode, both.stderr)
            alone_bytes, _ = read_csv(os.path.join(directory, "ALONE.csv"))
            both_bytes, _ = read_csv(os.path.join(directory, "BOTH.csv"))
            self.assertEqual(alone_bytes, both_bytes)
            # Still no byte order mark: scripts read the first field as it is.
            self.assertTrue(alone_bytes.startswith(b"class code,class,place,"))


if __name__ == "__main__":
    support.main()
