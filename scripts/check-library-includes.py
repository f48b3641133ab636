#!/usr/bin/env python3
"""Every include inside its library's DEPS: a source of a library includes only headers of the
library itself, of the libraries in its DEPS and PRIVATE_DEPS and of what they give in turn
through their DEPS (a library's PRIVATE_DEPS stay its own), or system and third-party headers.
A test includes, besides, what its library's TEST_DEPS give. The libraries are read from the
pelva_library(...) calls of every CMakeLists.txt; a folder without one belongs to the library
of the folder above it (family folders, tests/); a program's one source links what
target_link_libraries gives it. Generated headers (row views) belong to the
library of the folder they are generated for. The includes outside the DEPS when the check
came are listed in scripts/include-deps.txt ("file: header") and may only shrink. Prints each
breach as file:line: what to fix, and exits with 1 if there is any.
"""
import os
import re
import sys

import cppscan

BASELINE = "scripts/include-deps.txt"
CALL = re.compile(r"^\s*pelva_library\(([^)]*)\)", re.M)
INCLUDE = re.compile(r'^[ \t]*#[ \t]*include[ \t]*"([^"]+)"', re.M)
PROGRAM = re.compile(r"add_executable\(\s*([\w-]+)\s+(?:EXCLUDE_FROM_ALL\s+)?([^\s)]+)")
KEYWORDS = {"DEPS", "PRIVATE_DEPS", "TEST_DEPS", "NO_UNITY", "NO_UNITY_TESTS", "FAMILIES"}


def read_libraries(files):
    """{folder: (name, deps, private_deps, test_deps)} of every pelva_library call."""
    libraries = {}
    for f in files:
        if os.path.basename(f) != "CMakeLists.txt":
            continue
        for m in CALL.finditer(re.sub(r"#[^\n]*", "", cppscan.read(f))):
            words = m.group(1).split()
            lists = {"DEPS": [], "PRIVATE_DEPS": [], "TEST_DEPS": []}
            current = None
            for w in words[1:]:
                if w in KEYWORDS:
                    current = w if w in lists else None
                elif current and w.startswith("pelva_"):
                    lists[current].append(w)
            libraries[os.path.dirname(f)] = (words[0], lists["DEPS"], lists["PRIVATE_DEPS"],
                                             lists["TEST_DEPS"])
        # a program built from a folder of its own links what target_link_libraries gives it
        text = re.sub(r"#[^\n]*", "", cppscan.read(f))
        for m in PROGRAM.finditer(text):
            name, source = m.group(1), m.group(2)
            if "$" in source or "/" not in source:
                continue
            links = re.search(r"target_link_libraries\(\s*" + re.escape(name) + r"\s([^)]*)\)", text)
            deps = [w for w in links.group(1).split() if w.startswith("pelva_")] if links else []
            program = os.path.normpath(os.path.join(os.path.dirname(f), source))
            libraries[program] = (name, deps, [], [])  # keyed by its one source
    return libraries


def owner(path, libraries):
    """(library folder, is a test) of a file, or (None, False) outside every library."""
    if path in libraries:
        return path, False
    folder = os.path.dirname(path)
    test = False
    while True:
        if folder in libraries:
            return folder, test
        if not folder:
            return None, False
        if os.path.basename(folder) == "tests":
            test = True
        folder = os.path.dirname(folder)


def main(listing=False):
    files = cppscan.tracked()
    tracked = set(files)
    libraries = read_libraries(files)
    by_name = {v[0]: k for k, v in libraries.items()}
    public = {v[0]: v[1] for v in libraries.values()}

    def closure(names):
        seen, todo = set(), list(names)
        while todo:
            n = todo.pop()
            if n not in seen:
                seen.add(n)
                todo.extend(public.get(n, ()))
        return seen

    allowed, allowed_tests = {}, {}
    for folder, (name, deps, private, test_deps) in libraries.items():
        allowed[folder] = {name} | closure(deps + private)
        allowed_tests[folder] = allowed[folder] | closure(test_deps + ["pelva_testing_day"])

    found = {}
    for path in files:
        if not path.endswith((".cpp", ".h")):
            continue
        mine, is_test = owner(path, libraries)
        if mine is None:
            continue
        may = allowed_tests[mine] if is_test else allowed[mine]
        text = cppscan.read(path)
        for m in INCLUDE.finditer(text):
            header = m.group(1)
            beside = os.path.normpath(os.path.join(os.path.dirname(path), header))
            if beside in tracked:
                header = beside
            elif header not in tracked and not (os.path.dirname(header) in libraries or owner(header, libraries)[0]):
                continue  # not one of ours
            theirs, _ = owner(header, libraries)
            if theirs is None or libraries[theirs][0] in may:
                continue
            line = text.count("\n", 0, m.start()) + 1
            found.setdefault(f"{path}: {m.group(1)}", (line, libraries[theirs][0],
                                                      libraries[mine][0], is_test))
    if listing:
        for key in sorted(found):
            print(key)
        return 0
    listed = cppscan.read_baseline(BASELINE)
    faults = []
    for key, (line, theirs, mine, is_test) in sorted(found.items()):
        if key not in listed:
            path, header = key.split(": ", 1)
            where = "TEST_DEPS" if is_test else "DEPS"
            faults.append(f"{path}:{line}: includes {header} of {theirs}, which is not in the "
                          f"{where} of {mine}: add it there or include what {mine} may")
    faults += cppscan.stale_entries(listed, found, BASELINE, "is inside the DEPS now or gone")
    return cppscan.finish("check-library-includes", faults)


if __name__ == "__main__":
    sys.exit(main("--list" in sys.argv))
