#!/usr/bin/env python3
"""Checks the folder rules of the README's "Folders" section on the tracked files: every
document subsystem has its posting/ half with the row schemas of its documents, migrations lie at a subsystem's root (never under
posting/), no folder is named workstation/, no two source files share a name, and every library
is named after its folder. Prints each breach and exits with 1 if there is any.
"""
import os
import re
import subprocess
import sys

GROUPS_ONLY = re.compile(r"^\s*add_subdirectory\(", re.M)
LIBRARY = re.compile(r"^\s*pelva_library\(\s*([A-Za-z0-9_]+)", re.M)


def library_name(folder):
    if folder.startswith("platform/"):
        folder = folder[len("platform/"):]
    return "pelva_" + folder.replace("/", "_")


def subsystem_of(path, groups):
    """The subsystem a file belongs to: its top folder, or the folder below it in a group (a top
    folder whose CMakeLists.txt only adds its subfolders, as analysis/ and reports/)."""
    parts = path.split("/")
    if len(parts) > 2 and parts[0] in groups:
        return "/".join(parts[:2])
    return parts[0] if len(parts) > 1 else ""


def document_subsystems(root, files):
    """The subsystems that store documents: those with a row schema (.rows) outside tests/,
    with the schemas each holds."""
    groups = set()
    for f in files:
        parts = f.split("/")
        if len(parts) == 2 and parts[1] == "CMakeLists.txt" and parts[0] != "platform":
            with open(os.path.join(root, f), encoding="utf-8") as text:
                body = text.read()
            if not LIBRARY.search(body) and GROUPS_ONLY.search(body):
                groups.add(parts[0])
    found = {}
    for f in files:
        parts = f.split("/")
        if f.endswith(".rows") and "tests" not in parts and parts[0] not in ("platform", "testing"):
            found.setdefault(subsystem_of(f, groups), []).append(f)
    return found


def main():
    root = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
    listed = subprocess.run(["git", "-C", root, "ls-files", "-z"], check=True,
                            stdout=subprocess.PIPE, text=True).stdout
    files = sorted(p for p in listed.split("\0") if p and os.path.exists(os.path.join(root, p)))
    folders = set()
    for f in files:
        d = os.path.dirname(f)
        while d:
            folders.add(d)
            d = os.path.dirname(d)
    faults = []

    for s, schemas in sorted(document_subsystems(root, files).items()):
        if f"{s}/posting/CMakeLists.txt" not in files:
            faults.append(f"{s}/: no server half ({s}/posting/ with its CMakeLists.txt)")
        for schema in schemas:
            if os.path.dirname(schema) != f"{s}/posting":
                faults.append(f"{schema}: a row schema lies in its subsystem's server half "
                              f"({s}/posting/)")

    for d in sorted(folders):
        parts = d.split("/")
        if "tests" in parts:
            continue
        if parts[-1] == "workstation":
            faults.append(f"{d}/: no folder is named workstation/ (the windows half is the "
                          "subsystem's root)")
        if parts[-1] == "migrations" and "posting" in parts:
            faults.append(f"{d}/: migrations lie at the subsystem's root, not under posting/")

    by_name = {}
    for f in files:
        if f.endswith((".h", ".cpp")):
            by_name.setdefault(os.path.basename(f), []).append(f)
    for name, paths in sorted(by_name.items()):
        if len(paths) > 1:
            faults.append(f"{name}: one name for several files: " + ", ".join(paths))

    for f in files:
        if os.path.basename(f) != "CMakeLists.txt":
            continue
        with open(os.path.join(root, f), encoding="utf-8") as text:
            for name in LIBRARY.findall(text.read()):
                want = library_name(os.path.dirname(f))
                if name != want:
                    faults.append(f"{f}: library {name} is named {want} after its folder")

    for line in faults:
        print(line)
    if faults:
        print(f"check-folders: {len(faults)} breaches of the README's folder rules")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
