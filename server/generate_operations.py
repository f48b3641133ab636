#!/usr/bin/env python3
# Generates the server-operation code from the operation lists (operations.def and
# update_operations.def): the server's handler types, registry and dispatch table ("api"), or
# the workstation proxies ("client"). Run by the build; the output goes to the build directory.
import argparse
import os
import re
import sys

TYPES = {
    "text": "Text", "int32": "Int32", "int64": "Int64", "bool": "Bool", "double": "Double",
    "uint16": "UInt16", "date-time": "DateTime", "currency": "Currency", "stream": "Stream",
    "callback": "Callback", "object": "Object", "variant": "Variant", "dataset": "DataSet",
}

# C++ types of plain values (the same on both sides).
PLAIN = {
    "text": "std::string", "int32": "std::int32_t", "int64": "std::int64_t", "bool": "bool",
    "double": "double", "uint16": "std::uint16_t", "date-time": "core::DateTime",
    "currency": "core::Currency", "variant": "data::Value", "callback": "server::NullRef",
    "object": "server::NullRef",
}

# Reader of a checked wire value per type word.
READER = {
    "text": "AsText", "int32": "AsInt32", "int64": "AsInt64", "bool": "AsBool",
    "double": "AsDouble", "uint16": "AsUInt16", "date-time": "AsDateTime",
    "currency": "AsCurrency", "variant": "AsVariant", "callback": "AsNullRef",
    "object": "AsNullRef",
}

LINE = re.compile(r"^([A-Za-z_][A-Za-z0-9_]*)\((.*)\)(?:\s*:\s*([a-z0-9-]+))?(\s+\[read\])?$")
PARAM = re.compile(r"^(var\s+)?([A-Za-z_][A-Za-z0-9_]*)\s*:\s*([a-z0-9-]+)$")


class Param:
    def __init__(self, name, type_word, var):
        self.name, self.type, self.var = name, type_word, var


class Op:
    def __init__(self, name, params, result, added=False, read_only=False):
        self.name, self.params, self.result, self.added = name, params, result, added
        self.read_only = read_only


# A comment line that starts the operations this system adds to the original list.
ADDED_SECTION = "# Added operations"


def fail(path, number, text):
    sys.exit("%s:%d: %s" % (path, number, text))


def parse(path):
    ops, seen, added = [], set(), False
    with open(path, encoding="utf-8") as f:
        for number, raw in enumerate(f, 1):
            line = raw.strip()
            if line.startswith(ADDED_SECTION):
                added = True
            if not line or line.startswith("#"):
                continue
            m = LINE.match(line)
            if not m:
                fail(path, number, "not an operation line")
            name, plist, result = m.group(1), m.group(2).strip(), m.group(3)
            read_only = m.group(4) is not None
            if name in seen:
                fail(path, number, "operation %s listed twice" % name)
            seen.add(name)
            params, names = [], set()
            for item in [p.strip() for p in plist.split(";")] if plist else []:
                pm = PARAM.match(item)
                if not pm:
                    fail(path, number, "bad parameter '%s'" % item)
                var, pname, ptype = bool(pm.group(1)), pm.group(2), pm.group(3)
                if ptype not in TYPES:
                    fail(path, number, "unknown type '%s'" % ptype)
                if ptype == "dataset" or (ptype == "variant" and var):
                    fail(path, number, "type '%s' is for results only" % ptype)
                if var and ptype in ("callback", "object"):
                    fail(path, number, "type '%s' is for inputs only" % ptype)
                if pname in names:
                    fail(path, number, "parameter %s listed twice" % pname)
                names.add(pname)
                params.append(Param(pname, ptype, var))
            if result is not None and (result not in TYPES or result in ("callback", "object")):
                fail(path, number, "bad result type '%s'" % result)
            ops.append(Op(name, params, result, added, read_only))
    return ops


def info_table(cls, ops, fn):
    """The frames as constant tables (all parameters in one array, one row per operation),
    turned into OperationInfo values once, on first use."""
    out = ["namespace {",
           "using wire::Type;",
           "",
           "struct OperationRow {",
           "    const char* Name;",
           "    unsigned short FirstParam;",
           "    unsigned char ParamCount;",
           "    bool HasResult;",
           "    Type Result;",
           "    unsigned char VarCount;",
           "    bool ReadOnly;",
           "};",
           ""]
    params, rows = [], []
    for op in ops:
        first = len(params)
        for p in op.params:
            params.append('    {"%s", Type::%s, %s},' % (p.name, TYPES[p.type],
                                                         "true" if p.var else "false"))
        varc = sum(1 for p in op.params if p.var)
        res = "Type::%s" % TYPES[op.result] if op.result else "Type::Text"
        rows.append('    {"%s", %d, %d, %s, %s, %d, %s},' % (
            op.name, first, len(op.params), "true" if op.result else "false", res, varc,
            "true" if op.read_only else "false"))
    if not params:
        params.append('    {"", Type::Text, false},')
    out += ["constexpr wire::ParamInfo kParams[] = {"] + params + ["};", ""]
    out += ["constexpr OperationRow kRows[] = {"] + rows + ["};", "", "} // namespace", ""]
    out += ["const std::vector<wire::OperationInfo>& %s() {" % fn,
            "    static const std::vector<wire::OperationInfo> kOps = [] {",
            "        std::vector<wire::OperationInfo> ops;",
            "        ops.reserve(std::size(kRows));",
            "        for (const OperationRow& r : kRows) {",
            "            const wire::ParamInfo* first = kParams + r.FirstParam;",
            '            ops.push_back({"%s", r.Name,' % cls,
            "                           std::vector<wire::ParamInfo>(first, first + r.ParamCount),",
            "                           r.HasResult, r.Result, r.VarCount, r.ReadOnly});",
            "        }",
            "        return ops;",
            "    }();",
            "    return kOps;",
            "}"]
    return out


# The CallArgs accessor of a parameter per type word.
ACCESSOR = {
    "text": "Text", "int32": "Int32", "int64": "Int64", "bool": "Bool", "double": "Double",
    "uint16": "UInt16", "date-time": "DateTime", "currency": "Currency", "stream": "Stream",
    "variant": "Variant", "callback": "Ref", "object": "Ref",
}


# Out-of-line appends of wire values, so that each operation's code stays a few calls.
PUT_HELPERS = [
    "// Out of line on purpose: inlined, each append expands the wire value's variant.",
    "template <class T> [[gnu::noinline]] void Put(std::vector<net::WireValue>& to, const T& v) {",
    "    to.push_back(wire::ToWire(v));",
    "}",
]


# ---------------------------------------------------------------------------------------------
# Server side: per operation a handler type and a tag to register it by; one constant table of
# invokers (decode the arguments, call the registered handler, encode the reply).

def server_param(p):
    if p.type == "stream":
        t = "data::Bytes"
    else:
        t = PLAIN[p.type]
    return ("%s& %s" if p.var else "const %s& %s") % (t, p.name)


def server_result(op):
    if op.result is None:
        return "void"
    if op.result == "stream":
        return "data::Bytes"
    if op.result == "dataset":
        return "std::unique_ptr<data::MemTable>"
    return PLAIN[op.result]


def gen_api(cls, ops, out_dir):
    reg = cls + "Registry"
    ns = cls + "Ops"
    h = ["// Generated from the operation list of %s; edit the list, not this file." % cls,
         "// The server's side of %s: per operation a tag with its handler type (a plain" % cls,
         "// function of the call context, the firm session and the operation's parameters), and the",
         "// registry whose dispatch runs the handler registered for an operation.",
         "#pragma once",
         "#include <cstdint>",
         "#include <memory>",
         "#include <string>",
         "#include <type_traits>",
         "#include <utility>",
         "#include <vector>",
         "",
         '#include "server/api/OperationRegistry.h"',
         "",
         "namespace data {",
         "class MemTable;",
         "}",
         "",
         "namespace server {",
         "",
         "class %s;" % reg,
         "",
         "namespace %s {" % ns]
    for i, op in enumerate(ops):
        params = ", ".join(["const CallContext& ctx", "FirmSession& firm"] +
                           [server_param(p) for p in op.params])
        h += ["struct %s {" % op.name,
              "    static constexpr std::size_t Index = %d;" % i,
              "    using Registry = %s;" % reg,
              "    using Handler = %s (*)(%s);" % (server_result(op), params),
              "};"]
    h += ["} // namespace %s" % ns,
          "",
          "// The handlers of %s's operations; an operation without one answers" % cls,
          "// NotImplementedError naming it.",
          "class %s : public OperationRegistry {" % reg,
          "public:",
          "    %s();" % reg,
          "    // Throws core::Error when the operation has a handler already.",
          "    template <class Op> void Register(typename Op::Handler handler) {",
          "        static_assert(std::is_same_v<typename Op::Registry, %s>," % reg,
          '                      "an operation of another class");',
          "        Set(Op::Index, reinterpret_cast<RawHandler>(handler));",
          "    }",
          "    // The same for an operation that only the holders of one of rights may call.",
          "    template <class Op>",
          "    void Register(typename Op::Handler handler, std::vector<OperationRight> rights) {",
          "        Register<Op>(handler);",
          "        RequireRights(Op::Index, std::move(rights));",
          "    }",
          "};",
          "",
          "// The frames of the %d operations of %s, in list order." % (len(ops), cls),
          "const std::vector<wire::OperationInfo>& %sOperations();" % cls,
          "// How many of them come before the added operations (all when none are added).",
          "std::size_t %sOriginalCount();" % cls,
          "",
          "} // namespace server",
          ""]

    c = ["// Generated from the operation list of %s; edit the list, not this file." % cls,
         '#include "server/api/%s.h"' % ns,
         "",
         "#include <iterator>",
         "",
         '#include "platform/data/MemTable.h"',
         "",
         "namespace server {",
         ""]
    c += info_table(cls, ops, cls + "Operations")
    c.append("")
    original = sum(1 for op in ops if not op.added)
    c += ["std::size_t %sOriginalCount() { return %d; }" % (cls, original), "",
          "namespace {",
          ""]
    c += PUT_HELPERS
    c += ["[[maybe_unused, gnu::noinline]] void PutStream(std::vector<net::WireValue>& to,",
          "                                               data::Bytes&& v) {",
          "    to.push_back(wire::StreamToWire(std::move(v)));",
          "}",
          "[[maybe_unused, gnu::noinline]] void PutDataSet(std::vector<net::WireValue>& to,",
          "                                                std::unique_ptr<data::MemTable> v) {",
          "    to.push_back(wire::DataSetToWire(v.get()));",
          "}",
          "",
          "using Result = std::vector<net::WireValue>;",
          "using RawHandler = OperationRegistry::RawHandler;",
          "",
          "// One invoker per operation: calls the handler with the decoded arguments and appends its",
          "// result (the var parameters go back from the arguments).",
          ""]
    for i, op in enumerate(ops):
        used_args = " a" if op.params else ""
        used_result = " r" if op.result is not None else ""
        c.append("void Op%d(RawHandler h, const CallContext& ctx, FirmSession& firm, CallArgs&%s, "
                 "Result&%s) {" % (i, used_args, used_result))
        call = "reinterpret_cast<%s::%s::Handler>(h)(%s)" % (
            ns, op.name, ", ".join(["ctx", "firm"] + ["a.%s(%d)" % (ACCESSOR[p.type], j)
                                                      for j, p in enumerate(op.params)]))
        if op.result is None:
            c.append("    %s;" % call)
        elif op.result == "stream":
            c.append("    PutStream(r, %s);" % call)
        elif op.result == "dataset":
            c.append("    PutDataSet(r, %s);" % call)
        else:
            c.append("    Put(r, %s);" % call)
        c += ["}", ""]
    c.append("constexpr OperationRegistry::Invoker kInvokers[] = {")
    for i in range(len(ops)):
        c.append("    Op%d," % i)
    if not ops:
        c.append("    nullptr,")
    c += ["};",
          "",
          "} // namespace",
          "",
          "%s::%s()" % (reg, reg),
          '    : OperationRegistry("%s", %sOperations(), kInvokers) {}' % (cls, cls),
          "",
          "} // namespace server",
          ""]
    write(os.path.join(out_dir, "server", "api", ns + ".h"), h)
    write(os.path.join(out_dir, "server", "api", ns + ".cpp"), c)


# ---------------------------------------------------------------------------------------------
# Workstation side: the proxy.

def client_param(p):
    if p.var:
        t = "std::unique_ptr<data::Stream>" if p.type == "stream" else PLAIN[p.type]
        return "%s& %s" % (t, p.name)
    if p.type == "stream":
        return "const data::Bytes& %s" % p.name
    if p.type in ("text", "variant"):
        return "const %s& %s" % (PLAIN[p.type], p.name)
    return "%s %s" % (PLAIN[p.type], p.name)


def client_result(op):
    if op.result is None:
        return "void"
    if op.result == "stream":
        return "std::unique_ptr<data::Stream>"
    if op.result == "dataset":
        return "std::unique_ptr<data::MemTable>"
    return PLAIN[op.result]


def gen_client(cls, ops, out_dir):
    client = cls + "Client"
    h = ["// Generated from the operation list of %s; edit the list, not this file." % cls,
         "// The workstation's proxy of %s: one method per operation, with the operation's" % cls,
         "// name and parameters in its order. var parameters are sent and then replaced by what",
         "// the server sends back; a var stream given as null is sent as null and receives the",
         "// server's stream (null when the server sends none). Callback and object arguments are",
         "// always sent as null. Errors: net::RemoteError (server), net::ConnectionError (link).",
         "#pragma once",
         "#include <cstdint>",
         "#include <memory>",
         "#include <string>",
         "",
         '#include "platform/data/MemTable.h"',
         '#include "platform/data/Stream.h"',
         '#include "platform/data/Value.h"',
         '#include "server/api/WireArgs.h"',
         "",
         "namespace net {",
         "class RpcClient;",
         "}",
         "",
         "class %s {" % client,
         "public:",
         "    // The connection is not owned; it must outlive the proxy.",
         "    explicit %s(net::RpcClient& connection) : connection_(connection) {}" % client,
         "    %s(const %s&) = delete;" % (client, client),
         "    %s& operator=(const %s&) = delete;" % (client, client),
         ""]
    for op in ops:
        h.append("    %s %s(%s);" % (client_result(op), op.name,
                                     ", ".join(client_param(p) for p in op.params)))
    h += ["",
          "private:",
          "    net::RpcClient& connection_;",
          "};",
          ""]

    c = ["// Generated from the operation list of %s; edit the list, not this file." % cls,
         '#include "server/%s.h"' % client,
         "",
         '#include "server/api/%sOps.h"' % cls,
         '#include "server/RemoteCall.h"',
         "",
         "using namespace server;",
         "",
         "namespace {",
         ""]
    c += PUT_HELPERS
    c += ["[[maybe_unused, gnu::noinline]] void PutStream(std::vector<net::WireValue>& to,",
          "                                               const std::unique_ptr<data::Stream>& v) {",
          "    to.push_back(wire::StreamToWire(v));",
          "}",
          "[[maybe_unused, gnu::noinline]] void PutStream(std::vector<net::WireValue>& to,",
          "                                               const data::Bytes& v) {",
          "    to.push_back(wire::StreamToWire(v));",
          "}",
          "",
          "const wire::OperationInfo& Frame(std::size_t i) {",
          "    return %sOperations()[i];" % cls,
          "}",
          "} // namespace",
          ""]
    for i, op in enumerate(ops):
        sig = ", ".join(client_param(p) for p in op.params)
        c.append("%s %s::%s(%s) {" % (client_result(op), client, op.name, sig))
        c.append("    std::vector<net::WireValue> args;")
        if op.params:
            c.append("    args.reserve(%d);" % len(op.params))
        for p in op.params:
            if p.type == "stream":
                c.append("    PutStream(args, %s);" % p.name)
            else:
                c.append("    Put(args, %s);" % p.name)
        has_reply = op.result is not None or any(p.var for p in op.params)
        if has_reply:
            c.append("    std::vector<net::WireValue> reply = RemoteCall(connection_, Frame(%d), args);" % i)
        else:
            c.append("    RemoteCall(connection_, Frame(%d), args);" % i)
        k = 0
        for p in op.params:
            if not p.var:
                continue
            if p.type == "stream":
                c.append("    %s = wire::WireToStream(reply[%d]);" % (p.name, k))
            else:
                c.append("    %s = wire::%s(reply[%d]);" % (p.name, READER[p.type], k))
            k += 1
        if op.result == "stream":
            c.append("    return wire::WireToStream(reply[%d]);" % k)
        elif op.result == "dataset":
            c.append("    return wire::WireToDataSet(reply[%d]);" % k)
        elif op.result is not None:
            c.append("    return wire::%s(reply[%d]);" % (READER[op.result], k))
        c += ["}", ""]
    write(os.path.join(out_dir, "server", client + ".h"), h)
    write(os.path.join(out_dir, "server", client + ".cpp"), c)


def write(path, lines):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    text = "\n".join(lines)
    if not text.endswith("\n"):
        text += "\n"
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)


def main():
    ap = argparse.ArgumentParser(description=__doc__)
    ap.add_argument("--mode", choices=["api", "client"], required=True)
    ap.add_argument("--out", required=True, help="root of the generated tree")
    ap.add_argument("--list", action="append", required=True, metavar="FILE=CLASS",
                    help="an operation list and the server class it describes")
    a = ap.parse_args()
    for item in a.list:
        path, cls = item.rsplit("=", 1)
        ops = parse(path)
        if a.mode == "api":
            gen_api(cls, ops, a.out)
        else:
            gen_client(cls, ops, a.out)


if __name__ == "__main__":
    main()
