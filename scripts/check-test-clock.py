#!/usr/bin/env python3
"""Checks that no test reads the real calendar: the tests (every tests/ folder) and the test
kit's headers read today and now from the test kit's clock (testing/day/TestDay.h: testkit::Today,
testkit::Now) or from a clock they put in place, never from the system. The clock's own tests and
the test day's main function are the exceptions. Prints each breach and exits with 1 if there is
any.
"""
import os
import re
import subprocess
import sys

EXEMPT = {"platform/core/tests/clock_test.cpp", "testing/day/TestDay.cpp"}
READS = re.compile(r"\bcore::(Date|Now)\(\)|\bSystemClock\b|\bsystem_clock::now\b|"
                   r"\bstd::time\(|[^:\w]time\((nullptr|NULL|0)\)|\blocaltime(_r)?\(|"
                   r"\bgettimeofday\(|\bQDate::currentDate\b|\bQDateTime::currentDateTime\b|"
                   r"\bQTime::currentTime\b|'now'")


def is_test_source(path):
    if not path.endswith((".h", ".cpp")):
        return False
    parts = path.split("/")
    return "tests" in parts[:-1] or (parts[0] == "testing" and path.endswith(".h"))


def main():
    root = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
    listed = subprocess.run(["git", "-C", root, "ls-files", "-z"], check=True,
                            stdout=subprocess.PIPE, text=True).stdout
    faults = []
    for path in sorted(p for p in listed.split("\0") if p):
        if path in EXEMPT or not is_test_source(path):
            continue
        full = os.path.join(root, path)
        if not os.path.exists(full):
            continue
        with open(full, encoding="utf-8", errors="replace") as text:
            for number, line in enumerate(text, 1):
                if READS.search(line.split("//", 1)[0]):
                    faults.append(f"{path}:{number}: reads the real clock: {line.strip()}")
    for line in faults:
        print(line)
    if faults:
        print(f"check-test-clock: {len(faults)} reads of the real clock in tests "
              "(use testkit::Today/testkit::Now of testing/day/TestDay.h, or a clock of the test's own)")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
