#!/usr/bin/env python3
"""No function over 150 lines: counts each function of the tracked C++ sources from the first
line of its signature to its closing brace (lambdas and local classes count with the function
they are in; generated code is not tracked). The functions that were longer when the check came
are listed in scripts/long-functions.txt ("file: function"); the list may only shrink: a listed
function that is now short or gone must leave it, a new one fails. Prints each breach as
file:line: what to fix, and exits with 1 if there is any.
"""
import sys

import cppscan

LIMIT = 150
BASELINE = "scripts/long-functions.txt"


def long_functions():
    found = []
    for path in cppscan.tracked(".cpp", ".h"):
        functions, _ = cppscan.scan(cppscan.code_only(cppscan.read(path)))
        for f in functions:
            if f.lines > LIMIT:
                found.append((path, f))
    return found


def main():
    listed = cppscan.read_baseline(BASELINE)
    faults, seen = [], set()
    for path, f in long_functions():
        key = f"{path}: {f.name}"
        seen.add(key)
        if key not in listed:
            faults.append(f"{path}:{f.first}: {f.name} is {f.lines} lines, over {LIMIT}: "
                          "split it into functions of at most 150 lines")
    faults += cppscan.stale_entries(listed, seen, BASELINE, f"is now at most {LIMIT} lines or gone")
    return cppscan.finish("check-long-functions", faults)


if __name__ == "__main__":
    if "--list" in sys.argv:
        for path, f in long_functions():
            print(f"{path}: {f.name}\t{f.first}\t{f.lines}")
        sys.exit(0)
    sys.exit(main())
