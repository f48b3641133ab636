#!/usr/bin/env python3
"""Every document window asks before it loses typed work: a ui::Form subclass whose own code
saves a document (calls documents::SaveDocumentViaServer or documents::SaveDocumentAndReopen, or
a free function that does, two calls deep) must put itself on the typed-work rule
(documents::AskBeforeDroppingWork, or ui::Form::SetTypedWork), in its own code, in a base's, or
through a free function that does. The windows that saved without the rule when the check came
are listed in scripts/typed-work.txt ("file: class"); the list may only shrink. Prints each
breach as file:line: what to fix, and exits with 1 if there is any.
"""
import re
import sys

import cppscan

BASELINE = "scripts/typed-work.txt"
SAVES = {"SaveDocumentViaServer", "SaveDocumentAndReopen"}
RULES = {"AskBeforeDroppingWork", "SetTypedWork"}
CALL = re.compile(r"\b(\w+)\s*\(")


def calls(code, f):
    return {m.group(1) for m in CALL.finditer(code, f.start, f.end)}


def spread(named, free):
    """named with the free functions that call one of them, two calls deep."""
    named = set(named)
    for _ in range(2):
        named |= {f.name.split("::")[-1] for f, body in free if body & named}
    return named


def main(listing=False):
    sources = {p: cppscan.code_only(cppscan.read(p)) for p in cppscan.tracked(".cpp", ".h")
               if "/tests/" not in p and not p.startswith(("bench/", "platform/"))}
    bases, home, members, free = {}, {}, {}, []
    for path, code in sources.items():
        functions, classes = cppscan.scan(code)
        for c in classes:
            bases.setdefault(c.name, set()).update(c.bases)
            home.setdefault(c.name, path)
        for f in functions:
            body = calls(code, f)
            if f.owner:
                members.setdefault(f.owner, []).append((path, f, body))
            else:
                free.append((f, body))

    def chain(name, seen=None):
        seen = seen if seen is not None else {name}
        for b in bases.get(name, ()):
            if b not in seen:
                seen.add(b)
                chain(b, seen)
        return seen

    saves = spread(SAVES, free)
    rules = spread(RULES, free)
    found = {}
    for name in sorted(members):
        if name not in bases or "Form" not in chain(name):
            continue
        saving = [(p, f) for p, f, body in members[name] if body & saves]
        if not saving:
            continue
        on_rule = any(body & rules for c in chain(name) for _, _, body in members.get(c, ()))
        if not on_rule:
            path, f = saving[0]
            found[f"{home.get(name, path)}: {name}"] = (path, f.first)
    if listing:
        for key in sorted(found):
            print(key)
        return 0
    listed = cppscan.read_baseline(BASELINE)
    faults = []
    for key, (path, line) in sorted(found.items()):
        if key not in listed:
            owner = key.split(": ", 1)[1]
            faults.append(f"{path}:{line}: the document window {owner} saves a document but "
                          "does not ask before it loses typed work: call "
                          "documents::AskBeforeDroppingWork in its constructor")
    faults += cppscan.stale_entries(listed, found, BASELINE, "is on the typed-work rule now")
    return cppscan.finish("check-typed-work", faults)


if __name__ == "__main__":
    sys.exit(main("--list" in sys.argv))
