#!/usr/bin/env python3
"""Fails when a source file includes from a folder above its own layer.

Usage: check_layers.py SOURCE_DIR    check the tree; exit 1 on any crossing
       check_layers.py --self-test   show that a crossing is caught

Every quoted include "folder/file.h" whose folder is in LAYERS is checked
against the table below: a file may include from its own folder and from the
folders its line names. Tests (*_test.cc) may also include src/testing. A file
in a folder the table does not name is an error, so a new folder gets its
line here (and its paragraph in ARCHITECTURE.md). Folders with no files yet
are fine.
"""

import pathlib
import re
import sys
import tempfile

BASE = "model text io input program"
DIALOGUE = BASE + " storage scoring setup reports"
RESULTS = BASE + " scoring storage"
PRIZES = RESULTS + " results"
EXPORT = PRIZES + " prizes"

# folder: the folders its files may include (besides itself).
LAYERS = {
    "model": "",
    "text": "",
    "io": "text",
    "input": "text io",
    "program": "model text io input",
    "platform": "text io input",
    "storage": BASE,
    "scoring": BASE + " storage",
    "setup": BASE,
    "reports": BASE,
    "results": RESULTS,
    "prizes": PRIZES,
    "explain": RESULTS + " results",
    "check": PRIZES + " prizes",
    "compare": RESULTS + " results",
    "journal": BASE + " storage",
    "export": EXPORT,
    "serve": EXPORT + " export journal platform",
    "menu": DIALOGUE + " results prizes explain check compare journal export",
    "cli": DIALOGUE + " results prizes explain check compare journal export serve menu platform",
    "main.cc": DIALOGUE + " results prizes explain check compare journal export serve menu platform cli",
    "serve_main.cc": "serve",
    "testing": DIALOGUE + " results prizes explain check compare journal export serve menu",
    "e2e": DIALOGUE + " testing",
    "fuzz": DIALOGUE + " results prizes export journal menu testing",
    "bench": DIALOGUE + " results prizes explain check compare export menu platform cli testing",
}

ROOTS = ("src", "e2e", "fuzz", "bench")
SUFFIXES = (".h", ".cc", ".cpp", ".hpp")
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"/]+)/[^"]*"', re.M)


def layer_of(path, root):
    """The table's key for a file: its folder under src/, or the root folder."""
    parts = path.relative_to(root).parts
    if parts[0] == "src":
        return parts[1]
    return parts[0]


def crossings(root):
    root = pathlib.Path(root)
    found = []
    for top in ROOTS:
        for path in sorted((root / top).rglob("*")):
            if path.suffix not in SUFFIXES or not path.is_file():
                continue
            layer = layer_of(path, root)
            name = path.relative_to(root)
            if layer not in LAYERS:
                found.append(f"{name}: folder '{layer}' has no line in the layer table")
                continue
            allowed = set(LAYERS[layer].split()) | {layer}
            if path.name.endswith("_test.cc"):
                allowed.add("testing")
            text = path.read_text(encoding="utf-8", errors="replace")
            for match in INCLUDE.finditer(text):
                folder = match.group(1)
                if folder in LAYERS and folder not in allowed:
                    line = text.count("\n", 0, match.start()) + 1
                    found.append(f"{name}:{line}: {layer} may not include from {folder}/")
    return found


def self_test():
    cases = [
        ("src/model/a.h", '#include "io/b.h"\n', True),
        ("src/io/a.cc", '#include "testing/fake.h"\n', True),
        ("src/text/a.h", '#include "io/devices.h"\n', True),
        ("src/io/a.h", '#include "input/input_values.h"\n', True),
        ("src/input/a.cc", '#include "io/console.h"\n#include "text/typed_text.h"\n', False),
        ("src/io/a_test.cc", '#include "testing/fake.h"\n#include "io/a.h"\n', False),
        ("src/storage/a.cc", '#include "menu/m.h"\n', True),
        ("src/menu/a.cc", '#include "storage/s.h"\n#include <CLI/CLI.hpp>\n', False),
        ("src/newfolder/a.cc", "", True),
        ("src/main.cc", '#include "platform/p.h"\n', False),
        ("src/menu/a.cc", '#include "platform/p.h"\n', True),
    ]
    failures = 0
    for name, text, should_fail in cases:
        with tempfile.TemporaryDirectory() as tmp:
            path = pathlib.Path(tmp) / name
            path.parent.mkdir(parents=True)
            path.write_text(text)
            failed = bool(crossings(tmp))
            if failed != should_fail:
                print(f"self-test: {name} with {text!r}: expected "
                      f"{'a failure' if should_fail else 'no failure'}")
                failures += 1
    return 1 if failures else 0


def main(argv):
    if argv[1:] == ["--self-test"]:
        return self_test()
    if len(argv) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    found = crossings(argv[1])
    for line in found:
        print(line)
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
