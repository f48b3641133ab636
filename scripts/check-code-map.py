#!/usr/bin/env python3
"""The README's code map stays a map: each row of the table under "### Code map" is one line of
purpose and the key entry points, at most 350 characters, and the whole table at most 8,000; a
list of every report or window belongs beside the code, not there. Prints each breach as
file:line: what to fix, and exits with 1 if there is any.
"""
import sys

import cppscan

README = "README.md"
ROW_LIMIT = 350
TABLE_LIMIT = 8000


def table_rows(text):
    """The table's rows after the "### Code map" heading, with their line numbers."""
    lines = text.split("\n")
    start = next((i for i, line in enumerate(lines) if line.strip() == "### Code map"), None)
    if start is None:
        return None
    rows, inside = [], False
    for number, line in enumerate(lines[start + 1:], start + 2):
        if line.startswith("|"):
            inside = True
            rows.append((number, line))
        elif inside:
            break
    return rows


def main():
    rows = table_rows(cppscan.read(README))
    faults = []
    if not rows:
        faults.append(f"{README}:1: no table under \"### Code map\" to check")
    else:
        for number, line in rows:
            if len(line) > ROW_LIMIT:
                faults.append(f"{README}:{number}: a code map row of {len(line)} characters, more "
                              f"than {ROW_LIMIT}: keep one line of purpose and the key entry "
                              "points, not a list of reports or windows")
        total = sum(len(line) + 1 for _, line in rows)
        if total > TABLE_LIMIT:
            faults.append(f"{README}:{rows[0][0]}: the code map holds {total} characters, more "
                          f"than {TABLE_LIMIT}: shorten its rows")
    return cppscan.finish("check-code-map", faults)


if __name__ == "__main__":
    sys.exit(main())
