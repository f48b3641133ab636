#!/usr/bin/env python3
# Generates the typed views of screen-document rows from a row schema (`*.rows`): per record
# kind a read view and a writer on platform/data's RowView. Run by the build (pelva_row_schema);
# the header and source go to the build directory.
#
# Schema:   namespace <c++ namespace>
#           # comment lines before a kind become its comment
#           kind <number>[:<KindName>]... <Name> [from <Other> <last position>]
#           <position> <ValueName> text|number|percent|date|flag
#           <position> <ValueName> account <Level1> <Level2> <Level3> <Level4> <Level5>
#           more <ListName> <most>      (values after the fixed ones, read and added as a list)
# "from" starts the kind with the values of an earlier kind up to the given position; a kind
# number with a name is also generated as the constant k<KindName>. A number stays below 10^12
# in magnitude, a percent (a VAT rate, a discount) between 0 and 100; CheckNumbers of a view and
# CheckRowValues of the schema read every such value of a row and refuse the first that fails.
import argparse
import os
import re
import sys

TYPES = ("text", "number", "percent", "date", "flag", "account")
RESERVED = {"TipRec", "RowNo", "Values", "Sud", "At", "After", "IsKind", "FromSud", "HasValue", "ValueText", "NumberOf",
            "Field", "CheckNumbers", "Reread"}
NAME = re.compile(r"^[A-Za-z_][A-Za-z0-9_]*$")
KIND = re.compile(r"^[0-9]+(:[A-Za-z_][A-Za-z0-9_]*)?$")


class SchemaError(Exception):
    pass


class Kind:
    def __init__(self, numbers, name, comment, line):
        self.numbers = numbers
        self.name = name
        self.comment = comment
        self.line = line
        self.values = []  # (position, name, type, levels)
        self.more = None  # (name, most)
        self.base = None  # the kind whose first values this one has

    def size(self):
        last = 0
        for pos, _, typ, _ in self.values:
            last = max(last, pos + (5 if typ == "account" else 0))
        return last


def parse(path):
    namespace = None
    kinds = []
    constants = []
    comment = []
    with open(path, encoding="utf-8") as f:
        lines = f.read().splitlines()
    for n, raw in enumerate(lines, 1):
        where = "%s:%d: " % (path, n)
        line = raw.strip()
        if not line:
            comment = []
            continue
        if line.startswith("#"):
            comment.append(line[1:].strip())
            continue
        words = line.split()
        if words[0] == "namespace":
            namespace = words[1]
            comment = []
        elif words[0] == "kind":
            rest = words[1:]
            base = None
            if "from" in rest:
                i = rest.index("from")
                base = rest[i + 1:]
                rest = rest[:i]
                if len(base) != 2:
                    raise SchemaError(where + "'from' takes a kind and a last position")
            numbers = [w for w in rest if KIND.match(w)]
            names = [w for w in rest if not KIND.match(w)]
            if not numbers or len(names) != 1 or not NAME.match(names[0]):
                raise SchemaError(where + "a kind is its numbers and one name")
            kind = Kind([int(x.split(":")[0]) for x in numbers], names[0], comment, n)
            for x in numbers:
                if ":" in x:
                    number, constant = x.split(":")
                    if any(c[0] == constant for c in constants):
                        raise SchemaError(where + "kind name " + constant + " twice")
                    constants.append((constant, int(number)))
            if any(k.name == kind.name for k in kinds):
                raise SchemaError(where + "kind " + kind.name + " twice")
            if base:
                other = [k for k in kinds if k.name == base[0]]
                if not other:
                    raise SchemaError(where + "no earlier kind " + base[0])
                last = int(base[1])
                kind.base = other[0].name
                for v in other[0].values:
                    if v[0] + (5 if v[2] == "account" else 0) <= last:
                        kind.values.append(v)
                    elif v[0] <= last:
                        raise SchemaError(where + "position %d cuts an account path" % last)
            kinds.append(kind)
            comment = []
        elif words[0] == "more":
            if not kinds or len(words) != 3 or not words[2].isdigit():
                raise SchemaError(where + "'more' takes a list name and a count, inside a kind")
            kinds[-1].more = (words[1], int(words[2]))
        elif words[0].isdigit():
            if not kinds:
                raise SchemaError(where + "a value outside a kind")
            if len(words) < 3 or words[2] not in TYPES:
                raise SchemaError(where + "a value is its position, name and one of " +
                                  ", ".join(TYPES))
            levels = words[3:]
            if words[2] == "account" and len(levels) != 5:
                raise SchemaError(where + "an account path names its five levels")
            if words[2] != "account" and levels:
                raise SchemaError(where + "only an account path names levels")
            kinds[-1].values.append((int(words[0]), words[1], words[2], levels))
        else:
            raise SchemaError(where + "unknown line")
    if not namespace:
        raise SchemaError(path + ": no namespace")
    for k in kinds:
        check(path, k)
    return namespace, kinds, constants


def check(path, kind):
    where = "%s:%d: kind %s: " % (path, kind.line, kind.name)
    taken = {}
    names = set()
    for pos, name, typ, levels in kind.values:
        covered = [pos + i for i in range(6 if typ == "account" else 1)]
        for p in covered:
            if p in taken:
                raise SchemaError(where + "position %d twice (%s, %s)" % (p, taken[p], name))
            taken[p] = name
        for a in [name] + levels + accessor_extras(name, typ):
            if not NAME.match(a) or a in RESERVED or a in names:
                raise SchemaError(where + "value name " + a + " is taken or not a name")
            names.add(a)
    for p in range(1, kind.size() + 1):
        if p not in taken:
            raise SchemaError(where + "position %d has no value" % p)
    if kind.more and kind.more[0] in names:
        raise SchemaError(where + "list name " + kind.more[0] + " is taken")


def accessor_extras(name, typ):
    if typ in ("number", "percent", "flag"):
        return [name + "Text"]
    if typ == "account":
        return [name + "Path"]
    return []


def header(namespace, kinds, constants, source):
    out = ["// Generated by scripts/generate_rows.py from %s; do not edit." % source,
           "// The typed views of the row kinds: a read view and a writer per kind.",
           "#pragma once", "#include <cstddef>", "#include <cstdint>", "#include <string>",
           "#include <string_view>", "#include <vector>", "",
           '#include "platform/data/RowView.h"', "", "namespace %s {" % namespace, ""]
    if constants:
        out.append("// Row kinds (TipRec).")
        out += ["inline constexpr int k%s = %d;" % c for c in constants]
        out.append("")
    for k in kinds:
        out += ["// " + c for c in k.comment]
        nums = ", ".join(str(x) for x in k.numbers)
        size = k.size()
        out += [
            "class %sRow : public data::RowView {" % k.name,
            "public:",
            "    static constexpr int kKinds[] = {%s};" % nums,
            "    static constexpr std::size_t kSize = %d;" % size,
            "    static bool IsKind(std::int64_t tipRec);",
            "",
            "    %sRow(std::int64_t tipRec, std::int64_t rowNo, std::vector<std::string> values)"
            % k.name,
            "        : data::RowView(tipRec, rowNo, std::move(values)) {}",
            "    // A row that has TipRec, No and Values (a stored document's row).",
            "    template <class Stored>",
            "    explicit %sRow(const Stored& row) : %sRow(row.TipRec, row.No, row.Values) {}"
            % (k.name, k.name),
            "    static %sRow FromSud(std::int64_t tipRec, std::int64_t rowNo, std::string_view sud) {"
            % k.name,
            "        return %sRow(tipRec, rowNo, data::SudValues(sud));" % k.name,
            "    }",
            "",
        ]
        for pos, name, typ, levels in k.values:
            if typ in ("text", "date"):
                out.append("    const std::string& %s() const { return At(%d); }" % (name, pos))
            elif typ in ("number", "percent"):
                read = "NumberAt" if typ == "number" else "PercentAt"
                out.append('    double %s() const { return %s(%d, "%s"); }' % (name, read, pos, name))
                out.append("    const std::string& %sText() const { return At(%d); }" % (name, pos))
            elif typ == "flag":
                out.append("    bool %s() const { return FlagAt(%d); }" % (name, pos))
                out.append("    const std::string& %sText() const { return At(%d); }" % (name, pos))
            else:
                out.append("    data::RowAccount %sPath() const { return AccountAt(%d); }" % (name, pos))
                for i, a in enumerate([name] + levels):
                    out.append("    const std::string& %s() const { return At(%d); }" % (a, pos + i))
        if k.more:
            out.append("    std::vector<std::string> %s() const { return After(kSize); }" % k.more[0])
        out += ["", "    // Reads every number and percent; RowValueError for the first that fails.",
                "    void CheckNumbers() const {"]
        for pos, name, typ, levels in k.values:
            if typ in ("number", "percent"):
                out.append('        (void)%s(%d, "%s");' % ("NumberAt" if typ == "number" else "PercentAt", pos, name))
        out += ["    }"]
        out += ["", "    // Each value's position and name, for reads that treat a missing value apart.",
                "    struct Field {"]
        for pos, name, typ, levels in k.values:
            names = [name] + levels if typ == "account" else [name]
            for i, a in enumerate(names):
                out.append('        static constexpr data::RowField %s{%d, "%s"};' % (a, pos + i, a))
        out += ["    };", "};", ""]
        first = k.numbers[0]
        out += [
            "class %sWriter : public data::RowWriter {" % k.name,
            "public:",
            "    // A row of the kind (one of %s) with every value empty." % nums,
            "    explicit %sWriter(std::int64_t tipRec = %d);" % (k.name, first),
            "    // A row read before, to be changed; values after the fixed ones kept.",
            "    explicit %sWriter(const %sRow& row) : data::RowWriter(row, %sRow::kSize) {}"
            % (k.name, k.name, k.name),
        ]
        if k.base:
            out += [
                "    // The first %d values of a %s row; its kind kept when it is one of these." % (size, k.base),
                "    explicit %sWriter(const %sWriter& longer)" % (k.name, k.base),
                "        : data::RowWriter(longer, %sRow::kSize," % k.name,
                "                          %sRow::IsKind(longer.TipRec()) ? longer.TipRec() : %d) {}" % (k.name, first),
            ]
        out += [""]
        for pos, name, typ, levels in k.values:
            if typ in ("text", "date"):
                out.append("    %sWriter& Set%s(std::string v) { SetAt(%d, std::move(v)); return *this; }"
                           % (k.name, name, pos))
            elif typ in ("number", "percent"):
                out.append("    %sWriter& Set%s(double v) { SetNumberAt(%d, v); return *this; }"
                           % (k.name, name, pos))
                out.append("    %sWriter& Set%sText(std::string v) { SetAt(%d, std::move(v)); return *this; }"
                           % (k.name, name, pos))
            elif typ == "flag":
                out.append("    %sWriter& Set%s(bool v) { SetFlagAt(%d, v); return *this; }"
                           % (k.name, name, pos))
                out.append("    %sWriter& Set%sText(std::string v) { SetAt(%d, std::move(v)); return *this; }"
                           % (k.name, name, pos))
            else:
                out.append("    %sWriter& Set%sPath(const data::RowAccount& v) { SetAccountAt(%d, v); return *this; }"
                           % (k.name, name, pos))
                for i, a in enumerate([name] + levels):
                    out.append("    %sWriter& Set%s(std::string v) { SetAt(%d, std::move(v)); return *this; }"
                               % (k.name, a, pos + i))
        if k.more:
            out.append("    // One more value after the fixed ones; at most %d." % k.more[1])
            out.append("    %sWriter& Add%s(std::string v) { Append(%sRow::kSize, %d, std::move(v)); return *this; }"
                       % (k.name, singular(k.more[0]), k.name, k.more[1]))
        out += ["};", ""]
    out += ["// A row kind of one of the layouts above.",
            "bool IsKnownKind(std::int64_t tipRec);",
            "// Every number and percent of a row of a kind above (none of another kind);",
            "// RowValueError, naming the row, the kind and the value, for the first that fails.",
            "void CheckRowValues(std::int64_t tipRec, std::int64_t rowNo, const std::vector<std::string>& values);",
            ""]
    out += ["} // namespace %s" % namespace, ""]
    return "\n".join(out)


def singular(name):
    return name[:-1] if name.endswith("s") else name


def source(namespace, kinds, source_name, include):
    out = ["// Generated by scripts/generate_rows.py from %s; do not edit." % source_name,
           '#include "%s"' % include, "", "#include <stdexcept>", "",
           "namespace %s {" % namespace, ""]
    for k in kinds:
        cond = " || ".join("tipRec == %d" % x for x in k.numbers)
        out += [
            "bool %sRow::IsKind(std::int64_t tipRec) {" % k.name,
            "    return %s;" % cond,
            "}",
            "",
            "%sWriter::%sWriter(std::int64_t tipRec) : data::RowWriter(tipRec, %sRow::kSize) {"
            % (k.name, k.name, k.name),
            "    if (!%sRow::IsKind(tipRec))" % k.name,
            '        throw std::logic_error("row kind " + std::to_string(tipRec) + " is no %s");'
            % k.name,
            "}",
            "",
        ]
    numbers = sorted({x for k in kinds for x in k.numbers})
    out += ["bool IsKnownKind(std::int64_t tipRec) {",
            "    return %s;" % " || ".join("tipRec == %d" % x for x in numbers), "}", ""]
    out += ["void CheckRowValues(std::int64_t tipRec, std::int64_t rowNo, const std::vector<std::string>& values) {"]
    for k in kinds:
        if any(v[2] in ("number", "percent") for v in k.values):
            out += ["    if (%sRow::IsKind(tipRec))" % k.name,
                    "        %sRow(tipRec, rowNo, values).CheckNumbers();" % k.name]
    out += ["    (void)tipRec;", "    (void)rowNo;", "    (void)values;", "}", ""]
    out += ["} // namespace %s" % namespace, ""]
    return "\n".join(out)


def write(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)


def main():
    ap = argparse.ArgumentParser(description=__doc__)
    ap.add_argument("schema")
    ap.add_argument("--name", required=True, help="the schema's path from the source root")
    ap.add_argument("--header", required=True)
    ap.add_argument("--source", required=True)
    ap.add_argument("--include", required=True, help="how the source includes the header")
    args = ap.parse_args()
    try:
        namespace, kinds, constants = parse(args.schema)
    except SchemaError as e:
        print(e, file=sys.stderr)
        return 1
    write(args.header, header(namespace, kinds, constants, args.name))
    write(args.source, source(namespace, kinds, args.name, args.include))
    return 0


if __name__ == "__main__":
    sys.exit(main())
