"""What the house-rule checks share: the tracked files, C++ text with its comments, strings,
character literals and preprocessor lines blanked (lines and columns kept), and the functions
of a source found by their braces, each with its name, its class and its first and last line.
Standard library only.
"""
import os
import re
import subprocess

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))

_BLANK = re.compile(
    r'(?P<raw>(?<![\w])(?:u8|u|U|L)?R"(?P<d>[^()\\\s"]{0,16})\(.*?\)(?P=d)")'
    r'|(?P<line>//[^\n]*)'
    r'|(?P<block>/\*.*?\*/)'
    r'|(?P<str>(?<![\w])(?:u8|u|U|L)?"(?:\\.|[^"\\\n])*")'
    r"|(?P<num>(?<![\w.])\d[\w.]*'[\w.']*)"
    r"|(?P<chr>(?<![\w])(?:u8|u|U|L)?'(?:\\.|[^'\\\n])+')"
    r'|(?P<pp>^[ \t]*\#(?:\\\n|[^\n])*)', re.S | re.M)
_NOT_NEWLINE = re.compile(r"[^\n]")


def tracked(*suffixes):
    """The tracked files that exist, relative to the root, sorted."""
    listed = subprocess.run(["git", "-C", ROOT, "ls-files", "-z"], check=True,
                            stdout=subprocess.PIPE, text=True).stdout
    return sorted(p for p in listed.split("\0")
                  if p and (not suffixes or p.endswith(suffixes))
                  and os.path.exists(os.path.join(ROOT, p)))


def read(path):
    with open(os.path.join(ROOT, path), encoding="utf-8", errors="replace") as f:
        return f.read()


def _blank(m):
    kind = m.lastgroup if m.lastgroup != "d" else "raw"
    text = m.group(0)
    if kind == "num":
        return text.replace("'", " ")
    blanked = _NOT_NEWLINE.sub(" ", text)
    if kind in ("str", "raw"):
        return '""' + blanked[2:]
    return blanked


def code_only(text):
    """The text with comments, strings (left as ""), character literals and preprocessor
    lines replaced by spaces; newlines stay where they were."""
    return _BLANK.sub(_blank, text)


def match_braces(code):
    """Each '{' position mapped to its '}' position (unbalanced ones are left out)."""
    pairs, stack = {}, []
    for m in re.finditer(r"[{}]", code):
        if m.group(0) == "{":
            stack.append(m.start())
        elif stack:
            pairs[stack.pop()] = m.start()
    return pairs


class Function:
    def __init__(self, name, owner, start, end, first, last):
        self.name, self.owner = name, owner  # owner: the class it is a member of, or ""
        self.start, self.end = start, end  # offsets of the signature and of the closing brace
        self.first, self.last = first, last  # their lines, from 1

    @property
    def lines(self):
        return self.last - self.first + 1


class Class:
    def __init__(self, name, bases, line):
        self.name, self.bases, self.line = name, bases, line


_ACCESS = re.compile(r"^\s*(?:(?:public|private|protected|signals|slots)\s*:(?!:)\s*)+")
_ATTR = re.compile(r"^\s*\[\[.*?\]\]\s*", re.S)
_CLASS_HEAD = re.compile(r"^\s*(?:typedef\s+)?(class|struct|union)\b\s*(?:alignas\s*\([^)]*\)\s*)?"
                         r"(?:\[\[.*?\]\]\s*)?(?:[A-Z_]+_EXPORT\s+)?([\w:]*)(.*)$", re.S)
_NAME_BEFORE = re.compile(r"((?:[\w~]+(?:<[^(){};]*>)?\s*::\s*)*(?:operator\s*(?:\(\s*\)|[^\s(]+)|~?\w+))\s*$")


def _skip_template(h):
    """h without its leading template<...> parts and attributes."""
    while True:
        h2 = _ACCESS.sub("", _ATTR.sub("", h))
        m = re.match(r"\s*template\s*<", h2)
        if not m:
            return h2
        depth, i = 1, m.end()
        while i < len(h2) and depth:
            depth += {"<": 1, ">": -1}.get(h2[i], 0)
            i += 1
        h = h2[i:]


def _flat(h):
    """h with the insides of its parentheses removed."""
    out, depth = [], 0
    for c in h:
        if c == "(":
            if depth == 0:
                out.append("(")
            depth += 1
        elif c == ")":
            depth -= 1
            if depth == 0:
                out.append(")")
        elif depth == 0:
            out.append(c)
    return "".join(out)


def _params_open(h):
    """The offset of the '(' that opens the parameter list of a function head, or -1."""
    depth = angle = 0
    i = 0
    while i < len(h):
        c = h[i]
        if c == "(":
            if depth == 0 and angle <= 0:
                before = h[:i].rstrip()
                if before.endswith("operator") and h[i:i + 2] == "()":
                    i += 2
                    continue
                if before and (before[-1].isalnum() or before[-1] in "_>=<!+-*/%&|^~[]"):
                    return i
            depth += 1
        elif c == ")":
            depth -= 1
        elif depth == 0:
            if c == "<" and not re.search(r"operator\s*<*$", h[:i]) and h[i + 1:i + 2] not in "<=":
                angle += 1
            elif c == ">" and h[i - 1:i] != "-" and h[i + 1:i + 2] != "=" and angle > 0:
                angle -= 1
        i += 1
    return -1


def _close_paren(h, i):
    depth = 0
    for j in range(i, len(h)):
        if h[j] == "(":
            depth += 1
        elif h[j] == ")":
            depth -= 1
            if depth == 0:
                return j
    return len(h)


def _has_assign(flat):
    for m in re.finditer(r"(?<![=!<>+\-*/%&|^])=(?![=])", flat):
        if not re.search(r"operator\s*$", flat[:m.start()]):
            return m.start()
    return -1


def scan(code):
    """(functions, classes) of one source's blanked code: every function body found by its
    braces after a signature at namespace or class level (lambdas, local classes and other
    braces inside a body count with it), and every class or struct with its direct bases."""
    pairs = match_braces(code)
    line_starts = [0] + [m.end() for m in re.finditer(r"\n", code)]
    import bisect

    def line_of(pos):
        return bisect.bisect_right(line_starts, pos)

    functions, classes = [], []
    token = re.compile(r"[{}();]")

    def walk(pos, end, owner):
        head_start, depth = pos, 0
        while True:
            m = token.search(code, pos, end)
            if not m:
                return
            c, at = m.group(0), m.start()
            pos = at + 1
            if c == "(":
                depth += 1
            elif c == ")":
                depth -= 1
            elif c == ";":
                if depth <= 0:
                    head_start, depth = pos, 0
            elif c == "}":
                head_start, depth = pos, 0
            elif c == "{":
                close = pairs.get(at)
                if close is None:
                    return
                if depth > 0:
                    pos = close + 1
                    continue
                raw_head = code[head_start:at]
                head = _skip_template(raw_head)
                if re.search(r"\bnamespace\b", head) or re.match(r'\s*extern\s*""\s*$', head):
                    walk(at + 1, close, owner)
                    head_start = pos = close + 1
                    continue
                if re.match(r"\s*enum\b", head):
                    pos = close + 1
                    continue
                k = _CLASS_HEAD.match(head)
                if k and "=" not in _flat(head) and "(" not in _flat(k.group(3)).split(":")[0]:
                    name = k.group(2).split("::")[-1]
                    rest = k.group(3)
                    bases = []
                    if ":" in rest.replace("::", ""):
                        base_text = re.sub(r"<[^<>]*>", "", re.sub(r"<[^<>]*>", "", rest))
                        base_text = base_text.split(":", 1)[1] if not base_text.lstrip().startswith("::") else base_text
                        for b in base_text.split(","):
                            words = re.sub(r"\b(public|private|protected|virtual)\b", "", b).split()
                            if words:
                                bases.append(words[-1].split("::")[-1])
                    if name:
                        classes.append(Class(name, bases, line_of(at)))
                    walk(at + 1, close, name or owner)
                    pos = close + 1
                    continue
                flat = _flat(head)
                eq = _has_assign(flat)
                if eq >= 0:
                    if flat[eq + 1:].lstrip().startswith("["):
                        name = flat[:eq].split()[-1] if flat[:eq].split() else "lambda"
                        lead = len(raw_head) - len(raw_head.lstrip())
                        functions.append(Function(name, owner, head_start + lead, close,
                                                  line_of(head_start + lead), line_of(close)))
                        head_start = pos = close + 1
                    else:
                        pos = close + 1
                    continue
                p = _params_open(head)
                if p < 0:
                    pos = close + 1  # a braced initializer
                    continue
                after = head[_close_paren(head, p) + 1:]
                if re.search(r"(?<!:):(?!:)", after) and re.search(r"[\w>]\s*$", head):
                    pos = close + 1  # a member initializer's braces
                    continue
                nm = _NAME_BEFORE.search(head[:p])
                name = re.sub(r"\s+", "", nm.group(1)) if nm else "?"
                if re.fullmatch(r"[A-Z][A-Z0-9_]*", name):
                    name += "(" + " ".join(head[p + 1:_close_paren(head, p)].split()) + ")"
                cls = owner
                if "::" in name and not name.startswith("operator"):
                    cls = re.sub(r"<.*>", "", name.rsplit("::", 1)[0]).split("::")[-1]
                lead = len(raw_head) - len(_ACCESS.sub("", raw_head).lstrip()) if _ACCESS.match(
                    raw_head) else len(raw_head) - len(raw_head.lstrip())
                start = head_start + lead
                functions.append(Function(name, cls, start, close, line_of(start), line_of(close)))
                head_start = pos = close + 1

    walk(0, len(code), "")
    return functions, classes


def read_baseline(path):
    """The entries of a baseline file (one a line, '#' starts a comment), with their lines."""
    entries = {}
    full = os.path.join(ROOT, path)
    if not os.path.exists(full):
        return entries
    with open(full, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            line = line.split("#", 1)[0].strip()
            if line:
                entries.setdefault(line, number)
    return entries


def stale_entries(listed, found, baseline, why):
    """The breaches of a baseline's entries that no longer hold: each names its line and why."""
    return [f"{baseline}:{number}: {key} {why}: remove it from the list"
            for key, number in sorted(listed.items(), key=lambda kv: kv[1]) if key not in found]


def finish(name, faults):
    """Prints each breach and a count; the exit code of a check (1 with breaches)."""
    for line in faults:
        print(line)
    if faults:
        print(f"{name}: {len(faults)} breaches")
        return 1
    return 0
