#!/usr/bin/env python3
"""tools/install-dependencies on a made-up machine.

The script runs with a PATH that holds only the few programs it uses, dpkg-query
answering from a list of installed packages, and apt-get (and sudo, where the
case has one) writing down how it was called: so each case sees exactly what
would have been installed, in which order, and as whom.

Usage: install_dependencies_test.py [unittest arguments]
"""

import os
import pathlib
import shutil
import subprocess
import tempfile
import unittest

SCRIPT = pathlib.Path(__file__).resolve().parent / "install-dependencies"

# What the script itself runs besides the stubs.
REAL_PROGRAMS = ("bash", "env", "mktemp", "rm", "tail", "sed", "cat")

DPKG_QUERY = """#!/bin/bash
# dpkg-query -W -f=FORMAT PACKAGE: "ii " for the packages in $INSTALLED.
package=${@: -1}
for p in $INSTALLED; do [ "$p" = "$package" ] && { printf 'ii '; exit 0; }; done
echo "dpkg-query: no packages found matching $package" >&2
exit 1
"""

APT_GET = """#!/bin/bash
echo "apt-get $* (uid $(id -u), frontend ${DEBIAN_FRONTEND:-unset})" >> "$CALLS"
echo "Reading package lists..."
[ "$1" != install ] || [ -z "$APT_FAILS" ] || { echo "E: Unable to locate package $APT_FAILS"; exit 100; }
"""

# A sudo that runs the command as it is, noting that it was asked.
SUDO = """#!/bin/bash
echo "sudo $*" >> "$CALLS"
exec "$@"
"""

ID = """#!/bin/bash
echo "$UID_SEEN"
"""


def the_lists():
    """The build and the test packages, as the script names them."""
    text = SCRIPT.read_text()

    def array(name):
        body = text.split(name + "=(", 1)[1].split("\n)", 1)[0]
        return [word for line in body.splitlines()
                for word in line.split("#", 1)[0].split()]

    return array("build_packages"), array("test_packages")


BUILD, TESTS = the_lists()


class InstallDependenciesTest(unittest.TestCase):

    def run_script(self, args, installed, uid=0, sudo=False, apt_fails=""):
        with tempfile.TemporaryDirectory() as work:
            work = pathlib.Path(work)
            bin_dir = work / "bin"
            bin_dir.mkdir()
            for name in REAL_PROGRAMS:
                (bin_dir / name).symlink_to(shutil.which(name))
            stubs = {"dpkg-query": DPKG_QUERY, "apt-get": APT_GET, "id": ID}
            if sudo:
                stubs["sudo"] = SUDO
            for name, text in stubs.items():
                (bin_dir / name).write_text(text)
                (bin_dir / name).chmod(0o755)
            calls = work / "calls"
            calls.touch()
            env = {"PATH": str(bin_dir), "INSTALLED": " ".join(installed),
                   "CALLS": str(calls), "UID_SEEN": str(uid),
                   "APT_FAILS": apt_fails}
            done = subprocess.run([shutil.which("bash"), str(SCRIPT), *args],
                                  env=env, capture_output=True, text=True,
                                  timeout=30)
            return done, calls.read_text().splitlines()

    def test_installs_only_what_is_missing(self):
        everything = BUILD + TESTS
        # (arguments, installed, apt-get calls, standard output, status)
        cases = [
            ([], BUILD, [],
             f"install-dependencies: nothing to install, all {len(BUILD)} packages "
             "are installed\n", 0),
            (["--for-tests"], everything, [],
             f"install-dependencies: nothing to install, all {len(everything)} "
             "packages are installed\n", 0),
            # The tests' packages are not the build's business.
            ([], BUILD[1:] + TESTS[1:],
             ["apt-get update -q (uid 0, frontend noninteractive)",
              f"apt-get install -y -q {BUILD[0]} (uid 0, frontend noninteractive)"],
             f"install-dependencies: installed {BUILD[0]}\n", 0),
            (["--for-tests"], [p for p in everything if p not in (BUILD[2], TESTS[-1])],
             ["apt-get update -q (uid 0, frontend noninteractive)",
              f"apt-get install -y -q {BUILD[2]} {TESTS[-1]} "
              "(uid 0, frontend noninteractive)"],
             f"install-dependencies: installed {BUILD[2]} {TESTS[-1]}\n", 0),
            (["--for-tests", "--dry-run"], BUILD, [],
             f"install-dependencies: would install {' '.join(TESTS)}\n", 0),
            # A fresh machine: everything, in the list's order.
            (["--for-tests"], [],
             ["apt-get update -q (uid 0, frontend noninteractive)",
              f"apt-get install -y -q {' '.join(everything)} "
              "(uid 0, frontend noninteractive)"],
             f"install-dependencies: installed {' '.join(everything)}\n", 0),
            (["--for-test"], everything, [], "", 2),
        ]
        for args, installed, calls, stdout, status in cases:
            with self.subTest(args=args, missing=[p for p in everything if p not in installed]):
                done, seen = self.run_script(args, installed)
                self.assertEqual(seen, calls)
                self.assertEqual(done.stdout, stdout)
                self.assertEqual(done.returncode, status, done.stderr)

    def test_a_user_installs_through_sudo(self):
        done, seen = self.run_script([], BUILD[1:], uid=1000, sudo=True)
        self.assertEqual(seen, [
            "sudo env DEBIAN_FRONTEND=noninteractive apt-get update -q",
            "apt-get update -q (uid 1000, frontend noninteractive)",
            f"sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -q {BUILD[0]}",
            f"apt-get install -y -q {BUILD[0]} (uid 1000, frontend noninteractive)"])
        self.assertEqual(done.stdout, f"install-dependencies: installed {BUILD[0]}\n")
        self.assertEqual(done.returncode, 0, done.stderr)

    def test_a_user_without_sudo_is_told_and_nothing_runs(self):
        done, seen = self.run_script([], BUILD[1:], uid=1000)
        self.assertEqual(seen, [])
        self.assertEqual(done.stdout, "")
        self.assertEqual(done.stderr,
                         f"install-dependencies: installing {BUILD[0]} needs root: "
                         "run it as root or install sudo\n")
        self.assertEqual(done.returncode, 1)

    def test_a_failed_install_shows_apt_get_and_fails(self):
        done, seen = self.run_script([], BUILD[1:], apt_fails=BUILD[0])
        self.assertEqual(len(seen), 2)
        self.assertEqual(done.stdout, "")
        self.assertIn(f"E: Unable to locate package {BUILD[0]}\n", done.stderr)
        self.assertTrue(done.stderr.endswith(
            f"install-dependencies: apt-get could not install {BUILD[0]}\n"), done.stderr)
        self.assertEqual(done.returncode, 1)


if __name__ == "__main__":
    unittest.main()
