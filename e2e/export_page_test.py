#!/usr/bin/env python3
"""The results page that `callaway export --html` writes, opened in headless
Chromium through Selenium: the standings rows as rendered, hostile names,
a phone's and a desktop's width (with screenshots saved for a person to look
at), the print style, and the HTML checker.

Usage: export_page_test.py PROGRAM TESTDATA SCREENSHOTS [unittest arguments]
"""

import os
import re
import subprocess
import sys
import unittest
import zlib

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import export_support as support  # noqa: E402

from selenium import webdriver  # noqa: E402
from selenium.webdriver.chrome.service import Service  # noqa: E402
from selenium.webdriver.common.by import By  # noqa: E402


def export_page(directory, fixture):
    """Exports FIXTURE's page in `directory`; the page's path."""
    page = os.path.join(directory, fixture + ".html")
    done = support.run(["export", fixture, "--html", page], directory)
    if done.returncode != 0:
        raise AssertionError(f"export failed: {done.stderr!r}")
    return page


def start_browser(width, height, mobile):
    options = webdriver.ChromeOptions()
    for argument in ("--headless=new", "--no-sandbox", "--disable-gpu",
                     "--disable-dev-shm-usage", f"--window-size={width},{height}"):
        options.add_argument(argument)
    driver = webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)
    # The headless window is never narrower than 500 px: a phone's width
    # needs the device metrics of a phone.
    driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
        "width": width, "height": height, "deviceScaleFactor": 1, "mobile": mobile})
    return driver


def png_colours(png):
    """The number of different pixels of an 8-bit RGB or RGBA PNG."""
    assert png[:8] == b"\x89PNG\r\n\x1a\n", "not a PNG"
    at, data, header = 8, b"", None
    while at < len(png):
        length = int.from_bytes(png[at:at + 4], "big")
        kind = png[at + 4:at + 8]
        body = png[at + 8:at + 8 + length]
        if kind == b"IHDR":
            header = body
        elif kind == b"IDAT":
            data += body
        at += 12 + length
    width = int.from_bytes(header[0:4], "big")
    height = int.from_bytes(header[4:8], "big")
    depth, colour = header[8], header[9]
    assert depth == 8 and colour in (2, 6), f"PNG of depth {depth}, colour type {colour}"
    size = 3 if colour == 2 else 4
    raw = zlib.decompress(data)
    stride = width * size
    previous = bytearray(stride)
    colours = set()
    for y in range(height):
        line = raw[y * (stride + 1):(y + 1) * (stride + 1)]
        kind, row = line[0], bytearray(line[1:])
        for x in range(stride):
            left = row[x - size] if x >= size else 0
            up = previous[x]
            corner = previous[x - size] if x >= size else 0
            if kind == 1:
                row[x] = (row[x] + left) & 255
            elif kind == 2:
                row[x] = (row[x] + up) & 255
            elif kind == 3:
                row[x] = (row[x] + (left + up) // 2) & 255
            elif kind == 4:
                p = left + up - corner
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
                predictor = left if pa <= pb and pa <= pc else up if pb <= pc else corner
                row[x] = (row[x] + predictor) & 255
        for x in range(0, stride, size):
            colours.add(bytes(row[x:x + size]))
        previous = row
    return len(colours)


class ExportPageTest(unittest.TestCase):

    def setUp(self):
        self.work = support.WorkDirectory()
        self.directory = self.work.__enter__()
        self.driver = None

    def tearDown(self):
        if self.driver is not None:
            self.driver.quit()
        self.work.__exit__(None, None, None)

    def open(self, fixture, width=1280, height=900, mobile=False):
        page = export_page(self.directory, fixture)
        self.driver = start_browser(width, height, mobile)
        self.driver.get("file://" + page)
        return self.driver

    def rendered_rows(self):
        """The standings as the browser shows them: caption -> rows of cell
        texts, in the page's order."""
        return dict(self.driver.execute_script("""
            return Array.from(document.querySelectorAll('.standings table'), table => [
                table.caption.innerText.trim(),
                Array.from(table.tBodies[0].rows,
                           row => Array.from(row.cells, c => c.innerText.trim()))]);"""))

    def save_screenshot(self, name):
        """Saves the whole page under the screenshots folder; its PNG bytes."""
        driver = self.driver
        metrics = driver.execute_script(
            "return [innerWidth, document.scrollingElement.scrollHeight]")
        driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
            "width": metrics[0], "height": metrics[1], "deviceScaleFactor": 1,
            "mobile": metrics[0] < 500})
        path = os.path.join(support.OUTPUT, name)
        self.assertTrue(driver.save_screenshot(path), path)
        with open(path, "rb") as f:
            return f.read()

    def test_rows_are_the_standings_of_results(self):
        for tie_break in ("countback", "handicap", "none"):
            page = os.path.join(self.directory, "DAY1-" + tie_break + ".html")
            done = support.run(["export", "DAY1", "--html", page, "--tie-break", tie_break],
                               self.directory)
            self.assertEqual(0, done.returncode, done.stderr)
            if self.driver is None:
                self.driver = start_browser(1280, 900, False)
            self.driver.get("file://" + page)
            rendered = self.rendered_rows()
            expected = support.results_blocks("DAY1", self.directory, tie_break)
            self.assertEqual(list(expected), list(rendered), tie_break)
            for label, lines in expected.items():
                rows = rendered[label]
                self.assertEqual(len(lines), len(rows), label)
                for line, row in zip(lines, rows):
                    place, number, name, gross, handicap, net, note = row
                    where = f"{tie_break} {label} {line}"
                    self.assertEqual(
                        [line["place"], line["number"], line["gross"], line["handicap"],
                         line["net"], line["note"]],
                        [place, number, gross, handicap, net, note], where)
                    self.assertTrue(name.startswith(line["name"]), f"{where}: {name!r}")
        # The fixture has what the rules need: ties broken and shared, NR
        # last, an unknown class code.
        self.assertIn("NR", [row[0] for row in rendered["LADIES MEMBER"]])
        self.assertEqual("NR", rendered["LADIES MEMBER"][-1][0])
        self.assertIn("T1", [row[0] for row in rendered["MENS GUEST"]])
        self.assertIn("OTHER CODES", rendered)

    def test_hostile_names_render_as_text(self):
        driver = self.open("DAY1")
        self.assertEqual(0, driver.execute_script(
            "return document.querySelectorAll('script').length"))
        self.assertEqual(0, driver.execute_script(
            "return document.querySelectorAll('img, b, i, iframe, object').length"))
        self.assertEqual("AUTUMN CUP & PLATE <2026>", driver.title)
        self.assertEqual("AUTUMN CUP & PLATE <2026>",
                         driver.find_element(By.TAG_NAME, "h1").text)
        self.assertEqual("UTF-8", driver.execute_script("return document.characterSet"))
        names = [row[2] for rows in self.rendered_rows().values() for row in rows]
        for name in ("<script>alert(1)</script>", "<img src=x onerror=alert(2)>", "A & B",
                     "O'NEIL \"BUD\"", "LEE, ANN", "JOS\u00c9 M\u00dcLLER",
                     "\u00c5SA STR\u00d6M", "REN\ufffd FAURE"):
            self.assertIn(name, names)
        # Nothing was fetched: the page is one file.
        self.assertEqual(0, driver.execute_script(
            "return performance.getEntriesByType('resource').length"))

    def test_every_column_of_the_standings_on_a_phone(self):
        long_name = "MAXIMILIAN ALEXANDER WOLFE-HETHERINGTONS"
        for fixture in ("FIELD40", "DAY1"):
            page = export_page(self.directory, fixture)
            names = {row["name"] for row in support.results_blocks(fixture, self.directory)
                     .values() for row in row}
            for width in (320, 360, 390):
                where = f"{fixture} at {width} px"
                if self.driver is not None:
                    self.driver.quit()
                self.driver = driver = start_browser(width, 740, True)
                driver.get("file://" + page)
                self.assertEqual(width, driver.execute_script("return window.innerWidth"))
                self.assertLessEqual(
                    driver.execute_script("return document.scrollingElement.scrollWidth"),
                    width, where)
                # Nothing scrolls sideways but the holes' own table (the
                # headings that only a screen reader reads are clipped away).
                overflowing = driver.execute_script("""
                    return Array.from(document.querySelectorAll('body *'))
                        .filter(e => e.scrollWidth > e.clientWidth + 1 &&
                                     getComputedStyle(e).overflowX !== 'visible' &&
                                     getComputedStyle(e).clip === 'auto')
                        .map(e => e.querySelector('table') ? e.querySelector('table').className
                                                           : e.tagName);""")
                self.assertTrue(all(name == "holes" for name in overflowing),
                                f"{where}: {overflowing}")
                tables = driver.execute_script("""
                    const box = e => { const r = e.getBoundingClientRect();
                        return {left: r.left, right: r.right, top: r.top, width: r.width,
                                height: r.height, text: e.innerText.trim(),
                                label: getComputedStyle(e, '::before').content,
                                clipped: e.scrollWidth > e.clientWidth + 1}; };
                    return Array.from(document.querySelectorAll('.standings table'), t => ({
                        id: t.id,
                        caption: box(t.caption),
                        scrolls: t.parentElement.scrollWidth > t.parentElement.clientWidth,
                        head: Array.from(t.tHead.rows[0].cells, box),
                        rows: Array.from(t.tBodies[0].rows, r => Array.from(r.cells, box))}));""")
                self.assertTrue(tables, where)
                for table in tables:
                    what = f"{where}, {table['id']}"
                    self.assertFalse(table["scrolls"], what)
                    # The class's name reads across, on one line.
                    self.assertLess(table["caption"]["height"], 40, (what, table["caption"]))
                    # Place, Name and Net head the table in view.
                    for cell in (table["head"][0], table["head"][2], table["head"][5]):
                        self.assertGreater(cell["width"], 0, what)
                        self.assertGreaterEqual(cell["left"], 0, (what, cell))
                        self.assertLessEqual(cell["right"], width, (what, cell))
                    for row in table["rows"]:
                        place, number, name, gross, handicap, net, note = row
                        for cell in row:
                            if not cell["text"] and cell is note:
                                continue  # no note: nothing to show
                            self.assertGreater(cell["width"] * cell["height"], 0, (what, row))
                            self.assertGreaterEqual(cell["left"], 0, (what, cell))
                            self.assertLessEqual(cell["right"], width, (what, cell))
                            self.assertFalse(cell["clipped"], (what, cell))
                        # Place, name and net on the first line; the rest under
                        # them, each with its label.
                        for first in (place, name, net):
                            for second in (number, gross, handicap):
                                self.assertLess(first["top"], second["top"], (what, row))
                        self.assertEqual(['"No. "', '"Gross "', '"Hcp "'],
                                         [c["label"] for c in (number, gross, handicap)], what)
                        self.assertTrue(any(name["text"].startswith(n) for n in names),
                                        (what, name["text"]))
                shown = [row[2]["text"] for table in tables for row in table["rows"]]
                if fixture == "FIELD40":
                    self.assertEqual(40, len(shown))
                    self.assertIn(long_name, shown)  # whole, wrapped if need be
                else:
                    self.assertIn("WOLFESCHLEGELSTEINHAUSENBERGERDORFFWELCHEVORALTERNWAREN",
                                  shown)
                self.assertGreater(png_colours(self.save_screenshot(
                    f"export-{fixture}-{width}.png")), 16)

    def test_desktop_width_shows_the_chart_with_its_bars(self):
        driver = self.open("DAY1", 1280, 900, False)
        chart = driver.find_element(By.CSS_SELECTOR, "svg.chart")
        driver.execute_script("arguments[0].scrollIntoView()", chart)
        self.assertTrue(chart.is_displayed())
        self.assertGreater(chart.rect["width"], 600)
        self.assertGreater(chart.rect["height"], 200)
        bars = driver.find_elements(By.CSS_SELECTOR, "svg.chart rect.bar")
        self.assertEqual(18, len(bars))
        self.assertTrue(all(bar.is_displayed() for bar in bars))
        # The hardest hole of the holes table is the marked bar.
        over_par = [float(row.find_elements(By.TAG_NAME, "td")[2].text)
                    for row in driver.find_elements(By.CSS_SELECTOR, "table.holes tbody tr")]
        self.assertEqual(18, len(over_par))
        hardest = [h for h, value in enumerate(over_par) if value == max(over_par)]
        marked = [i for i, bar in enumerate(bars) if "hardest" in bar.get_attribute("class")]
        self.assertEqual(hardest, marked)
        heights = [float(bar.get_attribute("height")) for bar in bars]
        self.assertEqual(max(heights), heights[marked[0]])
        self.assertIn("Strokes over par", chart.text)
        self.assertIn("Hardest", chart.text)
        description = driver.execute_script(
            "return arguments[0].querySelector('desc').textContent", chart)
        self.assertIn(f"Hardest: hole {marked[0] + 1}.", description)
        self.assertGreater(png_colours(self.save_screenshot("export-1280.png")), 16)

    def test_print_is_a4_portrait_black_on_white_without_split_rows(self):
        # The width of A4 less the page's margins, at 96 pixels an inch.
        driver = self.open("DAY1", 700, 1000, False)
        driver.execute_cdp_cmd("Emulation.setEmulatedMedia", {"media": "print"})
        # Nothing is cut off at the page's edge: the long name wraps.
        self.assertLessEqual(
            driver.execute_script("return document.scrollingElement.scrollWidth"), 700)
        styles = driver.execute_script("""
            const style = e => getComputedStyle(e);
            const cells = Array.from(document.querySelectorAll('td, th, h1, h2, h3, dt, dd, p'));
            return {
              colours: Array.from(new Set(cells.map(e => style(e).color))),
              backgrounds: Array.from(new Set(
                  Array.from(document.querySelectorAll('tr')).map(e => style(e).backgroundColor))),
              rowBreaks: Array.from(new Set(
                  Array.from(document.querySelectorAll('tr')).map(e => style(e).breakInside))),
              bars: Array.from(new Set(Array.from(document.querySelectorAll('rect.bar'))
                  .map(e => style(e).fill + ' ' + style(e).stroke))),
            };""")
        self.assertEqual(["rgb(0, 0, 0)"], styles["colours"])
        self.assertEqual(["rgba(0, 0, 0, 0)"], styles["backgrounds"])
        self.assertEqual(["avoid"], styles["rowBreaks"])
        self.assertEqual({"rgb(0, 0, 0) none", "rgb(255, 255, 255) rgb(0, 0, 0)"},
                         set(styles["bars"]))
        pdf = driver.execute_cdp_cmd("Page.printToPDF", {"preferCSSPageSize": True})["data"]
        import base64
        boxes = set(re.findall(rb"/MediaBox\s*\[\s*0 0 ([\d.]+) ([\d.]+)\s*\]",
                               base64.b64decode(pdf)))
        self.assertTrue(boxes)
        for width, height in boxes:  # A4 is 595.3 by 841.9 points
            self.assertAlmostEqual(595.3, float(width), delta=1)
            self.assertAlmostEqual(841.9, float(height), delta=1)
        with open(os.path.join(support.OUTPUT, "export-print.pdf"), "wb") as f:
            f.write(base64.b64decode(pdf))

    def test_pages_pass_the_html_checker(self):
        for fixture in ("DAY1", "EMPTY"):
            page = export_page(self.directory, fixture)
            checked = subprocess.run(["tidy", "-errors", "-q", page], capture_output=True)
            self.assertEqual(0, checked.returncode,
                             f"{fixture}: {checked.stderr.decode(errors='replace')}")
            self.assertEqual(b"", checked.stderr)


if __name__ == "__main__":
    support.main()
