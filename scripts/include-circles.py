#!/usr/bin/env python3
"""Finds include circles among the source files of every top-level folder of the repository.

Every folder below the root that holds .h or .cpp files is read, recursively; tests/ folders,
build/ and hidden folders are left out. A header and its source count as one node (X.cpp
including Y.h and Y.cpp including X.h is a circle). Prints each circle and exits with 1 if
there is any.
"""
import os
import re
import sys

SKIPPED = {"tests", "build"}
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"', re.M)


def skipped(name):
    return name in SKIPPED or name.startswith(".")


def unreadable(error):
    raise error  # a folder left unread would let the check pass on part of the tree


def nodes(root):
    """Maps each node (path without extension, relative to root) to the files it is made of."""
    found = {}
    folders = sorted(
        d for d in os.listdir(root) if os.path.isdir(os.path.join(root, d)) and not skipped(d)
    )
    for folder in folders:
        for dirpath, dirnames, filenames in os.walk(os.path.join(root, folder), onerror=unreadable):
            dirnames[:] = sorted(d for d in dirnames if not skipped(d))
            for name in filenames:
                base, ext = os.path.splitext(name)
                if ext in (".h", ".cpp"):
                    rel = os.path.relpath(os.path.join(dirpath, base), root)
                    found.setdefault(rel, []).append(os.path.join(dirpath, name))
    return found


def edges(root, found):
    graph = {node: set() for node in found}
    for node, files in found.items():
        for path in files:
            with open(path, encoding="utf-8", errors="replace") as f:
                text = f.read()
            for inc in INCLUDE.findall(text):
                candidates = [os.path.join(os.path.dirname(path), inc), os.path.join(root, inc)]
                for cand in candidates:
                    target = os.path.relpath(os.path.splitext(os.path.normpath(cand))[0], root)
                    if target in found and os.path.exists(cand):
                        if target != node:
                            graph[node].add(target)
                        break
    return graph


def components(graph):
    """Strongly connected components with more than one node (Tarjan, iterative)."""
    index, low, on_stack, stack, result = {}, {}, set(), [], []
    counter = 0
    for start in sorted(graph):
        if start in index:
            continue
        work = [(start, iter(sorted(graph[start])))]
        index[start] = low[start] = counter
        counter += 1
        stack.append(start)
        on_stack.add(start)
        while work:
            node, it = work[-1]
            advanced = False
            for nxt in it:
                if nxt not in index:
                    index[nxt] = low[nxt] = counter
                    counter += 1
                    stack.append(nxt)
                    on_stack.add(nxt)
                    work.append((nxt, iter(sorted(graph[nxt]))))
                    advanced = True
                    break
                if nxt in on_stack:
                    low[node] = min(low[node], index[nxt])
            if advanced:
                continue
            work.pop()
            if work:
                low[work[-1][0]] = min(low[work[-1][0]], low[node])
            if low[node] == index[node]:
                comp = []
                while True:
                    top = stack.pop()
                    on_stack.discard(top)
                    comp.append(top)
                    if top == node:
                        break
                if len(comp) > 1:
                    result.append(sorted(comp))
    return result


def shortest_cycle(graph, comp):
    """One short circle through the first node of a component, for the message."""
    members = set(comp)
    start = comp[0]
    prev = {start: None}
    queue = [start]
    for node in queue:
        for nxt in sorted(graph[node]):
            if nxt == start:
                path = [node]
                while prev[path[-1]] is not None:
                    path.append(prev[path[-1]])
                return list(reversed(path)) + [start]
            if nxt in members and nxt not in prev:
                prev[nxt] = node
                queue.append(nxt)
    return comp


def main():
    root = os.path.abspath(os.path.join(os.path.dirname(__file__), ".."))
    found = nodes(root)
    graph = edges(root, found)
    circles = components(graph)
    for comp in circles:
        print("include circle among: " + ", ".join(comp))
        print("  e.g. " + " -> ".join(shortest_cycle(graph, comp)))
    if circles:
        return 1
    print("include circles: none among %d files' nodes" % len(found))
    return 0


if __name__ == "__main__":
    sys.exit(main())
