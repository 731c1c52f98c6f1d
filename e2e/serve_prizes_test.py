#!/usr/bin/env python3
"""The prize list on the live board: `callaway serve` with the built program
typing cards beside it; once the secretary puts PRIZES.toml in the
directory, "/" shows its prize list below the standings, checked in
headless Chromium against `callaway prizes` on the file that `callaway
recover` makes of the journal; an edit of the terms is on the page again
without a restart, and a terms file with a fault shows no prize list.

Usage: serve_prizes_test.py PROGRAM OUTPUT [unittest arguments]
"""

import os
import shutil
import sys
import tempfile
import time
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import export_prizes_test as prizes_page  # noqa: E402
import export_support  # noqa: E402
import serve_test  # noqa: E402

from selenium.common.exceptions import StaleElementReferenceException  # noqa: E402
from selenium.webdriver.common.by import By  # noqa: E402

TERMS = """one_prize_per_player = true
[[prize]]
name = "BEST NET"
places = 1
[[prize]]
name = "MEN"
classes = [1]
places = PLACES
[[side_prize]]
name = "NEAREST THE PIN"
player = 2
[twos]
paid = true
pool = 10
"""


class ServePrizesTest(unittest.TestCase):

    def setUp(self):
        self.directory = tempfile.mkdtemp(prefix="callaway-serve-prizes-")
        self.stoppers = []
        export_support.PROGRAM = serve_test.PROGRAM
        export_support.OUTPUT = serve_test.OUTPUT

    def tearDown(self):
        for stop in reversed(self.stoppers):
            stop()
        shutil.rmtree(self.directory, ignore_errors=True)

    def write_terms(self, text):
        path = os.path.join(self.directory, "PRIZES.toml")
        # Written beside and renamed, as an editor saves.
        with open(path + ".new", "w") as f:
            f.write(text)
        os.replace(path + ".new", path)

    def shown_list(self, driver, server, wanted):
        """Loads "/" until its prize list holds `wanted`; the section."""
        deadline = time.monotonic() + serve_test.TIMEOUT
        while True:
            driver.get(server.url("/"))
            found = driver.find_elements(By.ID, "prizes")
            if found and wanted in found[0].text:
                return found[0]
            self.assertLess(time.monotonic(), deadline, f"the board never showed {wanted!r}")
            time.sleep(0.2)

    def test_the_board_shows_the_prize_list_of_the_terms_and_follows_them(self):
        server = serve_test.Server(self.directory)
        self.stoppers.append(server.kill)
        program = serve_test.PipedProgram(self.directory)
        self.stoppers.append(program.kill)
        program.type(serve_test.setup_lines("LIVE OPEN"))
        program.type(serve_test.card_lines("ANN LEE", 1, [1, 2, 0]))
        program.type(serve_test.card_lines("BOB KING", 1, [0, 1, 0]))
        program.type(serve_test.card_lines("CARL DIX", 3, [1, 1, 0]))
        program.type(serve_test.card_lines("DAN NOLL", 1, [0, -1, 1]))
        program.wait_until_shown("NET SCORE", 4)
        body = serve_test.ServeTest.wait_for_page(self, server, "/", "DAN NOLL")
        # No terms yet: no prize list.
        self.assertNotIn(b'id="prizes"', body)

        from export_page_test import start_browser
        driver = start_browser(1280, 800, False)
        self.stoppers.append(driver.quit)
        for places in (1, 2):
            self.write_terms(TERMS.replace("PLACES", str(places)))
            done = export_support.run(["recover", "DAY"], self.directory)
            self.assertEqual(0, done.returncode, done.stderr)
            listed = prizes_page.prize_list(self.directory, "DAY")
            men = listed[0][1]
            self.assertEqual(places, len(men["awards"]), men)
            # The page reloads itself when the board's version changes: a
            # check that meets a page being replaced looks at the new one.
            for attempt in range(3):
                try:
                    section = self.shown_list(driver, server, men["rule"])
                    # Below the standings.
                    self.assertGreater(section.location["y"],
                                       driver.find_element(By.ID, "standings").location["y"])
                    prizes_page.assert_shows_prize_list(self, section, *listed)
                    break
                except StaleElementReferenceException:
                    self.assertLess(attempt, 2, "the page never held still")
            driver.save_screenshot(os.path.join(serve_test.OUTPUT, f"prizes-{places}.png"))
            os.remove(os.path.join(self.directory, "DAY"))

        # A fault in the terms: the list goes until they are mended.
        self.write_terms("[[prize]]\nplaces = 1\n")
        deadline = time.monotonic() + serve_test.TIMEOUT
        while b'id="prizes"' in server.get("/")[2]:
            self.assertLess(time.monotonic(), deadline, "the list stayed with terms at fault")
            time.sleep(0.2)


if __name__ == "__main__":
    serve_test.take_arguments()
    unittest.main()
