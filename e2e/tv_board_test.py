#!/usr/bin/env python3
"""The television page of `callaway serve` ("/tv") in headless Chromium at
the sizes of a television, 1280x720 and 1920x1080, with a field of 40 and
one of 200 cards: every turn in view at its time and inside the screen, the
turns together the standings of `callaway results` with no place group
split between two turns, a tie longer than a screen whole in one turn, and a
screenshot of the turns for a person to look at.

Usage: tv_board_test.py PROGRAM TESTDATA OUTPUT [unittest arguments]
"""

import os
import re
import shutil
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import export_support  # noqa: E402
import serve_test  # noqa: E402
from export_page_test import start_browser  # noqa: E402

TESTDATA = None
OUTPUT = None
SIZES = ((1280, 720), (1920, 1080))

# Each turn as the browser lays it out at the time it is in view: its id,
# heading, box and rows (place, number, and the bottom and right edges of
# the row's cells).
TURNS = """
const animations = document.getAnimations();
animations.forEach(a => a.pause());
return Array.from(document.querySelectorAll('.panel'), (panel, turn) => {
    animations.forEach(a => { a.currentTime = turn * 15000 + 7500; });
    const box = panel.getBoundingClientRect();
    // The screen below the header, which clips the strip of turns.
    const screen = document.querySelector('.screen').getBoundingClientRect();
    const others = Array.from(document.querySelectorAll('.panel')).filter(p => p !== panel)
        .filter(p => { const b = p.getBoundingClientRect();
                       return b.bottom > screen.top + 0.5 && b.top < screen.bottom - 0.5; })
        .length;
    return {
        id: panel.id, heading: panel.querySelector('h2').textContent,
        top: box.top, bottom: box.bottom, othersInView: others,
        clipped: panel.scrollHeight > panel.clientHeight,
        rows: Array.from(panel.querySelectorAll('tbody tr'), row => {
            const cells = Array.from(row.cells, c => c.getBoundingClientRect());
            return {place: row.cells[0].textContent, number: row.cells[1].textContent,
                    top: Math.min(...cells.map(c => c.top)),
                    bottom: Math.max(...cells.map(c => c.bottom)),
                    left: Math.min(...cells.map(c => c.left)),
                    right: Math.max(...cells.map(c => c.right))};
        })};
});"""


class TvBoardTest(unittest.TestCase):

    def setUp(self):
        self.directory = tempfile.mkdtemp(prefix="callaway-tv-")
        self.stoppers = []

    def tearDown(self):
        for stop in reversed(self.stoppers):
            stop()
        shutil.rmtree(self.directory, ignore_errors=True)

    def serve(self, fixture):
        """Retrieves FIXTURE (from e2e/testdata's folders) in the program,
        which starts the directory's journal, and serves it; the server."""
        for folder in ("export", "field"):
            path = os.path.join(TESTDATA, folder, fixture)
            if os.path.exists(path):
                shutil.copy(path, self.directory)
        done = subprocess.run([serve_test.PROGRAM], cwd=self.directory, capture_output=True,
                              input=f"5\n{fixture}\n".encode(), timeout=serve_test.TIMEOUT)
        self.assertEqual(0, done.returncode)
        server = serve_test.Server(self.directory)
        self.stoppers.append(server.kill)
        return server

    def check_turns(self, fixture, width, height, turns):
        where = f"{fixture} at {width}x{height}"
        self.assertGreater(len(turns), 1, where)
        blocks = export_support.results_blocks(fixture, self.directory)
        shown = {}
        for turn in turns:
            what = f"{where}, {turn['heading']}"
            # In view at its time, alone, and nothing of it cut off.
            self.assertGreaterEqual(turn["top"], 0, what)
            self.assertLessEqual(turn["bottom"], height + 0.5, what)
            self.assertEqual(0, turn["othersInView"], what)
            self.assertFalse(turn["clipped"], what)
            for row in turn["rows"]:
                self.assertGreaterEqual(row["top"], turn["top"], (what, row))
                self.assertLessEqual(row["bottom"], height + 0.5, (what, row))
                self.assertGreaterEqual(row["left"], 0, (what, row))
                self.assertLessEqual(row["right"], width + 0.5, (what, row))
            label = re.sub(r" \d+(-\d+)? OF \d+$", "", turn["heading"])
            shown.setdefault(label, []).append(turn)
        self.assertEqual(list(blocks), list(shown), where)
        for label, lines in blocks.items():
            rows = [(r["place"], r["number"]) for t in shown[label] for r in t["rows"]]
            self.assertEqual([(line["place"], line["number"]) for line in lines], rows,
                             (where, label))
            parts = shown[label]
            if len(parts) == 1:
                self.assertEqual(label, parts[0]["heading"], where)
            # Each turn says which lines of the class it shows, and a place
            # never continues in the next turn.
            first = 1
            for turn, following in zip(parts, parts[1:] + [None]):
                count = len(turn["rows"])
                if len(parts) > 1:
                    span = f"{first}" if count == 1 else f"{first}-{first + count - 1}"
                    self.assertEqual(f"{label} {span} OF {len(lines)}", turn["heading"], where)
                first += count
                if following is not None and turn["rows"][-1]["place"] != "NR":
                    self.assertNotEqual(turn["rows"][-1]["place"],
                                        following["rows"][0]["place"], (where, label))

    def look_at(self, fixture, expect_long_tie):
        server = self.serve(fixture)
        for width, height in SIZES:
            driver = start_browser(width, height, False)
            self.stoppers.append(driver.quit)
            driver.get(server.url("/tv"))
            self.assertEqual([width, height],
                             driver.execute_script("return [innerWidth, innerHeight]"))
            turns = driver.execute_script(TURNS)
            self.check_turns(fixture, width, height, turns)
            longest = max(len(t["rows"]) for t in turns)
            if expect_long_tie:
                # The field's place of 20 cards tied after every step is one
                # turn, in a smaller type.
                tied = [t for t in turns if len(t["rows"]) == longest][0]
                self.assertEqual(20, longest)
                self.assertEqual(1, len({r["place"] for r in tied["rows"]}))
                self.assertIn("shrink-", driver.execute_script(
                    "return document.getElementById(arguments[0]).className", tied["id"]))
            else:
                self.assertLessEqual(longest, 15)
            for number, turn in enumerate(turns):
                if number in (0, 1) or len(turn["rows"]) == longest:
                    driver.execute_script(
                        "document.getAnimations().forEach(a => { a.currentTime = %d; })"
                        % (number * 15000 + 7500))
                    path = os.path.join(OUTPUT, f"tv-{fixture}-{width}x{height}-{number + 1}.png")
                    self.assertTrue(driver.save_screenshot(path))
            driver.quit()
            self.stoppers.remove(driver.quit)

    def test_a_board_opened_before_the_first_card_turns_once_the_cards_come(self):
        server = serve_test.Server(self.directory)
        self.stoppers.append(server.kill)
        driver = start_browser(1280, 720, False)
        self.stoppers.append(driver.quit)
        driver.get(server.url("/tv"))
        self.assertIn("WAITING FOR THE FIRST CARD", driver.find_element("tag name", "body").text)
        program = serve_test.PipedProgram(self.directory)
        self.stoppers.append(program.kill)
        program.type(serve_test.setup_lines("LATE OPEN", 20))
        for card in range(17):
            program.type(serve_test.card_lines(f"PLAYER {card + 1}", 1,
                                               [card % 3, card % 2, 1, 0]))
        program.type(["END", "4", "LATE"])
        program.wait_until_shown("ENTER YOUR SELECTION:", 2)
        deadline = serve_test.time.monotonic() + serve_test.TIMEOUT
        while driver.execute_script("return document.querySelectorAll('.panel tbody tr').length") < 17:
            self.assertLess(serve_test.time.monotonic(), deadline, "the cards never showed")
            serve_test.time.sleep(0.2)
        # The board's own style came with the cards: it turns, and each turn
        # fits the screen.
        self.assertEqual(1, driver.execute_script("return document.getAnimations().length"))
        self.check_turns("LATE", 1280, 720, driver.execute_script(TURNS))
        self.assertEqual(0, program.finish())

    def test_a_field_of_40_in_turns_of_whole_places(self):
        self.look_at("FIELD40", False)

    def test_200_cards_with_a_tie_longer_than_a_screen(self):
        self.look_at("FIELD200", True)


def main():
    global TESTDATA, OUTPUT
    if len(sys.argv) < 4:
        sys.exit(f"usage: {sys.argv[0]} PROGRAM TESTDATA OUTPUT [unittest arguments]")
    program, TESTDATA, OUTPUT = (os.path.abspath(a) for a in sys.argv[1:4])
    os.makedirs(OUTPUT, exist_ok=True)
    del sys.argv[1:4]
    serve_test.PROGRAM = export_support.PROGRAM = program
    serve_test.OUTPUT = OUTPUT
    unittest.main(module="__main__")


if __name__ == "__main__":
    main()
