#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Viga Bi-apoiada developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks that the package's copyright file says of every source file what the file says of
itself: the licence in its SPDX header (or in .reuse/dep5), and each of its copyright lines.
The package's file gives a licence by pattern, so a new file under another licence, or one
that changes its licence, is caught here rather than in a user's hands.
Usage: copyright_matches.py SOURCE_DIR
"""

import email.parser
import re
import subprocess
import sys


def paragraphs(path):
    """The deb822 paragraphs of a file, as dictionaries of their fields."""
    with open(path, encoding="utf-8") as f:
        blocks = re.split(r"\n\s*\n", f.read().strip())
    return [dict(email.parser.HeaderParser().parsestr(block)) for block in blocks]


def pattern(glob):
    # In this format * and ? also match a slash.
    return re.compile("".join(".*" if c == "*" else "." if c == "?" else re.escape(c)
                              for c in glob) + r"\Z")


def files_paragraphs(path):
    found = []
    for p in paragraphs(path):
        if "Files" in p:
            globs = [pattern(g) for g in p["Files"].split()]
            copyrights = {line.strip() for line in p["Copyright"].splitlines() if line.strip()}
            found.append((globs, p["License"].splitlines()[0].strip(), copyrights))
    return found


def reuse_files(source_dir):
    """Each file's licence expressions and copyright lines, as reuse finds them."""
    out = subprocess.run(["reuse", "--root", source_dir, "spdx"], check=True,
                         capture_output=True, text=True).stdout
    files = {}
    for record in out.split("\n\n"):
        name = re.search(r"^FileName: \./(.*)$", record, re.M)
        if not name:
            continue
        licences = re.findall(r"^LicenseInfoInFile: (.*)$", record, re.M)
        text = re.search(r"^FileCopyrightText: <text>(.*?)</text>", record, re.M | re.S)
        lines = text.group(1).splitlines() if text else []
        # REUSE-IgnoreStart: newer reuse takes this pattern for a copyright line of this file.
        prefix = r"^(SPDX-FileCopyrightText:|Copyright|©|\(C\))\s*"
        # REUSE-IgnoreEnd
        lines = {re.sub(prefix, "", line.strip()).rstrip(".") for line in lines if line.strip()}
        files[name.group(1)] = (set(licences), lines)
    return files


def main():
    source_dir = sys.argv[1]
    declared = files_paragraphs(f"{source_dir}/packaging/copyright")
    files = reuse_files(source_dir)
    if not files:
        sys.exit("reuse found no files")
    wrong = 0
    for name, (licences, copyrights) in sorted(files.items()):
        # The last paragraph that matches a file is the one that applies to it.
        matching = [d for d in declared if any(g.match(name) for g in d[0])]
        if not matching:
            print(f"{name}: in no Files paragraph of packaging/copyright")
            wrong += 1
            continue
        _, licence, holders = matching[-1]
        if licences != {licence}:
            print(f"{name}: packaging/copyright says {licence}, the file says "
                  f"{' and '.join(sorted(licences)) or 'nothing'}")
            wrong += 1
        for line in sorted(copyrights - holders):
            print(f"{name}: packaging/copyright lacks its copyright line: {line}")
            wrong += 1
    if wrong:
        print(f"{wrong} differences between packaging/copyright and the sources")
        sys.exit(1)
    print(f"packaging/copyright agrees with all {len(files)} files")


main()
