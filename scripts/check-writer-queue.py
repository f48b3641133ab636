#!/usr/bin/env python3
"""Every write of a server operation goes through the firm's writer queue.

An operation's handler (a function registered with `registry.Register<op::X>(&Handler)`) reaches
the firm's files through its FirmSession: `firm.Data()` is the call's own connection, for reads;
`firm.TakeWriter()` (or `server::GuardedWrite`, `server::WriterTransaction`) is the firm's writer,
taken in turn. A write on the call's connection competes with the writer for the store's lock
and fails the call when it waits too long, so a handler that takes no writer must not, on a session from `.Data()`:
  - open an immediate transaction,
  - run a statement that writes a firm's table (INSERT, UPDATE, DELETE, REPLACE, CREATE, DROP,
    ALTER; the temporary tables of the call excepted), or
  - give it to a function of the server's code that does either, directly or through two more
    calls (a function counts when it is given a data::Session or data::Database, and a call is
    taken for its own file's function of that name when there is one).
Prints each breach as file:line: what to fix, and exits with 1 if there is any.
"""
import re
import sys

import cppscan

SKIPPED = re.compile(r"(^|/)(tests|bench|testing|app|qt)/")
WRITE_SQL = re.compile(
    r'"\s*(INSERT|UPDATE|DELETE|REPLACE|CREATE|DROP|ALTER)\b(?![^"\n]*\bTEMP(ORARY)?\b)[^"\n]*"',
    re.I)
# A transaction that takes the store's write lock at once; a deferred one writes only by its
# statements.
IMMEDIATE = re.compile(r"Transaction::Mode::Immediate|BEGIN IMMEDIATE")
REGISTER = re.compile(r"Register<\s*(?:\w+::)*\w+\s*>\s*\(\s*&\s*(?:\w+::)*(\w+)")
WRITER = re.compile(r"\bTakeWriter\s*\(|\bGuardedWrite\s*\(|\bWriterTransaction\s+\w+\s*\(")
TAKES_SESSION = re.compile(r"\b(data::)?(Session|Database)\s*[&*]")
CALL = re.compile(r"(?<![\w.>:])(\w+)\s*\(")


class Source:
    def __init__(self, path):
        self.path = path
        self.text = cppscan.read(path)
        self.code = cppscan.code_only(self.text)
        self.functions = []
        for f in cppscan.scan(self.code)[0]:
            brace = self.code.find("{", f.start)
            self.functions.append((f.name.split("::")[-1], self.code[f.start:brace], f))

    def body(self, f):
        return self.code[f.start:f.end], self.text[f.start:f.end]


def writes_itself(code, text):
    return bool(IMMEDIATE.search(text) or WRITE_SQL.search(text))


def call_args(code, at):
    """The top-level arguments of the call whose '(' follows `at`."""
    i = code.index("(", at) + 1
    args, depth, start = [], 0, i
    while i < len(code):
        c = code[i]
        if c in "([{":
            depth += 1
        elif c in ")]}":
            if depth == 0:
                args.append(code[start:i].strip())
                return args
            depth -= 1
        elif c == "," and depth == 0:
            args.append(code[start:i].strip())
            start = i + 1
        i += 1
    return args


def main():
    sources = [Source(p) for p in cppscan.tracked(".cpp") if not SKIPPED.search(p)]
    defs, local = {}, {}
    for s in sources:
        for name, head, f in s.functions:
            local.setdefault(s.path, set()).add(name)
            if TAKES_SESSION.search(head):
                defs.setdefault((s.path, name), []).append(s.body(f))
    by_name = {}
    for path, name in defs:
        by_name.setdefault(name, set()).add(path)

    def targets(path, name):
        if name in local.get(path, ()):
            return [(path, name)] if (path, name) in defs else []
        return [(p, name) for p in by_name.get(name, ())]

    writes = {k for k, bodies in defs.items() if any(writes_itself(*b) for b in bodies)}
    for _ in range(2):
        writes |= {
            k for k, bodies in defs.items()
            if k not in writes and not any(WRITER.search(c) for c, _ in bodies)
            and any(t in writes for c, _ in bodies for n in CALL.findall(c) for t in targets(k[0], n))
        }

    handlers = {h for s in sources for h in REGISTER.findall(s.code)}
    faults = []
    for s in sources:
        for name, _, f in s.functions:
            if name not in handlers:
                continue
            code, text = s.body(f)
            if WRITER.search(code):
                continue  # it takes the writer for what it writes
            sessions = set(re.findall(r"(\w+)\s*=\s*&?\s*\w+\.Data\(\)", code))
            sessions |= set(re.findall(r"(\w+)\s*=\s*FirmData\(", code))
            if not sessions and ".Data()" not in code:
                continue  # it never reaches the call's connection
            on_call = re.compile(r"\*?\s*(" + "|".join([re.escape(x) for x in sessions] +
                                                     [r"\w+\.Data\(\)"]) +
                                 r")(\.Db\(\)|->Db\(\))?")
            found = None
            m = IMMEDIATE.search(text) or WRITE_SQL.search(text)
            if m:
                what = "opens an immediate transaction" if IMMEDIATE.match(m.group(0)) else \
                    "runs a statement that writes"
                found = (m.start(), what + " on the call's connection")
            for c in CALL.finditer(code) if not found else ():
                if any(t in writes for t in targets(s.path, c.group(1))) and \
                        any(on_call.fullmatch(a) for a in call_args(code, c.start())):
                    found = (c.start(), f"gives the call's connection to {c.group(1)}, which writes")
                    break
            if found:
                line = f.first + code.count("\n", 0, found[0])
                faults.append(f"{s.path}:{line}: {name} {found[1]}: take firm.TakeWriter() and "
                              f"write on it")
    return cppscan.finish("writer queue", faults)


if __name__ == "__main__":
    sys.exit(main())
