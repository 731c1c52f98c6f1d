#!/usr/bin/env python3
"""Checks of the manual page, run by CTest.

  check_manual.py lint PAGE
      mandoc -T lint -W warning, and man --warnings where man-db is there,
      must print nothing about the page.
  check_manual.py agree PAGE PROGRAM
      the page and `PROGRAM --help` name the same long options and the same
      commands, and each command's entry in the page names the same
      arguments and long options as `PROGRAM COMMAND --help`.

How the page names things (mdoc): an option of the program is an
".It Fl \\-name" line outside the COMMANDS section; a companion command is an
".It Cm name" line of the COMMANDS section's list, and is shown in the
SYNOPSIS as a line ".Cm name ..." (after a bare ".Nm", which starts a
synopsis line in every formatter). In the output of --help, an option is a long
option at the start of an indented line; the commands are the indented
lines under a heading that ends in "commands:" ("Commands:"), up to the
next blank line; a command's arguments are the words after [OPTIONS] on
the usage line of its --help, and the ".Ar" words of its ".It Cm" entry.
"""

import os
import re
import shutil
import subprocess
import sys
import tempfile


def fail(messages):
    for message in messages:
        print("FAIL: " + message, file=sys.stderr)
    sys.exit(1)


def lint(page):
    problems = []
    mandoc = shutil.which("mandoc")
    if mandoc is None:
        fail(["mandoc is not installed (Debian package mandoc); it checks the page"])
    run = subprocess.run([mandoc, "-T", "lint", "-W", "warning", page],
                         capture_output=True, text=True)
    report = (run.stdout + run.stderr).strip()
    if run.returncode != 0 or report:
        problems.append("mandoc -T lint (status %d):\n%s" % (run.returncode, report))
    man = shutil.which("man")
    if man is not None:
        env = dict(os.environ, MANWIDTH="80", MAN_KEEP_FORMATTING="")
        run = subprocess.run([man, "--warnings", "-l", page], capture_output=True,
                             text=True, env=env)
        if run.returncode != 0 or run.stderr.strip():
            problems.append("man --warnings (status %d):\n%s" % (run.returncode,
                                                                 run.stderr.strip()))
    if problems:
        fail(problems)
    print("the manual page is free of warnings")


def long_option(line):
    """The long option of an ".It Fl" line, or None."""
    # ".Fl" writes one "-" before its argument: ".Fl \-help" is --help.
    option = re.match(r"\.It\s+Fl\s+(\S+)", line)
    if option:
        shown = "-" + option.group(1).replace("\\-", "-")
        if re.fullmatch(r"--[a-z][a-z0-9-]*", shown):
            return shown
    return None


def page_names(text):
    """The program's long options, the commands of COMMANDS with their long
    options (the ".It Fl" entries of the command's own list), and the
    commands of the SYNOPSIS."""
    options, commands, synopsis, arguments = set(), {}, set(), {}
    section = None
    command = None
    depth = 0  # list depth inside COMMANDS: its own entries are at depth 1
    for line in text.splitlines():
        heading = re.match(r"\.Sh\s+(.*)", line)
        if heading:
            section = heading.group(1).strip().strip('"')
            depth = 0
            continue
        if section == "COMMANDS":
            if line.startswith(".Bl"):
                depth += 1
            elif line.startswith(".El"):
                depth -= 1
            entry = re.match(r"\.It\s+Cm\s+(\S+)", line)
            if entry and depth == 1:
                command = entry.group(1)
                commands[command] = set()
                arguments[command] = entry_arguments(line)
            option = long_option(line)
            if option and command and depth == 2:
                commands[command].add(option)
            continue
        if section == "SYNOPSIS":
            entry = re.match(r"\.(?:Nm\s+)?Cm\s+(\S+)", line)
            if entry:
                synopsis.add(entry.group(1))
        option = long_option(line)
        if option:
            options.add(option)
    return options, commands, synopsis, arguments


def entry_arguments(line):
    """The arguments a command's ".It Cm" entry names (its ".Ar" words that
    are not the value of an ".Fl" option), in order."""
    words = line.split()[3:]
    arguments = []
    taking, after_option = False, False
    for word in words:
        if re.fullmatch(r"[A-Z][a-z]", word):
            taking = word == "Ar" and not after_option
            after_option = word == "Fl"
            continue
        if taking:
            arguments.append(word)
    return arguments


def usage_arguments(text):
    """The arguments of the usage line of `callaway COMMAND --help`, in order,
    without the brackets of an optional one."""
    for line in text.splitlines():
        if line.startswith("usage: "):
            words = line.split()[3:]
            return [w.strip("[]") for w in words if w != "[OPTIONS]"]
    return []


def help_names(text):
    """The long options and the commands that --help shows."""
    options, commands = set(), set()
    in_commands = False
    for line in text.splitlines():
        if not line.strip():
            in_commands = False
            continue
        if not line[0].isspace():
            in_commands = line.strip().lower().endswith("commands:")
            continue
        if in_commands:
            command = re.match(r"\s{1,6}([a-z][a-z0-9-]*)(\s|$)", line)
            if command:
                commands.add(command.group(1))
            continue
        # An option's own line is indented a little; a description's
        # continuation lines far more, and may begin with an option's name.
        option = re.match(r"\s{1,6}(?:-[A-Za-z]\s*,\s*)?(--[a-z][a-z0-9-]*)", line)
        if option:
            options.add(option.group(1))
    return options, commands


def agree(page, program):
    program = os.path.abspath(program)
    with open(page, encoding="utf-8") as f:
        page_options, page_commands, synopsis, page_arguments = page_names(f.read())
    # From another directory, as a user runs it: --help writes no file.
    with tempfile.TemporaryDirectory() as directory:
        run = subprocess.run([program, "--help"], capture_output=True, text=True,
                             cwd=directory, timeout=60)
        if run.returncode != 0:
            fail(["%s --help ended with status %d" % (program, run.returncode)])
        help_options, help_commands = help_names(run.stdout)
        problems = []
        if not help_options:
            problems.append("found no option in the output of --help:\n" + run.stdout)
        for name in sorted(help_commands - set(page_commands)):
            problems.append("callaway --help lists the command '%s', but the manual page has "
                            "no '.It Cm %s' in its COMMANDS section: document it there and in "
                            "the SYNOPSIS" % (name, name))
        for name in sorted(set(page_commands) - help_commands):
            problems.append("the manual page documents the command '%s', which callaway --help "
                            "does not list" % name)
        for name in sorted(set(page_commands) ^ synopsis):
            problems.append("the command '%s' is in only one of the SYNOPSIS and the COMMANDS "
                            "section of the manual page" % name)
        for name in sorted(help_options ^ page_options):
            where = "callaway --help" if name in help_options else "the manual page"
            problems.append("the option %s is only in %s" % (name, where))
        for name in sorted(page_commands):
            command = subprocess.run([program, name, "--help"], capture_output=True,
                                     text=True, cwd=directory, timeout=60)
            if command.returncode != 0:
                problems.append("'callaway %s --help' ended with status %d" %
                                (name, command.returncode))
                continue
            shown = usage_arguments(command.stdout)
            if shown != page_arguments[name]:
                problems.append("callaway %s --help names the arguments %s, the manual page %s"
                                % (name, " ".join(shown) or "(none)",
                                   " ".join(page_arguments[name]) or "(none)"))
            # Every command has --help; the page lists the others.
            command_options = help_names(command.stdout)[0] - {"--help"}
            for option in sorted(command_options ^ page_commands[name]):
                where = ("callaway %s --help" % name if option in command_options
                         else "the manual page's entry of %s" % name)
                problems.append("the option %s of %s is only in %s" % (option, name, where))
    if problems:
        fail(problems)
    print("callaway --help and the manual page agree: options %s; commands %s" %
          (" ".join(sorted(help_options)), " ".join(sorted(help_commands)) or "(none)"))


def main(arguments):
    if len(arguments) == 2 and arguments[0] == "lint":
        lint(arguments[1])
    elif len(arguments) == 3 and arguments[0] == "agree":
        agree(arguments[1], arguments[2])
    else:
        print(__doc__, file=sys.stderr)
        sys.exit(2)


if __name__ == "__main__":
    main(sys.argv[1:])
