#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Xifrolet developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks that debian/copyright gives every file of the source tree the
licence and copyright that its SPDX header or .reuse/dep5 gives it, so the
two records cannot drift apart when a file is added or relicensed."""

import re
import subprocess
import sys

from debian.copyright import Copyright


def reuse_files(root):
    """Path -> (licences, copyright lines) as `reuse spdx` reports them."""
    report = subprocess.run(["reuse", "--root", root, "spdx"], check=True,
                            capture_output=True, text=True).stdout
    files = {}
    for block in report.split("\n\n"):
        name = re.search(r"^FileName: \./(.*)$", block, re.M)
        if not name:
            continue
        licences = set(re.findall(r"^LicenseInfoInFile: (.*)$", block, re.M))
        text = re.search(r"^FileCopyrightText: <text>(.*?)</text>", block, re.M | re.S)
        lines = set()
        for line in (text.group(1) if text else "").splitlines():
            line = re.sub(r"^(SPDX-FileCopyrightText:|Copyright|©)\s*", "", line.strip())
            if line:
                lines.add(line)
        files[name.group(1)] = (licences, lines)
    return files


def main():
    root = sys.argv[1]
    with open(f"{root}/debian/copyright", encoding="utf-8") as f:
        debian = Copyright(f)
    faults = []
    for path, (licences, lines) in sorted(reuse_files(root).items()):
        paragraph = debian.find_files_paragraph(path)
        if paragraph is None:
            faults.append(f"{path}: no Files paragraph in debian/copyright")
            continue
        licence = paragraph.license.synopsis
        if {licence} != licences:
            faults.append(f"{path}: debian/copyright says {licence}, "
                          f"REUSE says {' AND '.join(sorted(licences)) or 'nothing'}")
        holders = {l.strip() for l in paragraph.copyright.splitlines() if l.strip()}
        if holders != lines:
            faults.append(f"{path}: debian/copyright says {sorted(holders)}, "
                          f"REUSE says {sorted(lines)}")
    print("\n".join(faults) or "debian/copyright matches the REUSE information")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
