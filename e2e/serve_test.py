#!/usr/bin/env python3
"""`callaway serve` as a process on a free port of 127.0.0.1, beside the
built program typing cards in piped mode in the same directory: new cards
on the page and the television page in headless Chromium, hostile requests
and their refusals, a cut last journal entry, no journal yet, a new run's
journal, the signals that stop it and a port in use.

Usage: serve_test.py PROGRAM OUTPUT [unittest arguments]
"""

import base64
import hashlib
import http.client
import os
import re
import resource
import shutil
import signal
import socket
import subprocess
import sys
import tempfile
import threading
import time
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

PROGRAM = None
OUTPUT = None

# Long enough for a sanitizer build on a busy machine.
TIMEOUT = 30
# A confirmed card is on an open page within this many seconds.
LIVE_SECONDS = 2.0

PARS = [4, 4, 3, 5, 4, 4, 3, 4, 5] * 2


def take_arguments():
    global PROGRAM, OUTPUT
    if len(sys.argv) < 3:
        sys.exit(f"usage: {sys.argv[0]} PROGRAM OUTPUT [unittest arguments]")
    PROGRAM, OUTPUT = (os.path.abspath(a) for a in sys.argv[1:3])
    os.makedirs(OUTPUT, exist_ok=True)
    del sys.argv[1:3]


def free_port(host="127.0.0.1"):
    """A port of `host` that nothing listens on just now."""
    with socket.socket() as s:
        s.bind((host, 0))
        return s.getsockname()[1]


def setup_lines(title, players=12):
    """From the main menu: setup of `title` at RIVERSIDE, par 72, then score
    entry from player 1."""
    return ["2", title, str(players), "RIVERSIDE", "72"] + [str(p) for p in PARS] + ["3", "1"]


def card_lines(name, code, over):
    """One card at the name prompt: `over` strokes over par on each hole in
    turn (a list, repeated over the 18 holes)."""
    scores = [str(par + over[i % len(over)]) for i, par in enumerate(PARS)]
    return [name, str(code), "Y"] + scores + ["Y"]


class PipedProgram:
    """The built program with its standard input and output on pipes."""

    def __init__(self, directory):
        self.process = subprocess.Popen([PROGRAM], cwd=directory, stdin=subprocess.PIPE,
                                        stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
        self.out = b""
        self.changed = threading.Condition()
        self.reader = threading.Thread(target=self._read, daemon=True)
        self.reader.start()

    def _read(self):
        while True:
            chunk = self.process.stdout.read1(65536)
            with self.changed:
                if not chunk:
                    self.ended = True
                    self.changed.notify_all()
                    return
                self.out += chunk
                self.changed.notify_all()

    def type(self, lines):
        self.process.stdin.write(("\n".join(lines) + "\n").encode())
        self.process.stdin.flush()

    def shown(self, text):
        return self.out.count(text.encode())

    def wait_until_shown(self, text, times):
        """Waits until the screen has shown `text` `times` times."""
        deadline = time.monotonic() + TIMEOUT
        with self.changed:
            while self.shown(text) < times:
                left = deadline - time.monotonic()
                if left <= 0 or getattr(self, "ended", False):
                    raise AssertionError(f"the program did not show {text!r} {times} times")
                self.changed.wait(left)

    def finish(self):
        self.process.stdin.close()
        self.process.wait(TIMEOUT)
        self.reader.join(TIMEOUT)
        self.process.stdout.close()
        return self.process.returncode

    def kill(self):
        if self.process.poll() is None:
            self.process.kill()
            self.process.wait()
        self.reader.join(TIMEOUT)
        for pipe in (self.process.stdin, self.process.stdout):
            if not pipe.closed:
                pipe.close()


class Server:
    """`callaway serve` in `directory` on a free port of 127.0.0.1."""

    def __init__(self, directory, port=None, host="127.0.0.1"):
        # A free port may be taken by a test beside this one before the
        # server binds it: then another is chosen, a few times.
        for attempt in range(5):
            self.port = port or free_port(host)
            self.process = subprocess.Popen(
                [PROGRAM, "serve", "--listen", f"{host}:{self.port}"], cwd=directory,
                stdout=subprocess.PIPE, stderr=subprocess.PIPE)
            error = self._wait_until_listening()
            if error is None:
                return
            if port is not None or "Address already in use" not in error or attempt == 4:
                raise AssertionError("the server did not start: " + error)

    def _wait_until_listening(self):
        """None once the server takes connections; what it said if it ended.
        Its first line, which it writes once it holds the port, is the sign:
        a connection alone might reach another test's server on that port."""
        first = []
        reader = threading.Thread(target=lambda: first.append(self.process.stdout.readline()),
                                  daemon=True)
        reader.start()
        reader.join(TIMEOUT)
        if not first:
            self.kill()
            return f"it said nothing within {TIMEOUT} s"
        if not first[0]:
            out, err = self.process.communicate(timeout=TIMEOUT)
            return err.decode(errors="replace")
        self.said = first
        deadline = time.monotonic() + TIMEOUT
        while True:
            try:
                socket.create_connection(("127.0.0.1", self.port), timeout=1).close()
                return None
            except OSError:
                if self.process.poll() is not None or time.monotonic() > deadline:
                    return "it did not take connections: " + self.process.stderr.read().decode(
                        errors="replace")
                time.sleep(0.05)

    def start_lines(self, count):
        """The first `count` lines the server said on standard output."""
        lines = self.said + [self.process.stdout.readline() for _ in range(count - 1)]
        return [line.decode().rstrip("\n") for line in lines[:count]]

    def url(self, path):
        return f"http://127.0.0.1:{self.port}{path}"

    def request(self, method, path, headers=None):
        """One request on a connection of its own: status, headers, body."""
        connection = http.client.HTTPConnection("127.0.0.1", self.port, timeout=TIMEOUT)
        try:
            connection.request(method, path, headers=headers or {})
            response = connection.getresponse()
            return response.status, dict(response.getheaders()), response.read()
        finally:
            connection.close()

    def get(self, path):
        return self.request("GET", path)

    def stop(self, sig=signal.SIGTERM):
        """Sends `sig`; the exit status and what was on standard error."""
        if self.process.poll() is None:
            self.process.send_signal(sig)
        out, err = self.process.communicate(timeout=TIMEOUT)
        return self.process.returncode, err.decode(errors="replace")

    def kill(self):
        if self.process.poll() is None:
            self.process.kill()
            self.process.communicate()


def raw_exchange(port, data, read=True):
    """Sends raw bytes on a new connection and reads until the server closes
    it: the bytes it sent back."""
    with socket.create_connection(("127.0.0.1", port), timeout=TIMEOUT) as s:
        try:
            s.sendall(data)
        except OSError:
            pass  # the server may refuse before taking it all
        received = b""
        while read:
            try:
                chunk = s.recv(65536)
            except ConnectionResetError:
                break
            if not chunk:
                break
            received += chunk
        return received


def connect_from(port, source):
    """A connection to the server on 127.0.0.1 from `source`, another
    address of 127.0.0.0/8 (the server counts connections by address)."""
    s = socket.socket()
    s.settimeout(TIMEOUT)
    s.bind((source, 0))
    s.connect(("127.0.0.1", port))
    return s


def raise_descriptor_limit(wanted):
    soft, hard = resource.getrlimit(resource.RLIMIT_NOFILE)
    if soft < wanted:
        resource.setrlimit(resource.RLIMIT_NOFILE, (min(wanted, hard), hard))


def inline_texts(page, tag):
    return re.findall(rf"<{tag}(?:\s[^>]*)?>(.*?)</{tag}>".encode(), page, re.S)


def policy_for(page):
    """The Content-Security-Policy that allows exactly `page`'s own inline
    style and script, as the server must send it."""
    def source(text):
        return "'sha256-" + base64.b64encode(hashlib.sha256(text).digest()).decode() + "'"
    styles = " ".join(source(t) for t in inline_texts(page, "style"))
    scripts = " ".join(source(t) for t in inline_texts(page, "script"))
    return (f"default-src 'none'; style-src {styles}; script-src {scripts}; "
            "connect-src 'self'; base-uri 'none'; form-action 'none'; frame-ancestors 'none'")


class ServeTest(unittest.TestCase):

    def setUp(self):
        self.directory = tempfile.mkdtemp(prefix="callaway-serve-")
        self.stoppers = []

    def tearDown(self):
        for stop in reversed(self.stoppers):
            stop()
        shutil.rmtree(self.directory, ignore_errors=True)

    def start_server(self, host="127.0.0.1"):
        server = Server(self.directory, host=host)
        self.stoppers.append(server.kill)
        return server

    def start_program(self):
        program = PipedProgram(self.directory)
        self.stoppers.append(program.kill)
        return program

    def assertPassesTheHtmlChecker(self, page, where):
        descriptor, path = tempfile.mkstemp(dir=OUTPUT, suffix=".html")
        with os.fdopen(descriptor, "wb") as f:
            f.write(page)
        checked = subprocess.run(["tidy", "-errors", "-q", path], capture_output=True)
        os.remove(path)
        self.assertEqual((0, b""), (checked.returncode, checked.stderr), where)

    def wait_for_page(self, server, path, text):
        """Waits until the page at `path` holds `text`; its bytes."""
        deadline = time.monotonic() + TIMEOUT
        while True:
            status, headers, body = server.get(path)
            if text.encode() in body:
                return body
            if time.monotonic() > deadline:
                raise AssertionError(f"{path} never showed {text!r}: {body[-400:]!r}")
            time.sleep(0.1)

    # The browser.

    def start_browser(self):
        from export_page_test import start_browser
        driver = start_browser(1280, 800, False)
        self.stoppers.append(driver.quit)
        return driver

    def page_rows(self, driver):
        """The standings of "/" as rendered: label -> rows of (place, number, name)."""
        return dict(driver.execute_script("""
            return Array.from(document.querySelectorAll('.standings table'), table => [
                table.caption.textContent.trim(),
                Array.from(table.tBodies[0].rows, row =>
                    Array.from(row.cells, c => c.textContent.trim()).slice(0, 3))]);"""))

    def tv_rows(self, driver):
        """The panels of "/tv" (shown or not): label -> rows of (place, number, name)."""
        return dict(driver.execute_script("""
            return Array.from(document.querySelectorAll('.panel'), panel => [
                panel.querySelector('h2').textContent.trim(),
                Array.from(panel.querySelectorAll('tbody tr'), row =>
                    Array.from(row.cells, c => c.textContent.trim()).slice(0, 3))]);"""))

    def test_a_new_card_appears_in_its_place_on_the_page_and_the_television(self):
        from export_support import results_blocks
        import export_support
        export_support.PROGRAM = PROGRAM

        server = self.start_server()
        program = self.start_program()
        program.type(setup_lines("LIVE OPEN"))
        program.type(card_lines("ANN LEE", 1, [1, 2, 0]))
        program.type(card_lines("BOB KING", 1, [0, 1, 0]))
        program.type(card_lines("CARL DIX", 3, [1, 1, 0]))
        program.wait_until_shown("NET SCORE", 3)

        driver = self.start_browser()
        driver.get(server.url("/"))
        page_window = driver.current_window_handle
        driver.switch_to.new_window("window")
        driver.get(server.url("/tv"))
        tv_window = driver.current_window_handle

        def names(window):
            driver.switch_to.window(window)
            rows = self.page_rows(driver) if window == page_window else self.tv_rows(driver)
            return [row[2] for block in rows.values() for row in block]

        deadline = time.monotonic() + TIMEOUT
        while not (len(names(page_window)) == 3 and len(names(tv_window)) == 3):
            self.assertLess(time.monotonic(), deadline, "the first three cards never showed")
            time.sleep(0.1)

        # The new card, the best of the men members: its row must come in
        # ahead of the others within two seconds of its confirmation.
        program.type(card_lines("DAN NOLL", 1, [0]))
        program.wait_until_shown("NET SCORE", 4)
        confirmed = time.monotonic()
        for window, where in ((page_window, "/"), (tv_window, "/tv")):
            while "DAN NOLL" not in names(window):
                self.assertLess(time.monotonic() - confirmed, LIVE_SECONDS,
                                f"DAN NOLL's card not on {where} within {LIVE_SECONDS} s")
                time.sleep(0.05)

        # In its place: both pages rank as `callaway results` ranks the
        # tournament saved now.
        program.type(["END", "4", "LIVE"])
        program.wait_until_shown("ENTER YOUR SELECTION:", 4)
        expected = {label: [[line["place"], line["number"], line["name"]] for line in lines]
                    for label, lines in results_blocks("LIVE", self.directory).items()}
        self.assertEqual("DAN NOLL", expected["MENS MEMBER"][0][2])
        driver.switch_to.window(page_window)
        self.assertEqual(expected, self.page_rows(driver))
        driver.switch_to.window(tv_window)
        self.assertEqual(expected, self.tv_rows(driver))

        # The television turns from class to class every 15 seconds, by its
        # style: shown at moments of the cycle of its animation. The updates
        # kept the animation on the clock of the page's first load.
        self.assertEqual([0], driver.execute_script(
            "return document.getAnimations().map(a => a.startTime)"))
        self.assertEqual([["tv-class-1"], ["tv-class-3"], ["tv-class-3"], ["tv-class-1"]],
                         driver.execute_script("""
            const panels = Array.from(document.querySelectorAll('.panel'));
            const shownAt = t => {
                document.getAnimations().forEach(a => { a.pause(); a.currentTime = t; });
                return panels.filter(p => {
                    const box = p.getBoundingClientRect();
                    return box.top >= 0 && box.bottom <= innerHeight;
                }).map(p => p.id);
            };
            return [shownAt(1000), shownAt(16000), shownAt(29000), shownAt(31000)];"""))

        # The inline style applied under the policy (the live script ran, or
        # the card would not have come), and the page says nothing against it.
        self.assertEqual("rgb(18, 61, 31)", driver.execute_script(
            "return getComputedStyle(document.body).backgroundColor"))
        driver.switch_to.window(page_window)
        self.assertEqual("rgb(46, 107, 58)", driver.execute_script(
            "return getComputedStyle(document.querySelector('h2')).color"))
        driver.save_screenshot(os.path.join(OUTPUT, "serve-page.png"))
        driver.switch_to.window(tv_window)
        driver.save_screenshot(os.path.join(OUTPUT, "serve-tv.png"))
        self.assertEqual(0, program.finish())

    def test_every_response_carries_the_policy_and_the_headers(self):
        server = self.start_server()
        program = self.start_program()
        program.type(setup_lines("HEADER OPEN") + card_lines("ANN LEE", 1, [1]))
        program.wait_until_shown("NET SCORE", 1)
        for path in ("/", "/tv"):
            body = self.wait_for_page(server, path, "ANN LEE")
            status, headers, body = server.get(path)
            self.assertEqual(200, status, path)
            self.assertEqual("text/html; charset=utf-8", headers["Content-Type"], path)
            self.assertEqual(policy_for(body), headers["Content-Security-Policy"], path)
            self.assertEqual(1, len(inline_texts(body, "script")), path)
            self.assertEqual("nosniff", headers["X-Content-Type-Options"], path)
            self.assertEqual("no-store", headers["Cache-Control"], path)
            self.assertPassesTheHtmlChecker(body, path)
        status, headers, body = server.get("/version")
        self.assertEqual(200, status)
        self.assertRegex(body.decode(), r"^[0-9a-f]{16}$")
        self.assertEqual("default-src 'none'; base-uri 'none'; form-action 'none'; "
                         "frame-ancestors 'none'", headers["Content-Security-Policy"])
        self.assertEqual("nosniff", headers["X-Content-Type-Options"])
        self.assertEqual("no-store", headers["Cache-Control"])
        self.assertEqual(0, program.finish())

    def test_hostile_requests_are_refused_and_the_page_is_served_afterwards(self):
        server = self.start_server()
        own = b"Host: 127.0.0.1:%d\r\n" % server.port
        cases = [
            (b"GET /../.callaway.journal HTTP/1.1\r\n" + own + b"Connection: close\r\n\r\n", 404),
            (b"GET /..%2f..%2fetc%2fpasswd HTTP/1.1\r\n" + own + b"Connection: close\r\n\r\n",
             404),
            (b"GET /tv/../../etc/passwd HTTP/1.1\r\n" + own + b"Connection: close\r\n\r\n", 404),
            (b"GET /" + b"a" * 100 * 1024 + b" HTTP/1.1\r\n" + own + b"\r\n", 414),
            (b"GET /" + b"a" * 9000 + b" HTTP/1.1\r\n" + own + b"\r\n", 414),
            (b"GET / HTTP/1.1\r\n" + own + b"".join(b"X-Flood-%d: %s\r\n" % (i, b"v" * 40)
                                                    for i in range(5000)) + b"\r\n", 431),
            (b"GET / HTTP/1.1\r\n" + own + b"X-Big: " + b"v" * 10000 + b"\r\n\r\n", 431),
            (b"POST / HTTP/1.1\r\n" + own + b"Content-Length: 4\r\n\r\nDATA", 400),
            (b"GET /version HTTP/1.1\r\n" + own + b"Content-Length: 40\r\n\r\n"
             b"GET /version HTTP/1.1\r\n" + own + b"\r\n", 400),
            (b"GET / HTTP/1.1\r\n" + own + b"Content-Length: 0\r\nContent-Length: 0\r\n\r\n",
             400),
            (b"GET / HTTP/1.1\r\n" + own + b"Content-Length: 3\r\n"
             b"Transfer-Encoding: chunked\r\n\r\n0\r\n\r\n", 400),
            (b"GET / HTTP/1.1\r\nConnection: close\r\n\r\n", 400),
            (b"GET / HTTP/1.1\r\nHost: rebound.example:%d\r\n\r\n" % server.port, 421),
            (b"PUT /tv HTTP/1.1\r\n" + own + b"Content-Length: 0\r\nConnection: close\r\n\r\n",
             405),
        ]
        for request, status in cases:
            response = raw_exchange(server.port, request)
            shown = request[:40]
            self.assertTrue(response.startswith(b"HTTP/1.1 %d " % status),
                            f"{shown!r}: {response[:80]!r}")
            # One response for one request: nothing of a body is answered.
            self.assertEqual(1, response.count(b"HTTP/1.1 "), shown)
            head = response.split(b"\r\n\r\n")[0].decode()
            # Beyond the memory of a connection (6 KB) the library refuses
            # the head itself, with its own short response.
            if len(request) < 6 * 1024:
                self.assertIn("\r\nX-Content-Type-Options: nosniff", head, shown)
                self.assertIn("\r\nCache-Control: no-store", head, shown)
                self.assertIn("\r\nContent-Security-Policy: default-src 'none';", head, shown)
            self.assertEqual(200, server.get("/version")[0], f"after {shown!r}")
        # Nothing of the directory is ever served.
        self.assertNotIn(b"CALLAWAY JOURNAL", raw_exchange(
            server.port, b"GET /.callaway.journal HTTP/1.1\r\n" + own + b"Connection: close\r\n\r\n"))

        # 500 connections opened and left idle from other addresses, 16 each,
        # one of them with a request begun: a normal request is served at
        # once beside them.
        idle = []
        try:
            for i in range(500):
                idle.append(connect_from(server.port, f"127.0.4.{1 + i // 16}"))
            idle[0].sendall(b"GET / HTTP/1.1\r\nHost:")
            status, headers, body = server.get("/")
            self.assertEqual(200, status)
            self.assertIn(b"WAITING FOR THE FIRST CARD", body)
        finally:
            for s in idle:
                s.close()
        self.assertEqual(200, server.get("/tv")[0])
        self.assertEqual((0, ""), server.stop())

    def assertServedWithinASecond(self, server, tries=20):
        """A normal client gets / within 1 s, every one of `tries` times."""
        slowest = 0
        for attempt in range(tries):
            began = time.monotonic()
            status, _, body = server.request("GET", "/")
            took = time.monotonic() - began
            self.assertEqual(200, status, f"try {attempt + 1}")
            self.assertIn(b"WAITING FOR THE FIRST CARD", body)
            self.assertLess(took, 1.0, f"try {attempt + 1} took {took:.3f} s")
            slowest = max(slowest, took)
            time.sleep(0.05)
        print(f"{tries} tries, the slowest {slowest * 1000:.1f} ms", file=sys.stderr)

    def test_slow_and_held_connections_never_keep_out_a_normal_client(self):
        raise_descriptor_limit(7000)
        server = self.start_server()
        # 1,500 connections from one address that send their heads a byte at
        # a time: a few are taken, the rest closed at once.
        slow = []
        stop = threading.Event()

        def trickle():
            request = b"GET / HTTP/1.1\r\nHost: 127.0.0.1:%d\r\nX-Pad: %s\r\n\r\n" % (
                server.port, b"p" * 200)
            at = 0
            while not stop.is_set() and at < len(request):
                for s in list(slow):
                    try:
                        s.send(request[at:at + 1])
                    except OSError:
                        slow.remove(s)
                        s.close()
                at += 1
                stop.wait(0.1)

        try:
            for _ in range(1500):
                try:
                    slow.append(connect_from(server.port, "127.0.5.1"))
                except OSError:
                    pass
            writer = threading.Thread(target=trickle, daemon=True)
            writer.start()
            self.assertServedWithinASecond(server)
            stop.set()
            writer.join(TIMEOUT)
        finally:
            for s in slow:
                s.close()

        # 5,000 connections held open, 16 from each of 313 addresses.
        held = []
        try:
            for i in range(5000):
                group = i // 16
                held.append(connect_from(server.port, f"127.1.{group // 250}.{1 + group % 250}"))
            self.assertServedWithinASecond(server)
        finally:
            for s in held:
                s.close()
        self.assertEqual(0, server.stop()[0])

    def test_a_cut_last_journal_entry_is_not_shown_until_it_is_whole(self):
        # A journal of two cards, written by a run in a directory of its own.
        source = tempfile.mkdtemp(prefix="callaway-serve-source-")
        try:
            program = PipedProgram(source)
            program.type(setup_lines("CUT OPEN") + card_lines("ANN LEE", 1, [1])
                         + card_lines("BOB KING", 2, [2]))
            program.wait_until_shown("NET SCORE", 2)
            self.assertEqual(0, program.finish())
            with open(os.path.join(source, ".callaway.journal"), "rb") as f:
                journal = f.read()
        finally:
            shutil.rmtree(source, ignore_errors=True)
        last = journal.rindex(b"\nCARD ") + 1
        cut = last + (len(journal) - last) // 2

        path = os.path.join(self.directory, ".callaway.journal")
        with open(path, "wb") as f:
            f.write(journal[:cut])
        server = self.start_server()
        for page in ("/", "/tv"):
            body = self.wait_for_page(server, page, "ANN LEE")
            self.assertIn(b"1 card<", body, page)
            self.assertNotIn(b"BOB KING", body, page)
        # The rest of the entry comes, as the program's one write ends.
        with open(path, "ab") as f:
            f.write(journal[cut:])
        for page in ("/", "/tv"):
            body = self.wait_for_page(server, page, "BOB KING")
            self.assertIn(b"2 cards<", body, page)
        self.assertEqual((0, ""), server.stop())

    def test_without_a_journal_it_waits_and_then_follows_each_new_run(self):
        server = self.start_server()
        self.assertEqual([f"http://127.0.0.1:{server.port}/",
                          "callaway serve: no journal in this directory yet: waiting for the "
                          "first card typed in this directory"], server.start_lines(2))
        for page in ("/", "/tv"):
            status, headers, body = server.get(page)
            self.assertEqual(200, status, page)
            self.assertIn(b"<p class=\"waiting\">WAITING FOR THE FIRST CARD</p>", body, page)
            self.assertPassesTheHtmlChecker(body, page)
        self.assertEqual([], [name for name in os.listdir(self.directory)])

        # Set up but no card yet: the title, still waiting.
        program = self.start_program()
        program.type(setup_lines("FIRST OPEN"))
        body = self.wait_for_page(server, "/", "FIRST OPEN")
        self.assertIn(b"WAITING FOR THE FIRST CARD", body)
        program.type(card_lines("ANN LEE", 1, [1]))
        self.wait_for_page(server, "/", "ANN LEE")
        self.wait_for_page(server, "/tv", "ANN LEE")
        program.type(["END", "10"])
        self.assertEqual(0, program.finish())

        # A new run's setup starts a new journal: the server follows it.
        # ANN LEE's card is in no save, so the run first says so: Enter.
        program = self.start_program()
        program.type([""] + setup_lines("SECOND OPEN") + card_lines("BOB KING", 2, [2]))
        for page in ("/", "/tv"):
            body = self.wait_for_page(server, page, "BOB KING")
            self.assertIn(b"SECOND OPEN", body, page)
            self.assertNotIn(b"ANN LEE", body, page)
        program.type(["END", "10"])
        self.assertEqual(0, program.finish())
        # The server wrote nothing: only the program's files are there.
        self.assertEqual(0, server.stop()[0])
        self.assertTrue(all(name.startswith(".callaway.journal")
                            for name in os.listdir(self.directory)), os.listdir(self.directory))

    def test_open_to_the_network_it_says_where_and_the_television_shows_the_code(self):
        server = self.start_server("0.0.0.0")
        first = server.start_lines(1)[0]
        self.assertEqual(f"http://127.0.0.1:{server.port}/", first)
        # Then each address of the machine's networks, and the waiting line.
        urls = [first]
        for line in iter(server.process.stdout.readline, b""):
            line = line.decode().rstrip("\n")
            if not line.startswith("http://"):
                self.assertIn("waiting for the first card typed in this directory", line)
                break
            self.assertRegex(line, rf"^http://\d+\.\d+\.\d+\.\d+:{server.port}/$")
            urls.append(line)
        # Each is served, named as the phone would name it.
        for url in urls:
            host = url[len("http://"):-1]
            address = host.rsplit(":", 1)[0]
            connection = http.client.HTTPConnection(address, server.port, timeout=TIMEOUT)
            connection.request("GET", "/")
            self.assertEqual(200, connection.getresponse().status, url)
            connection.close()
        if len(urls) == 1:
            self.skipTest("this machine has no network address beyond loopback")
        phone = urls[1]
        # The results page has no corner; the television has it, in its
        # bottom right corner inside the screen, with a code a camera reads
        # as the address it shows.
        self.assertNotIn(b"class=\"phone\"", server.get("/")[2])
        for width, height in ((1920, 1080), (1280, 720)):
            from export_page_test import start_browser
            driver = start_browser(width, height, False)
            self.stoppers.append(driver.quit)
            driver.get(server.url("/tv"))
            box = driver.execute_script("""
                const r = document.querySelector('.phone').getBoundingClientRect();
                return [r.left, r.top, r.right, r.bottom,
                        document.querySelector('.phone p').textContent];""")
            left, top, right, bottom, shown = box
            self.assertEqual(phone, shown)
            self.assertTrue(0 <= left < right <= width and 0 <= top < bottom <= height, box)
            self.assertGreater(left, width / 2, box)
            self.assertGreater(top, height / 2, box)
            shot = os.path.join(OUTPUT, f"tv-corner-{width}x{height}.png")
            driver.save_screenshot(shot)
            read = subprocess.run(["zbarimg", "--raw", "-q", shot], capture_output=True, text=True)
            self.assertEqual((0, phone), (read.returncode, read.stdout.strip()), shot)
        self.assertEqual(0, server.stop()[0])

    def test_signals_stop_it_at_once_with_status_zero(self):
        for sig in (signal.SIGTERM, signal.SIGINT):
            server = self.start_server()
            # A connection left open does not hold the stop back.
            held = socket.create_connection(("127.0.0.1", server.port), timeout=TIMEOUT)
            held.sendall(b"GET / HTTP/1.1\r\n")
            try:
                self.assertEqual((0, ""), server.stop(sig), sig)
            finally:
                held.close()
            with self.assertRaises(OSError):
                socket.create_connection(("127.0.0.1", server.port), timeout=1).close()

    def test_a_port_in_use_is_a_clear_error_with_status_two(self):
        server = self.start_server()
        done = subprocess.run([PROGRAM, "serve", "--listen", f"127.0.0.1:{server.port}"],
                              cwd=self.directory, capture_output=True, timeout=TIMEOUT)
        self.assertEqual(2, done.returncode)
        self.assertEqual(b"", done.stdout)
        self.assertEqual(f"callaway serve: cannot listen on 127.0.0.1:{server.port}: "
                         "Address already in use\n", done.stderr.decode())
        for listen in ("8080", "127.0.0.1:99999", "club.example:8080"):
            done = subprocess.run([PROGRAM, "serve", "--listen", listen], cwd=self.directory,
                                  capture_output=True, timeout=TIMEOUT)
            self.assertEqual(2, done.returncode, listen)
            self.assertTrue(done.stderr.startswith(b"usage: callaway serve"), done.stderr)


if __name__ == "__main__":
    take_arguments()
    unittest.main()
