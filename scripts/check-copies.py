#!/usr/bin/env python3
"""Copies may not grow: runs the copy detector (jscpd, pinned and installed into build/tools/ by
scripts/setup.sh) on the C++ sources and headers of the whole tree (as .gitignore leaves it) but the
tests/ folders (tests repeat their set-up by design and are kept short by their own rules), and counts
the copies that are not boilerplate: a copy is boilerplate when fewer than half of its lines are
code (the rest being includes, using and namespace lines, declarations of members and controls,
comments and lone braces). The count is compared with scripts/copies-baseline.txt: more fails,
fewer fails too until the figure there is lowered to it. --list prints every copy counted.
Prints each breach as file:line: what to fix, and exits with 1 if there is any.
"""
import json
import os
import re
import subprocess
import sys
import tempfile

import cppscan

BASELINE = "scripts/copies-baseline.txt"
JSCPD = os.path.join(cppscan.ROOT, "build", "tools", "node_modules", ".bin", "jscpd")
OPTIONS = ["--format", "cpp", "--formats-exts", "cpp:cpp,h", "--min-tokens", "50",
           "--min-lines", "5", "--mode", "mild", "--reporters", "json", "--silent"]
NOT_CODE = [
    re.compile(r"^[{}();,\s]*$"),  # braces and the like
    re.compile(r"^#"),  # includes and other directives
    re.compile(r"^//"),
    re.compile(r"^(namespace\b|}\s*//\s*namespace|using\b|(class|struct)\s+\w+;|"
               r"(public|private|protected):)"),
    re.compile(r"^[\w:<>,\s*&]+\s+\w+\s*\{this\b.*\};$"),  # a control or band of a form
    re.compile(r"^[\w:<>,\s*&]+\s+\w+(\[\w*\])?(\{[^{}]*\}|\s*=\s*[^;(]*)?;$"),  # a member
]


def is_boilerplate(fragment):
    lines = [l.strip() for l in fragment.split("\n")]
    code = sum(1 for l in lines if not any(p.match(l) for p in NOT_CODE))
    return code * 2 < len(lines)


def copies():
    """The copies that are not boilerplate, each as (file, line, other file, other line, lines)."""
    if not os.access(JSCPD, os.X_OK):
        sys.exit("check-copies: no copy detector in build/tools/: run scripts/setup.sh")
    # the tree as git sees it (.gitignore kept out); naming the files one by one is slower
    with tempfile.TemporaryDirectory() as out:
        subprocess.run([JSCPD, *OPTIONS, "--ignore", "**/tests/**,build/**,build-*/**",
                        "--output", out, "."], cwd=cppscan.ROOT, check=True,
                       stdout=subprocess.DEVNULL)
        with open(os.path.join(out, "jscpd-report.json"), encoding="utf-8") as f:
            report = json.load(f)
    found = []
    for c in report["duplicates"]:
        if not is_boilerplate(c["fragment"]):
            a, b = c["firstFile"], c["secondFile"]
            found.append((a["name"], a["startLoc"]["line"], b["name"], b["startLoc"]["line"],
                          c["lines"]))
    return sorted(found)


def main():
    found = copies()
    if "--list" in sys.argv:
        for a, la, b, lb, n in found:
            print(f"{a}:{la}: {n} lines copied in {b}:{lb}")
        return 0
    listed = cppscan.read_baseline(BASELINE)
    allowed, number = (int(next(iter(listed))), listed[next(iter(listed))]) if listed else (0, 1)
    faults = []
    if len(found) > allowed:
        faults.append(f"{BASELINE}:{number}: {len(found)} copies that are not boilerplate, more "
                      f"than {allowed}: share the code instead of copying it "
                      "(scripts/check-copies.py --list names every copy)")
    elif len(found) < allowed:
        faults.append(f"{BASELINE}:{number}: {len(found)} copies that are not boilerplate, fewer "
                      f"than {allowed}: lower the baseline to {len(found)}")
    for line in faults:
        print(line)
    if faults:
        print("check-copies: the copies' figure does not match its baseline")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
