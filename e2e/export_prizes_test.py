#!/usr/bin/env python3
"""The prize list of the hand-worked prize-giving (e2e/testdata/prizes) as
`callaway export` writes it, against the lines of `callaway prizes`: on the
results page opened in headless Chromium, in the prizes' spreadsheet file
read with the csv module, and in the workbook's sheet read with openpyxl.

Usage: export_prizes_test.py PROGRAM TESTDATA OUTPUT [unittest arguments]
"""

import csv
import io
import os
import shutil
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import export_support as support  # noqa: E402

from selenium import webdriver  # noqa: E402
from selenium.webdriver.chrome.service import Service  # noqa: E402
from selenium.webdriver.common.by import By  # noqa: E402

try:
    import openpyxl
except ImportError:  # the test of the workbook is skipped
    openpyxl = None


def card_fields(line):
    """The columns of a card line of the prize list: place, number, name,
    class and what follows (score, amount), each without its blanks."""
    return {
        "place": line[0:7].strip(),
        "number": line[7:15].strip(),
        "name": line[17:36].strip(),
        "class": line[38:51].strip(),
        "last": line[53:].strip(),
    }


def prize_list(directory, fixture="DAY"):
    """`callaway prizes FIXTURE` as data: the prizes (name, rule, awards with
    their reasons, or none), the side prizes and the twos."""
    done = support.run(["prizes", fixture], directory)
    if done.returncode not in (0, 1):
        raise AssertionError(f"prizes failed: {done.stderr!r}")
    blocks = done.stdout.decode("utf-8").rstrip("\n").split("\n\n")
    prizes, sides, twos = [], [], None
    for block in blocks[1:]:
        lines = block.split("\n")
        if lines[0] == "SIDE PRIZES":
            for name, winner in zip(lines[1::2], lines[2::2]):
                side = {"prize": name}
                if winner.startswith("    NO CARD"):
                    side["refused"] = winner.strip()
                else:
                    side.update(card_fields(winner))
                sides.append(side)
        elif lines[0].startswith("TWOS: "):
            twos = {"rule": lines[0], "shares": [], "left": None}
            for line in lines[1:]:
                if line.endswith(" LEFT IN THE POOL"):
                    twos["left"] = line
                else:
                    fields = card_fields(line)
                    holes, amount = fields["last"].rsplit(None, 1)
                    fields.update(holes=holes.strip(), amount=amount)
                    twos["shares"].append(fields)
        else:
            prize = {"name": lines[0], "rule": lines[1], "awards": []}
            for line in lines[2:]:
                if line.startswith("    "):
                    prize["awards"][-1]["reasons"].append(line.strip())
                elif line.startswith("NOT AWARDED: "):
                    prize["none"] = line
                else:
                    fields = card_fields(line)
                    fields["reasons"] = []
                    prize["awards"].append(fields)
            prizes.append(prize)
    return prizes, sides, twos


def start_browser():
    options = webdriver.ChromeOptions()
    for argument in ("--headless=new", "--no-sandbox", "--disable-gpu",
                     "--disable-dev-shm-usage", "--window-size=1200,900"):
        options.add_argument(argument)
    return webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)


def span(element, kind):
    return element.find_element(By.CSS_SELECTOR, "span." + kind).text


def exported(directory, option, name):
    done = support.run(["export", "DAY", option, name], directory)
    if done.returncode != 0:
        raise AssertionError(f"export failed: {done.stderr!r}")
    shutil.copy(os.path.join(directory, name), support.OUTPUT)
    return os.path.join(directory, name)


def assert_shows_prize_list(test, section, prizes, sides, twos):
    """Checks that the page's section#prizes (as rendered) shows the prize list
    of prize_list: every prize with its rule, each award's place, number,
    name, class, score and reasons, the side prizes and the twos."""
    shown = section.find_elements(By.CSS_SELECTOR, "section.prize:not([id])")
    test.assertEqual(len(prizes), len(shown))
    for prize, element in zip(prizes, shown):
        test.assertEqual(prize["name"], element.find_element(By.TAG_NAME, "h3").text)
        test.assertEqual(prize["rule"], element.find_element(By.CSS_SELECTOR,
                                                             "p.rule").text)
        awards = element.find_elements(By.CSS_SELECTOR, "li.award")
        test.assertEqual(len(prize["awards"]), len(awards), prize["name"])
        none = [e.text for e in element.find_elements(By.CSS_SELECTOR, "p.none")]
        test.assertEqual([prize["none"]] if "none" in prize else [], none, prize["name"])
        for award, item in zip(prize["awards"], awards):
            test.assertEqual(award["place"], span(item, "place"))
            test.assertEqual(award["number"], span(item, "no"))
            test.assertEqual(award["name"], span(item, "name"))
            test.assertEqual(award["class"], span(item, "class"))
            test.assertEqual(award["last"], span(item, "score"))
            reasons = [r.text for r in item.find_elements(By.CSS_SELECTOR,
                                                          "ul.reasons li")]
            test.assertEqual(award["reasons"], reasons, award)
            test.assertTrue(item.is_displayed())
    items = section.find_elements(By.CSS_SELECTOR, "li.side")
    test.assertEqual(len(sides), len(items))
    for side, item in zip(sides, items):
        test.assertEqual(side["prize"], span(item, "prize"))
        if "refused" in side:
            test.assertEqual(side["refused"], span(item, "refused"))
        else:
            test.assertEqual(side["number"], span(item, "no"))
            test.assertEqual(side["name"], span(item, "name"))
            test.assertEqual(side["class"], span(item, "class"))
            nr = [e.text for e in item.find_elements(By.CSS_SELECTOR, "span.nr")]
            test.assertEqual([side["last"]] if side["last"] else [], nr)
    if twos is None:
        test.assertEqual([], section.find_elements(By.ID, "twos"))
        return
    box = section.find_element(By.ID, "twos")
    test.assertEqual(twos["rule"], box.find_element(By.CSS_SELECTOR, "p.rule").text)
    left = [e.text for e in box.find_elements(By.CSS_SELECTOR, "p.left")]
    test.assertEqual([twos["left"]] if twos["left"] else [], left)
    shares = box.find_elements(By.CSS_SELECTOR, "li.share")
    test.assertEqual(len(twos["shares"]), len(shares))
    for share, item in zip(twos["shares"], shares):
        for field, kind in (("number", "no"), ("name", "name"), ("class", "class"),
                            ("holes", "holes"), ("amount", "amount")):
            test.assertEqual(share[field], span(item, kind), (share, field))


class ExportPrizesTest(unittest.TestCase):

    def test_the_page_shows_the_prize_list_of_the_command(self):
        with support.WorkDirectory() as directory:
            prizes, sides, twos = prize_list(directory)
            self.assertEqual(5, len(prizes))
            page = exported(directory, "--html", "DAY.html")
            driver = start_browser()
            try:
                driver.get("file://" + page)
                section = driver.find_element(By.ID, "prizes")
                # First on the page, above the standings.
                self.assertLess(section.location["y"],
                                driver.find_element(By.ID, "standings").location["y"])
                assert_shows_prize_list(self, section, prizes, sides, twos)
                driver.save_screenshot(os.path.join(support.OUTPUT, "prizes.png"))
            finally:
                driver.quit()

    def test_the_prizes_file_holds_every_award_of_the_command(self):
        with support.WorkDirectory() as directory:
            prizes, sides, twos = prize_list(directory)
            path = exported(directory, "--prizes-csv", "PRIZES.csv")
            with open(path, newline="", encoding="utf-8") as f:
                rows = list(csv.DictReader(f))
            expected = []
            for prize in prizes:
                for award in prize["awards"]:
                    decided, score = award["last"].split()
                    expected.append([prize["name"], award["place"], award["number"],
                                     award["name"], award["class"], decided, score, "",
                                     "; ".join(award["reasons"])])
            for side in sides:
                if "refused" in side:
                    number = side["refused"].split()[4]
                    expected.append([side["prize"], "SIDE PRIZE", number, "", "", "", "", "",
                                     side["refused"]])
                else:
                    expected.append([side["prize"], "SIDE PRIZE", side["number"], side["name"],
                                     side["class"], "", "", "", side["last"]])
            for share in twos["shares"]:
                expected.append(["TWOS", share["holes"], share["number"], share["name"],
                                 share["class"], "", "", share["amount"], ""])
            got = [[r["prize"], r["place"], r["player number"], r["name"], r["class"],
                    r["decided on"], r["score"], r["amount"], r["reasons"]] for r in rows]
            self.assertEqual(expected, got)
            # The amounts add up to the pool less what is left in it.
            paid = sum(round(float(r["amount"]) * 100) for r in rows if r["amount"])
            self.assertEqual(4550 - 2, paid)

    @unittest.skipIf(openpyxl is None, "python3-openpyxl is not installed")
    def test_the_workbook_sheet_of_prizes_is_the_prizes_file(self):
        with support.WorkDirectory() as directory:
            path = exported(directory, "--prizes-csv", "PRIZES.csv")
            with open(path, newline="", encoding="utf-8") as f:
                rows = list(csv.reader(f))
            book = openpyxl.load_workbook(exported(directory, "--xlsx", "DAY.xlsx"))
            sheet = list(book["Prizes"].iter_rows(values_only=True))
            self.assertEqual([name[0].upper() + name[1:] for name in rows[0]], list(sheet[0]))
            self.assertEqual(len(rows), len(sheet))
            for row, cells in zip(rows[1:], sheet[1:]):
                shown = []
                for cell in cells:
                    if cell is None:
                        shown.append("")
                    elif isinstance(cell, float) and cell != int(cell):
                        shown.append(f"{cell:.2f}")
                    elif isinstance(cell, (int, float)):
                        shown.append(str(int(cell)))
                    else:
                        shown.append(cell)
                # Whole amounts of money are numbers there, "45.00" here.
                if row[8].endswith(".00"):
                    row[8] = row[8][:-3]
                self.assertEqual(row, shown)
                self.assertTrue(cells[2] is None or isinstance(cells[2], (int, float)), cells)
            # Each amount of money is shown to the cent there too (22.50,
            # not 22.5).
            amounts = [row[8] for row in book["Prizes"].iter_rows(min_row=2)
                       if row[8].value is not None]
            self.assertTrue(amounts)
            for cell in amounts:
                self.assertEqual("0.00", cell.number_format, cell.value)


if __name__ == "__main__":
    support.main()
