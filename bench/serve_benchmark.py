#!/usr/bin/env python3
"""Load on the live leaderboard, on loopback only.

`callaway serve` on a free port of 127.0.0.1 while CLIENTS clients poll it
as the page's own script does (once a second "/version", and the page again
when the version changed; every fourth client shows "/tv", the others "/")
for SECONDS seconds, and the built program in piped mode types CARDS cards
in the same directory, spread over that time. Then, with the clients still
polling, the whole day of day_script.py for CARDS players is typed at full
speed, as it is without the server before: score entry must not be slowed.

Prints the median and 99th percentile of the response times (all requests,
and the version polls and the pages apart), the server's memory (peak, and
its resident size before the clients and every 10 seconds of the load), and
the day's wall time with and without the server, with the machine's state.

The clients run on event loops, 250 to a process, 16 to an address of
127.0.0.0/8 (the server's limit for one address), so that 10,000 of them
fit on one machine beside the server.

Usage: bench/serve_benchmark.py [PROGRAM] [--clients 200] [--seconds 60] [--cards 250]
Build the program in Release for it (see README, "Speed and memory").
"""

import argparse
import asyncio
import multiprocessing
import os
import shutil
import socket
import statistics
import subprocess
import sys
import tempfile
import threading
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import day_script  # noqa: E402

CLIENTS_PER_PROCESS = 250


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


async def poll_one(port, index, until, page, source, times, counts):
    """One client on a connection of its own from `source`: as the page's
    script, "/version" once a second and its page again when it changed."""
    host = f"Host: 127.0.0.1:{port}\r\n".encode()

    async def fetch(reader, writer, path):
        writer.write(b"GET " + path.encode() + b" HTTP/1.1\r\n" + host + b"\r\n")
        await writer.drain()
        head = await reader.readuntil(b"\r\n\r\n")
        status = int(head.split(b" ", 2)[1])
        length = 0
        for line in head.split(b"\r\n"):
            if line.lower().startswith(b"content-length:"):
                length = int(line.split(b":", 1)[1])
        body = await reader.readexactly(length)
        if b"connection: close" in head.lower():
            raise ConnectionResetError("closed by the server")
        return status, body

    connection = None
    shown = None
    next_poll = time.monotonic() + (index % 100) / 100  # spread over the second
    while next_poll < until:
        await asyncio.sleep(max(0, next_poll - time.monotonic()))
        next_poll += 1
        try:
            if connection is None:
                connection = await asyncio.open_connection("127.0.0.1", port,
                                                           local_addr=(source, 0))
            start = time.perf_counter()
            status, version = await fetch(*connection, "/version")
            times.append(("version", time.perf_counter() - start))
            if status != 200:
                counts["refused"] += 1
                continue
            if version != shown:
                start = time.perf_counter()
                status, _ = await fetch(*connection, page)
                times.append(("page", time.perf_counter() - start))
                if status != 200:
                    counts["refused"] += 1
                    continue
                shown = version
        except (OSError, asyncio.IncompleteReadError, ValueError):
            counts["failed"] += 1
            if connection is not None:
                connection[1].close()
            connection = None
    if connection is not None:
        connection[1].close()


def poll_clients(port, clients, until, first, results):
    """One process's share of the clients, on one event loop: polls until
    the monotonic time `until`; puts (path kind, seconds) of every request,
    the count of failed requests (no answer) and of refused ones (an answer
    other than 200) on `results`. The server takes 16 connections from one
    address, so every 16 clients have an address of 127.0.0.0/8 of their
    own, as phones on the club's network do."""
    times = []
    counts = {"failed": 0, "refused": 0}

    async def run():
        tasks = []
        for index in range(clients):
            number = first + index
            page = "/tv" if number % 4 == 0 else "/"
            group = number // 16
            source = f"127.2.{group // 250}.{1 + group % 250}"
            tasks.append(poll_one(port, index, until, page, source, times, counts))
        await asyncio.gather(*tasks)

    asyncio.run(run())
    results.put((times, counts["failed"], counts["refused"]))


def resident_kb(pid, field):
    with open(f"/proc/{pid}/status") as f:
        for line in f:
            if line.startswith(field + ":"):
                return int(line.split()[1])
    return 0


def cpu_seconds(pid):
    """The CPU time the process has used, user and system, in seconds."""
    with open(f"/proc/{pid}/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")


def day_lines(cards):
    """The whole day of day_script.py: setup, the cards with the backups,
    listing, final report, save, retrieve, exit."""
    saved = sys.argv
    try:
        sys.argv = ["day_script.py", str(cards)]
        from io import StringIO
        out = StringIO()
        real = sys.stdout
        sys.stdout = out
        day_script.main()
    finally:
        sys.stdout = real
        sys.argv = saved
    return out.getvalue()


def time_day(program, directory, lines):
    """The wall time of one whole day typed at full speed in `directory`,
    emptied first: a journal left of a day whose saves are gone would be
    cards in no save, which the program's start screen asks about (the
    server follows the new day's journal from its start)."""
    for name in os.listdir(directory):
        os.remove(os.path.join(directory, name))
    start = time.perf_counter()
    subprocess.run([program], cwd=directory, input=lines.encode(), stdout=subprocess.DEVNULL,
                   check=True)
    return time.perf_counter() - start


def paced_day(program, directory, cards, seconds):
    """Types setup and `cards` cards through the program, the cards spread
    evenly over `seconds` seconds, then leaves."""
    lines = ["2", "LOAD OPEN", str(cards), "RIVERSIDE", "72"] + [str(p) for p in day_script.PARS]
    lines += ["3", "1"]
    process = subprocess.Popen([program], cwd=directory, stdin=subprocess.PIPE,
                               stdout=subprocess.DEVNULL)
    process.stdin.write(("\n".join(lines) + "\n").encode())
    process.stdin.flush()
    start = time.monotonic()
    for player in range(1, cards + 1):
        card = [f"PLAYER {player}", str(player % 4 + 1), "Y"]
        card += [str(s) for s in day_script.card(player)] + ["Y"]
        if player % 20 == 0:
            card.append(f"B{player}")
        time.sleep(max(0, start + seconds * player / cards - time.monotonic()))
        process.stdin.write(("\n".join(card) + "\n").encode())
        process.stdin.flush()
    process.stdin.write(b"END\n10\n")
    process.stdin.close()
    process.wait()


def percentile(values, share):
    ordered = sorted(values)
    return ordered[min(len(ordered) - 1, int(share * len(ordered)))]


def machine_state():
    load = open("/proc/loadavg").read().split()[:3]
    busy = subprocess.run(["ps", "-eo", "pcpu,comm", "--sort=-pcpu"], capture_output=True,
                          text=True).stdout.splitlines()[1:6]
    return f"load average {' '.join(load)}; busiest: " + ", ".join(
        " ".join(line.split()[::-1]) + "%" for line in busy)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("program", nargs="?", default=os.path.join(HERE, "..", "build",
                                                                   "callaway"))
    parser.add_argument("--clients", type=int, default=200)
    parser.add_argument("--seconds", type=int, default=60)
    parser.add_argument("--cards", type=int, default=250)
    parser.add_argument("--days", type=int, default=3, help="full-speed days each way")
    args = parser.parse_args()
    program = os.path.realpath(args.program)
    cpu = [line.split(":", 1)[1].strip() for line in open("/proc/cpuinfo")
           if line.startswith("model name")]
    print(f"machine: {len(cpu)} x {cpu[0] if cpu else '?'}")
    print(f"before: {machine_state()}")

    lines = day_lines(args.cards)
    alone = tempfile.mkdtemp(prefix="callaway-bench-alone-")
    served = tempfile.mkdtemp(prefix="callaway-bench-served-")
    server = None
    try:
        without = [time_day(program, alone, lines) for _ in range(args.days)]

        port = free_port()
        server = subprocess.Popen([program, "serve", "--listen", f"127.0.0.1:{port}"],
                                  cwd=served, stderr=subprocess.PIPE)
        while True:
            try:
                socket.create_connection(("127.0.0.1", port), timeout=1).close()
                break
            except OSError:
                time.sleep(0.05)
        start_kb = resident_kb(server.pid, "VmRSS")
        start_cpu = cpu_seconds(server.pid)

        # The clients poll for the load's seconds; a second set of them
        # keeps the load on through the full-speed days after it.
        results = multiprocessing.Queue()
        load_end = time.monotonic() + args.seconds
        workers = []
        for first in range(0, args.clients, CLIENTS_PER_PROCESS):
            count = min(CLIENTS_PER_PROCESS, args.clients - first)
            worker = multiprocessing.Process(target=poll_clients,
                                             args=(port, count, load_end, first, results))
            worker.start()
            workers.append(worker)
        samples = []

        def sample():
            while time.monotonic() < load_end:
                time.sleep(min(10, max(0, load_end - time.monotonic())))
                samples.append(resident_kb(server.pid, "VmRSS"))

        sampler = threading.Thread(target=sample)
        sampler.start()
        paced_day(program, served, args.cards, args.seconds - 5)
        sampler.join()
        times, failures, refusals = [], 0, 0
        for worker in workers:
            got, failed, refused = results.get()
            times += got
            failures += failed
            refusals += refused
        for worker in workers:
            worker.join()
        end_kb = resident_kb(server.pid, "VmRSS")
        load_cpu = cpu_seconds(server.pid) - start_cpu

        # The full-speed days with the server and the clients.
        busy_end = time.monotonic() + 3600
        busy = []
        busy_results = multiprocessing.Queue()
        for first in range(0, args.clients, CLIENTS_PER_PROCESS):
            count = min(CLIENTS_PER_PROCESS, args.clients - first)
            worker = multiprocessing.Process(target=poll_clients,
                                             args=(port, count, busy_end, first, busy_results))
            worker.daemon = True
            worker.start()
            busy.append(worker)
        time.sleep(2)
        with_server = [time_day(program, served, lines) for _ in range(args.days)]
        for worker in busy:
            worker.terminate()
        peak_kb = resident_kb(server.pid, "VmHWM")
        server.terminate()
        server.wait(30)

        versions = [t for kind, t in times if kind == "version"]
        pages = [t for kind, t in times if kind == "page"]
        every = versions + pages

        def shown(values):
            return (f"median {statistics.median(values) * 1000:.2f} ms, "
                    f"p99 {percentile(values, 0.99) * 1000:.2f} ms, "
                    f"max {max(values) * 1000:.1f} ms")

        print(f"load: {args.clients} clients polling once a second for {args.seconds} s "
              f"while {args.cards} cards were typed; {len(every)} requests, "
              f"{failures} failed, {refusals} refused")
        print(f"  all requests:  {shown(every)}")
        print(f"  /version:      {shown(versions)} ({len(versions)})")
        print(f"  / and /tv:     {shown(pages)} ({len(pages)})")
        print(f"server memory: peak {peak_kb / 1024:.1f} MB; resident {start_kb / 1024:.1f} MB "
              "before the clients, then every 10 s of the load "
              + ", ".join(f"{kb / 1024:.1f}" for kb in samples)
              + f" MB, {end_kb / 1024:.1f} MB at its end")
        print(f"server CPU: {load_cpu:.1f} s over the {args.seconds} s of the load")
        print(f"day of {args.cards} players at full speed: without the server "
              + ", ".join(f"{t:.3f}" for t in without) + " s; with the server and "
              f"{args.clients} clients " + ", ".join(f"{t:.3f}" for t in with_server) + " s")
        print(f"after: {machine_state()}")
    finally:
        if server is not None and server.poll() is None:
            server.kill()
        shutil.rmtree(alone, ignore_errors=True)
        shutil.rmtree(served, ignore_errors=True)


if __name__ == "__main__":
    main()
