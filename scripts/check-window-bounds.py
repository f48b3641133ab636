#!/usr/bin/env python3
"""No pixel placement in windows: no SetBounds (nor SetLeft, SetTop) in a window, that is in a
ui::Form subclass that is not a print layout; a window places its controls by rows and columns
(ui::RowLayout, catalogs::PlaceKartField). A print layout places its bands and labels on paper and
may: a form deriving from the report layout base (report::TFormR_M), a form that holds a report
of its own (a report::Report member), or any form in printing/. A call outside any class is
charged to the windows defined in its file when none of them is a print layout. The windows
that placed by pixels when the check came are listed in scripts/window-bounds.txt with the
number of their placements ("file: class: count"), a ratchet: a listed window may not gain a
placement, one that has lost some has its figure lowered (or its line removed at none). Prints
each breach as file:line: what to fix, and exits with 1 if there is any. --list prints the
windows that place by pixels now, in the baseline's form.
"""
import os
import re
import sys

import cppscan

BASELINE = "scripts/window-bounds.txt"
PLACES = re.compile(r"\b(SetBounds|SetLeft|SetTop)\s*\(")
OWNS_REPORT = re.compile(r"^\s*(?:report::)?Report\s+\w+\s*[{;]", re.M)


def stem(path):
    return os.path.splitext(path)[0]


def main(listing=False):
    sources = {p: cppscan.code_only(cppscan.read(p)) for p in cppscan.tracked(".cpp", ".h")}
    bases, home, layout_own = {}, {}, set()
    scanned = {}
    for path, code in sources.items():
        functions, classes = cppscan.scan(code)
        scanned[path] = functions
        pairs = cppscan.match_braces(code)
        for c in classes:
            bases.setdefault(c.name, set()).update(c.bases)
            home.setdefault(c.name, path)
        # a class body that declares a report of its own
        for m in re.finditer(r"\b(?:class|struct)\s+(\w+)[^;{()]*\{", code):
            close = pairs.get(m.end() - 1)
            if close and OWNS_REPORT.search(code, m.end(), close):
                layout_own.add(m.group(1))

    def ancestors(name, seen=None):
        seen = seen if seen is not None else set()
        for b in bases.get(name, ()):
            if b not in seen:
                seen.add(b)
                ancestors(b, seen)
        return seen

    def is_form(name):
        return name == "Form" or "Form" in ancestors(name)

    def is_layout(name):
        chain = {name} | ancestors(name)
        return ("TFormR_M" in chain or bool(chain & layout_own)
                or home.get(name, "").startswith("printing/"))

    def is_window(name):
        return name in bases and is_form(name) and not is_layout(name) and name != "Form"

    by_stem = {}
    for name, path in home.items():
        by_stem.setdefault(stem(path), set()).add(name)

    found = {}
    for path, code in sources.items():
        # the platform implements the layouts; tests place what they test
        if path.startswith(("printing/", "platform/")) or "/tests/" in path:
            continue
        if not PLACES.search(code):
            continue
        functions = scanned[path]
        for m in PLACES.finditer(code):
            inside = [f for f in functions if f.start <= m.start() <= f.end]
            owner = inside[-1].owner if inside else ""
            if owner and owner in bases:
                if not is_window(owner):
                    continue
            else:
                here = by_stem.get(stem(path), set())
                if not any(is_window(c) for c in here) or any(is_layout(c) for c in here):
                    continue
                owner = sorted(c for c in here if is_window(c))[0]
            line = code.count("\n", 0, m.start()) + 1
            found.setdefault(f"{path}: {owner}", []).append((line, m.group(1)))
    if listing:
        for key in sorted(found):
            print(f"{key}: {len(found[key])}")
        return 0
    return cppscan.finish("check-window-bounds", breaches(found, read_listed()))


def read_listed():
    """The baseline's windows: "file: class" -> (placements allowed, line of the entry)."""
    listed = {}
    for entry, number in cppscan.read_baseline(BASELINE).items():
        key, _, figure = entry.rpartition(":")
        if not key or not figure.strip().isdigit():
            raise SystemExit(f"{BASELINE}:{number}: write the entry as file: class: count")
        listed[key.strip()] = (int(figure), number)
    return listed


def breaches(found, listed):
    faults = []
    for key, places in sorted(found.items()):
        path, owner = key.split(": ", 1)
        allowed, number = listed.get(key, (0, 0))
        if not number:
            faults += [f"{path}:{line}: {call} in the window {owner}: place its controls by "
                       "rows and columns (ui::RowLayout)" for line, call in places]
        elif len(places) > allowed:
            line, call = places[-1]
            lines = ", ".join(str(at) for at, _ in places)
            faults.append(f"{path}:{line}: {call} in the window {owner}: {len(places)} "
                          f"placements by pixels, more than the {allowed} of {BASELINE}:"
                          f"{number}: place the added controls by rows and columns "
                          f"(ui::RowLayout), never raise the figure (placements at lines "
                          f"{lines})")
    for key, (allowed, number) in sorted(listed.items(), key=lambda kv: kv[1][1]):
        n = len(found.get(key, ()))
        if n == 0:
            faults.append(f"{BASELINE}:{number}: {key} places nothing by pixels any more: "
                          "remove it from the list")
        elif n < allowed:
            faults.append(f"{BASELINE}:{number}: {key} places {n} controls by pixels now: "
                          f"lower its figure from {allowed} to {n}")
    return faults


if __name__ == "__main__":
    sys.exit(main("--list" in sys.argv))
