#!/usr/bin/env python3
"""The print of a document lives in printing/: no document print (a documents::DocumentKind
with a Print procedure) is registered with documents::RegisterDocumentKind outside printing/,
except the older prints the README lists under "Where prints live" as still to move (EXCEPTIONS,
by file without its extension; the list is the README's and shrinks with it). A registration
of a name, a reprint or an extraction loader alone may stay in its subsystem. Prints each breach
as file:line: what to fix, and exits with 1 if there is any.
"""
import os
import re
import sys

import cppscan

EXCEPTIONS = {
    "vat/VatProtocolPrints",  # the VAT protocols 347 and 9713
    "vat/VopProtocolPrint",
    "reports/trade/production/KitAssemblyPrint",  # the kit assembly 316
    "reports/trade/RouterPrints",  # the settings protocol 881 and the label texts of 3061
    "bank/TPrnBujPlatejno_frm",  # two bank forms
    "bank/TPrnPlatejnoCreditVal_frm",
    "warehouse/packaging/PackagingLayouts",  # the packaging labels' layouts
    "assets/AssetDocumentPrints",  # the asset documents
    "production/papers/LimitCardPrint",  # the limit cards and production reports
    "production/ProductionFeatures",  # the recipe 333
    "production/orders/ProductionOrderSheet",  # the order sheet 344
    "production/papers/ProductionPaperPrints",  # the papers 3811, 3812, 3818
    "production/costs/TMesRUF",  # the monthly data 838
}
README_PATH = re.compile(r"`([\w/]+)\.(?:h|cpp)`")


def readme_exceptions():
    """The files the README's "Where prints live" names as older prints still to move."""
    text = cppscan.read("README.md")
    at = text.find("Where prints live:")
    if at < 0:
        return None
    paragraph = text[at:text.find("\n\n", at)]
    return set(README_PATH.findall(paragraph))
CALL = re.compile(r"\bRegisterDocumentKind\s*\(")


def call_text(code, at):
    depth = 0
    for i in range(at, len(code)):
        if code[i] == "(":
            depth += 1
        elif code[i] == ")":
            depth -= 1
            if depth == 0:
                return code[at:i + 1]
    return code[at:]


def registers_print(code, functions, m):
    args = call_text(code, m.end() - 1)[1:-1].strip()
    if re.search(r"\.\s*Print\s*=", args):
        return True
    var = re.fullmatch(r"(?:std::move\s*\(\s*)?(\w+)\s*\)?", args)
    if not var:
        return False
    inside = [f for f in functions if f.start <= m.start() <= f.end]
    body = code[inside[-1].start:m.start()] if inside else code[:m.start()]
    name = re.escape(var.group(1))
    return bool(re.search(rf"\b{name}\s*\.\s*Print\s*=", body) or
                re.search(rf"\b{name}\s*=?\s*\{{[^;]*?\.\s*Print\s*=", body, re.S))


def main():
    faults = []
    named = readme_exceptions()
    if named is None:
        faults.append("README.md:1: no \"Where prints live:\" paragraph to read the exceptions from")
    else:
        for stem in sorted(EXCEPTIONS - named):
            faults.append(f"scripts/check-print-homes.py:1: {stem} is an exception the README's "
                          "\"Where prints live\" does not list: list it there or drop it here")
        for stem in sorted(named - EXCEPTIONS):
            faults.append(f"README.md:1: \"Where prints live\" lists {stem}, which "
                          "scripts/check-print-homes.py does not except: keep the lists the same")
    for path in cppscan.tracked(".cpp", ".h"):
        if path.startswith("printing/") or "/tests/" in path or path.startswith("documents/DocumentKinds"):
            continue
        text = cppscan.read(path)
        if "RegisterDocumentKind" not in text:
            continue
        code = cppscan.code_only(text)
        functions, _ = cppscan.scan(code)
        for m in CALL.finditer(code):
            if os.path.splitext(path)[0] in EXCEPTIONS or not registers_print(code, functions, m):
                continue
            line = code.count("\n", 0, m.start()) + 1
            faults.append(f"{path}:{line}: a document print registered outside printing/: move the "
                          "print and its registration to printing/ (the README's \"Where prints "
                          "live\")")
    for line in faults:
        print(line)
    if faults:
        print(f"check-print-homes: {len(faults)} document prints registered outside printing/")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
