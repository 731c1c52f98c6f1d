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

The clients are callaway_poll_clients (bench/poll_clients.cc, built beside
the program): event loops on a few threads, 16 connections to an address of
127.0.0.0/8 (the server's limit for one address), so that 10,000 of them
cost the machine little beside the server they measure.

It does all of that REPEATS times, each round with a server of its own,
and prints each round's figures and then the minimum and median of each
over the rounds.

Usage: bench/serve_benchmark.py [PROGRAM] [--clients 200] [--seconds 60] [--cards 250]
       [--threads 2] [--repeats 5]
Build the program in Release for it (see README, "Speed and memory").
"""

import argparse
import os
import shutil
import socket
import subprocess
import sys
import tempfile
import threading
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import day_script  # noqa: E402
from bench_runs import load, spread  # noqa: E402



def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


def parse_clients(text):
    """What callaway_poll_clients printed: kind -> (count, median, p99,
    slowest) in ms, and the failed and refused counts."""
    figures, counts = {}, {}
    for line in text.splitlines():
        parts = line.split()
        if len(parts) == 5:
            figures[parts[0]] = (int(parts[1]), *(float(p) for p in parts[2:]))
        elif len(parts) == 2:
            counts[parts[0]] = int(parts[1])
    return figures, counts.get("failed", 0), counts.get("refused", 0)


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


def machine_state():
    averages = open("/proc/loadavg").read().split()[:3]
    busy = subprocess.run(["ps", "-eo", "pcpu,comm", "--sort=-pcpu"], capture_output=True,
                          text=True).stdout.splitlines()[1:6]
    return f"load average {' '.join(averages)}; busiest: " + ", ".join(
        " ".join(line.split()[::-1]) + "%" for line in busy)


def one_round(args, program, poller, lines):
    """One round: the days without the server, then the server under the
    clients' load while the cards are typed, then the days with it. Returns
    the round's figures."""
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
        clients = subprocess.Popen([poller, str(port), str(args.clients), str(args.seconds),
                                    str(args.threads)], stdout=subprocess.PIPE, text=True)
        load_end = time.monotonic() + args.seconds
        samples = []

        def sample():
            while time.monotonic() < load_end:
                time.sleep(min(10, max(0, load_end - time.monotonic())))
                samples.append(resident_kb(server.pid, "VmRSS"))

        sampler = threading.Thread(target=sample)
        sampler.start()
        paced_day(program, served, args.cards, args.seconds - 5)
        sampler.join()
        out, _ = clients.communicate(timeout=args.seconds + 60)
        figures, failures, refusals = parse_clients(out)
        end_kb = resident_kb(server.pid, "VmRSS")
        load_cpu = cpu_seconds(server.pid) - start_cpu

        # The full-speed days with the server and the clients.
        busy = subprocess.Popen([poller, str(port), str(args.clients), "3600",
                                 str(args.threads)], stdout=subprocess.DEVNULL)
        time.sleep(2)
        with_server = [time_day(program, served, lines) for _ in range(args.days)]
        busy.terminate()
        busy.wait(30)
        peak_kb = resident_kb(server.pid, "VmHWM")
        server.terminate()
        server.wait(30)
        return {"figures": figures, "failures": failures, "refusals": refusals,
                "start_kb": start_kb, "samples": samples, "end_kb": end_kb,
                "peak_kb": peak_kb, "cpu": load_cpu, "without": without,
                "with_server": with_server}
    finally:
        if server is not None and server.poll() is None:
            server.kill()
        shutil.rmtree(alone, ignore_errors=True)
        shutil.rmtree(served, ignore_errors=True)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("program", nargs="?", default=os.path.join(HERE, "..", "build",
                                                                   "callaway"))
    parser.add_argument("--clients", type=int, default=200)
    parser.add_argument("--seconds", type=int, default=60)
    parser.add_argument("--cards", type=int, default=250)
    parser.add_argument("--days", type=int, default=3, help="full-speed days each way")
    parser.add_argument("--threads", type=int, default=2, help="the clients' event loops")
    parser.add_argument("--repeats", type=int, default=5, help="rounds, each with its own server")
    args = parser.parse_args()
    program = os.path.realpath(args.program)
    poller = os.path.join(os.path.dirname(program), "callaway_poll_clients")
    if not os.path.exists(poller):
        sys.exit(f"{poller}: not built (cmake --build BUILD --target callaway_poll_clients)")
    cpu = [line.split(":", 1)[1].strip() for line in open("/proc/cpuinfo")
           if line.startswith("model name")]
    print(f"machine: {len(cpu)} x {cpu[0] if cpu else '?'}")
    print(f"before: {machine_state()}")
    sys.stdout.flush()

    lines = day_lines(args.cards)
    rounds = []
    for number in range(1, args.repeats + 1):
        r = one_round(args, program, poller, lines)
        rounds.append(r)
        count, median, p99, slowest = r["figures"]["all"]
        print(f"round {number}: {count} requests, {r['failures']} failed, {r['refusals']} "
              f"refused; median {median:.2f} ms, p99 {p99:.2f} ms, max {slowest:.1f} ms; "
              f"server peak {r['peak_kb'] / 1024:.1f} MB, CPU {r['cpu']:.1f} s; "
              f"load average {load()}")
        sys.stdout.flush()

    def over_rounds(kind, index, unit, digits):
        return spread([r["figures"][kind][index] for r in rounds], unit, digits)

    print(f"load: {args.clients} clients polling once a second for {args.seconds} s "
          f"while {args.cards} cards were typed, {args.repeats} rounds (min and median over "
          "the rounds)")
    print("  requests:      " + spread([r["figures"]["all"][0] for r in rounds], "a round", 0)
          + f"; failed {sum(r['failures'] for r in rounds)}, "
          f"refused {sum(r['refusals'] for r in rounds)} in all")
    for label, kind in (("all requests", "all"), ("/version", "version"),
                        ("/ and /tv", "page")):
        print(f"  {label + ':':<15}a round's median {over_rounds(kind, 1, 'ms', 2)}; "
              f"its p99 {over_rounds(kind, 2, 'ms', 2)}; its slowest "
              f"{over_rounds(kind, 3, 'ms', 1)}")
    print("server memory: peak " + spread([r["peak_kb"] / 1024 for r in rounds], "MB", 1)
          + "; resident before the clients "
          + spread([r["start_kb"] / 1024 for r in rounds], "MB", 1)
          + ", at the end of the load " + spread([r["end_kb"] / 1024 for r in rounds], "MB", 1))
    print("  every 10 s of the load, by round: " + "; ".join(
        ", ".join(f"{kb / 1024:.1f}" for kb in r["samples"]) for r in rounds) + " MB")
    print(f"server CPU over the {args.seconds} s of the load: "
          + spread([r["cpu"] for r in rounds], "s", 1))
    print(f"day of {args.cards} players at full speed ({args.days} each way per round): "
          "without the server " + spread([t for r in rounds for t in r["without"]])
          + "; with the server and its clients "
          + spread([t for r in rounds for t in r["with_server"]]))
    print(f"after: {machine_state()}")


if __name__ == "__main__":
    main()
