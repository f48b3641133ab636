#!/usr/bin/env python3
"""No folder holds more than 80 sources (.cpp files directly in it, its subfolders' not
counted; tests/ folders left out, since a library's tests lie beside the folder they test):
a larger one is split into family subfolders (pelva_library(... FAMILIES), the
README's "Folders"). The folders over the limit when the check came are listed in
scripts/big-folders.txt ("folder: sources") and may only shrink: a listed folder may not grow,
and one that has shrunk has its figure lowered (or its line removed at 80 or less). Prints each
breach as file:line: what to fix, and exits with 1 if there is any.
"""
import os
import sys

import cppscan

LIMIT = 80
BASELINE = "scripts/big-folders.txt"


def counts():
    by_folder = {}
    for path in cppscan.tracked(".cpp"):
        folder = os.path.dirname(path) or "."
        if os.path.basename(folder) == "tests":
            continue  # a library's tests lie in its tests/ folder, or in its families' ones
        by_folder[folder] = by_folder.get(folder, 0) + 1
    return by_folder


def main():
    listed = {}
    for entry, number in cppscan.read_baseline(BASELINE).items():
        folder, _, figure = entry.rpartition(":")
        listed[folder.strip()] = (int(figure), number)
    by_folder = counts()
    faults = []
    for folder, n in sorted(by_folder.items()):
        if n <= LIMIT:
            continue
        allowed = listed.get(folder, (LIMIT, 0))[0]
        if n > allowed:
            faults.append(f"{folder}/: {n} sources (.cpp) in one folder, more than "
                          f"{allowed}: move them into family subfolders "
                          "(pelva_library(... FAMILIES))")
    for folder, (allowed, number) in sorted(listed.items(), key=lambda kv: kv[1][1]):
        n = by_folder.get(folder, 0)
        if n <= LIMIT:
            faults.append(f"{BASELINE}:{number}: {folder}/ holds {n} sources now, at most "
                          f"{LIMIT}: remove it from the list")
        elif n < allowed:
            faults.append(f"{BASELINE}:{number}: {folder}/ holds {n} sources now: lower its "
                          f"figure from {allowed} to {n}")
    return cppscan.finish("check-folder-size", faults)


if __name__ == "__main__":
    sys.exit(main())
