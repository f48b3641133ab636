#!/usr/bin/env python3
"""Tests lie beside the half they test: every library folder with sources (a CMakeLists.txt
with pelva_library(...) and .cpp files in its folder or in its family folders) has a tests/
folder with at least one test (.cpp) there. The libraries without tests when the check came
are listed in scripts/untested-libraries.txt (one folder a line) and may only shrink. Prints
each breach as file:line: what to fix, and exits with 1 if there is any.
"""
import os
import re
import sys

import cppscan

BASELINE = "scripts/untested-libraries.txt"
LIBRARY = re.compile(r"^\s*pelva_library\(([^)]*)\)", re.M)


def library_folders(files):
    """Each library's folder with the family folders that belong to it."""
    lists = {os.path.dirname(f) for f in files if os.path.basename(f) == "CMakeLists.txt"}
    libraries = {}
    for folder in sorted(lists):
        m = LIBRARY.search(cppscan.read(os.path.join(folder, "CMakeLists.txt")))
        if not m:
            continue
        owned = [folder]
        if re.search(r"\bFAMILIES\b", m.group(1)):
            for f in files:
                parts = os.path.dirname(f)[len(folder) + 1:].split("/") if f.startswith(folder + "/") else []
                if len(parts) >= 1 and parts[0] and parts[0] not in ("tests", "migrations") \
                        and os.path.join(folder, parts[0]) not in lists:
                    family = os.path.join(folder, parts[0])
                    if family not in owned:
                        owned.append(family)
        libraries[folder] = owned
    return libraries


def main():
    files = cppscan.tracked()
    cpp = [f for f in files if f.endswith(".cpp")]
    untested = {}
    for folder, owned in library_folders(files).items():
        sources = [f for f in cpp if os.path.dirname(f) in owned]
        tests = [f for f in cpp if os.path.dirname(f) in {os.path.join(d, "tests") for d in owned}]
        if sources and not tests:
            untested[folder] = len(sources)
    listed = cppscan.read_baseline(BASELINE)
    faults = []
    for folder, n in sorted(untested.items()):
        if folder not in listed:
            faults.append(f"{folder}/CMakeLists.txt:1: a library of {n} sources without tests: "
                          f"add its tests in {folder}/tests/")
    faults += cppscan.stale_entries(listed, untested, BASELINE,
                                    "has its tests now (or no sources)")
    return cppscan.finish("check-library-tests", faults)


if __name__ == "__main__":
    if "--list" in sys.argv:
        files = cppscan.tracked()
        for folder, owned in library_folders(files).items():
            print(folder, owned[1:])
        sys.exit(0)
    sys.exit(main())
