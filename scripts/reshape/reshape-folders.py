#!/usr/bin/env python3
"""Brings the tree to one folder shape: moves folders and files (renamed on disk and in the
index, as git mv does), then rewrites every reference to a moved path (includes, CMake, scripts,
generators, tests, README), renames the libraries whose names do not follow their folders
(their migrations keep the recorded owner through OWNER) and formats the changed sources.

Deterministic and idempotent: every move is decided from the tree as it stands (a folder that
is already in its place is left alone), so running it twice changes nothing the second time.

Usage: reshape-folders.py [--root DIR] [--dry-run] [--leave-unmapped]

Run once on a clean tree, after the folder check and the family option of pelva_library:
  git am scripts/reshape/000*.patch && python3 scripts/reshape/reshape-folders.py
  git add -A && python3 scripts/check-folders.py && python3 scripts/include-circles.py
  python3 scripts/reshape/migration-set.py HEAD > a; git commit ...; migration-set.py HEAD > b
  (a and b must be the same); this folder goes with the move.
Exit 2 (nothing changed) when a family folder has files the family map does not place.
"""
import argparse
import os
import re
import subprocess
import sys

# ----------------------------------------------------------------------------------------------
# The map.

# Subsystems whose root holds the server half and workstation/ the windows:
# root files and root tests/ -> <s>/posting/, <s>/workstation/** -> <s>/**.
SWAP_ROOTS = ["admin", "catalogs", "designer", "cash", "ledger"]

# Whole folders moved (old -> new), applied after SWAP_ROOTS.
FOLDER_MOVES = [
    ("ledger/windows", "ledger/reports"),
    ("reports/stock/operations", "reports/stock/posting"),
]

# Migrations kept under posting/ move to the subsystem's root.
MIGRATIONS_UP = ["bank", "purchases", "reports/trade", "vat", "warehouse"]

# Family folders: a folder whose files are placed in <folder>/<family>/ by their base name.
# ROOT: files that stay in the folder itself. Then explicit names, then prefix rules.
FAMILIES = {
    "warehouse": {
        "ROOT": ["DocumentHeaderBlock", "DocumentLimits", "HeaderDates", "WarehouseFeatures"],
        "receipts": ["ReceiptBatchCodes", "ReceiptCode", "ReceiptExtraction", "ReceiptLines",
                     "ReceiptSave", "TZaprihForm", "TZaprihFormRed", "TZaprihForm_2M"],
        "transfers": ["BranchTransferRows", "CodeTransferSave", "CollectorFile",
                      "CollectorFileImport", "DistributionFilling", "OpenTransfer",
                      "OrderFilling", "TPremCodeRow_Frm", "TPremCode_form", "TPremDZFormRed",
                      "TPremDogZv_form", "TPremFormRed", "TPremKlonFormRed", "TPremKlon_form",
                      "TPrem_form", "TVnosPrem_Form", "TransferExtraction", "TransferFilling",
                      "TransferInvoice", "TransferLineFields", "TransferLines", "TransferRules",
                      "TransferSave", "WholeWarehouseMove"],
        "requests": ["IssueExpenseSide", "IssueRequestExtraction", "IssueRequestFields",
                     "IssueRequestForm", "IssueRequestRegistration", "IssueRequestSave",
                     "IssueRequestWriteOff", "TIskaneForm", "TIskaneFormRed",
                     "TIskaneFormRed_2M", "TIskaneForm_2M"],
        "issues": ["IssueByInvoiceGoods", "IssueByInvoiceRecords", "TFmProt_Izp",
                   "TFmStoki_9723", "TfmFakturi_9723"],
        "returns": ["TConsiBack", "TFmProtBack"],
        "inventory": ["InventoryFileImport", "InventoryImport", "InventoryRecords",
                      "InventorySave", "TOpisFormRed", "TfmInventar"],
        "breakdown": ["BreakdownExplosion", "BreakdownSave", "BreakdownScanCodes",
                      "BreakdownScanning", "TfmRazpad"],
        "packaging": ["PackagingLayouts", "PackingFields", "PackingListSave", "PackingRules",
                      "TDunovartaBBC_Frm", "TFillPack_Frm", "TPacket_Frm", "TScanPackMats_Frm"],
        "labels": ["BarcodeLabelPreviews", "BarcodeLabelWindowPreviews", "TPrnBarcode_Frm"],
        "revaluation": ["StockRevaluation", "StockCostCorrectionRun", "TfmMAT_Preoc",
                        "TfmMAT_reval", "TChangePrice_Frm"],
        "settings": ["TfmMMPParams", "TfmMat_Params"],
        "cards": ["TInter_KartonTranz", "Tfm_minKolsKart"],
        "RULES": [
            (r"^(Receipt|TZaprih)", "receipts"),
            (r"^(Transfer|TPrem|BranchTransfer|CodeTransfer)", "transfers"),
            (r"^(IssueRequest|TIskane)", "requests"),
            (r"^IssueByInvoice", "issues"),
            (r"^(Inventory|TOpis|TfmInventar)", "inventory"),
            (r"^(Breakdown|TfmRazpad)", "breakdown"),
            (r"^(Packing|Packaging|TPacket)", "packaging"),
            (r"^BarcodeLabel", "labels"),
            (r"Revaluation", "revaluation"),
        ],
    },
    "ledger/reports": {
        "ROOT": ["LedgerFeatures", "ReportParameters", "WindowTexts", "AnalyticLevelPicks",
                 "LotPickList", "DocumentReprints", "ProductionReportReprint",
                 "DocumentsByNumberRange", "InvoiceRowsKind29"],
        "statements": ["AnnexLayout", "AnnexReports", "AnnexSettingsPrints",
                       "DefinitionPrintLayout", "DefinitionTableRows",
                       "FinancialStatementPreviews", "FinancialStatementWizards",
                       "StatementDefinitionEditor", "StatementDefinitionForms",
                       "StatementDefinitionPrints", "StatementLayout", "TBalansRF", "TIRZRUF",
                       "TNewBalansRF", "TOtcAP", "TOtcCK", "TOtcDa", "TOtcFr", "TOtcKap",
                       "TOtcLih", "TOtcSKap", "TOtcWZP", "TOtchPP_NEW", "TOtchPPotRF",
                       "TOtchPRRF"],
        "registers": ["AccountCuts", "AccountTurnoverBlocks", "AccountView", "AccountViewFigures",
                      "AnalyticCutReports", "ChartReportRows", "ChronoRegisterII",
                      "ChronoRegisterReports", "ChronoRegisterRows", "EnteredDocumentJournals",
                      "GeneralLedgerReport", "PartialChronoRegisterII", "StockCuts",
                      "TF3_308_857", "TFSpr308x859", "TForm804a", "TFormR831", "TFormR832",
                      "TFormR833", "TFormR845", "TFormR845_vl", "TFormR847", "TFormR849",
                      "TFormRMS2", "TFormr847_N", "TPogledForm", "TPrnPogled_Frm",
                      "TREP835Form", "TRazrezRUF", "TRazrezRUSKF", "TurnoverSheetLayout",
                      "TurnoverSheets"],
        "debts": ["ConsignmentDebts4018", "DebtCurrencyReports", "DebtDocumentReports",
                  "DebtReportData", "DebtReportSteps", "DebtTotalReports", "TZadaljPoValuti_Frm",
                  "TfmPrisZad", "OffsettingDistribution", "TFProvizNastr", "TFProvizObrab",
                  "TFSprNachProv", "ProvisionArticles", "TFmForAccrazchet"],
        "closing": ["BalanceTransfer", "CurrencyRevaluation", "DailyProcessing",
                    "MonthPostingRuns", "TFormNewMon", "YearClosing", "TfmChangeSmetki",
                    "TfmV_preoc", "TfmVal_Preoc", "TfmVal_enter", "TMesDan_Change_Frm",
                    "LedgerChecks", "TPrnBadDocs_Frm", "TPrnCheckGK_Frm", "TPrnConsystency"],
        "postings": ["BusinessOperationPick", "ExtractionTarget", "ManualPostingArticles",
                     "ManualPostingExtraction", "ManualPostingLines", "ManualPostingSave",
                     "Tform888", "TKorektivForm", "TfmS13"],
        "RULES": [
            (r"^(Statement|Annex|FinancialStatement|TOtc)", "statements"),
            (r"^(ChronoRegister|TurnoverSheet|TFormR)", "registers"),
            (r"^Debt", "debts"),
            (r"^ManualPosting", "postings"),
        ],
    },
}

# Files renamed so that no two source files share a base name (paths after the moves above,
# without the extension).
FILE_RENAMES = {
    "vat/ProtocolPrints": "vat/VatProtocolPrints",
    "cash/AdvanceBalances": "cash/AdvanceAccountBalances",
    "platform/device/sim/main": "platform/device/sim/FiscalSimMain",
    "platform/qt/demo/main": "platform/qt/demo/QtDemoMain",
}

# Functions renamed with a file: (the file's new path without extension, old name, new name).
# Renamed in that file's .h/.cpp and in every file that includes its header, except where the
# name is qualified by another namespace.
FUNCTION_RENAMES = [
    ("vat/VatProtocolPrints", "InstallProtocolPrints", "InstallVatProtocolPrints"),
]

# Texts the path rewrite cannot decide (a bare "cash/" that meant the server half), replaced
# before it when they are found: (file after the moves, old text, new text). A text not found
# is reported, to be checked by hand.
TEXT_FIXES = [
    ("README.md",
     "The engine and\ncard subsystems keep the server half at the root and the windows in `workstation/` (`ledger/`,\n`catalogs/`, `cash/`). ",
     "The engine and\ncard subsystems (`ledger/`, `catalogs/`, `cash/`, `admin/`, `designer/`) have the same shape.\n"),
    ("README.md",
     "ledger reads in `ledger/workstation/` (a library of its own, because the ledger's engine in\n  `ledger/` is linked",
     "ledger reads in `ledger/` (a library of its own, because the ledger's engine in\n  `ledger/posting/` is linked"),
    ("README.md", "| `admin/` | users, rights", "| `admin/posting`, `admin/` | users, rights"),
    ("designer/posting/CMakeLists.txt", "The windows are in workstation/.",
     "The windows are in designer/."),
    ("admin/CMakeLists.txt", "because admin/ is linked by the server program",
     "because admin/posting/ is linked by the server program"),
    ("catalogs/CMakeLists.txt", "operations in catalogs/ are linked by the server program",
     "operations in catalogs/posting/ are linked by the server program"),
]

# Library names that do not follow the folder rule below (folder -> name).
LIBRARY_NAMES = {}

# Files that take library renames (CMake and the scripts that name test executables).
LIBRARY_NAME_FILES = re.compile(
    r"(^|/)(CMakeLists\.txt|[^/]+\.cmake|Makefile|CMakePresets\.json)$|^\.ci/|^scripts/[^/]+\.sh$")

SOURCE_EXT = (".h", ".cpp")


def library_name(folder):
    """The library name a folder gives: pelva_ + its path with '_' for '/' (platform/ left out)."""
    if folder in LIBRARY_NAMES:
        return LIBRARY_NAMES[folder]
    if folder.startswith("platform/"):
        folder = folder[len("platform/"):]
    return "pelva_" + folder.replace("/", "_")


# ----------------------------------------------------------------------------------------------


def git(root, *args, capture=True):
    r = subprocess.run(["git", "-C", root, *args], check=True, text=True,
                       stdout=subprocess.PIPE if capture else None)
    return r.stdout if capture else ""


def tracked(root):
    return sorted(p for p in git(root, "ls-files", "-z").split("\0") if p)


def dirs_of(files):
    out = set()
    for f in files:
        d = os.path.dirname(f)
        while d:
            out.add(d)
            d = os.path.dirname(d)
    return out


def under(path, folder):
    return path == folder or path.startswith(folder + "/")


def stem_ext(path):
    base, ext = os.path.splitext(path)
    return base, ext


def plan_moves(files):
    """Returns (moves: old file -> new file, folder_map: old folder -> new folder, unmapped)."""
    folders = dirs_of(files)
    cur = {f: f for f in files}  # original -> current planned path
    folder_map = {}

    # 1. Swapped roots.
    for s in SWAP_ROOTS:
        if f"{s}/workstation" not in folders:
            continue
        if f"{s}/posting" in folders:
            sys.exit(f"reshape: {s}/ has both workstation/ and posting/; fix the map")
        folder_map[f"{s}/workstation"] = s
        folder_map[f"{s}/tests"] = f"{s}/posting/tests"
        for o, p in cur.items():
            if under(p, f"{s}/workstation"):
                cur[o] = s + p[len(f"{s}/workstation"):]
            elif os.path.dirname(p) == s or under(p, f"{s}/tests"):
                cur[o] = f"{s}/posting" + p[len(s):]
    # 2. Whole folders.
    for old, new in FOLDER_MOVES:
        if not any(under(p, old) for p in cur.values()):
            continue
        if any(under(p, new) for p in cur.values()):
            sys.exit(f"reshape: both {old}/ and {new}/ exist; fix the map")
        folder_map[old] = new
        for o, p in cur.items():
            if under(p, old):
                cur[o] = new + p[len(old):]
    # 3. Migrations up.
    for s in MIGRATIONS_UP:
        old, new = f"{s}/posting/migrations", f"{s}/migrations"
        if not any(under(p, old) for p in cur.values()):
            continue
        folder_map[old] = new
        for o, p in cur.items():
            if under(p, old):
                target = new + p[len(old):]
                if target in cur.values():
                    sys.exit(f"reshape: {target} exists already; fix the map")
                cur[o] = target
    # 4. Families.
    unmapped = []
    for folder, fam in FAMILIES.items():
        names = {}
        for family, members in fam.items():
            if family in ("ROOT", "RULES"):
                continue
            for m in members:
                names[m] = family
        for o, p in cur.items():
            if os.path.dirname(p) != folder:
                continue
            base, ext = stem_ext(os.path.basename(p))
            if ext not in SOURCE_EXT:
                continue
            if base in fam["ROOT"]:
                continue
            family = names.get(base)
            if family is None:
                for rule, f in fam.get("RULES", []):
                    if re.search(rule, base):
                        family = f
                        break
            if family is None:
                unmapped.append(p)
                continue
            cur[o] = f"{folder}/{family}/{os.path.basename(p)}"
    # 5. Renames.
    for o, p in cur.items():
        base, ext = stem_ext(p)
        if base in FILE_RENAMES and ext in SOURCE_EXT:
            cur[o] = FILE_RENAMES[base] + ext
    moves = {o: p for o, p in cur.items() if o != p}
    targets = list(cur.values())
    if len(set(targets)) != len(targets):
        seen, dup = set(), set()
        for t in targets:
            (dup if t in seen else seen).add(t)
        sys.exit("reshape: two files would land on one path: " + ", ".join(sorted(dup)))
    return moves, folder_map, sorted(unmapped)


# ----------------------------------------------------------------------------------------------
# Text rewrites.

PATH_TOKEN = re.compile(r"[A-Za-z0-9_][A-Za-z0-9_./-]*")


def path_map(moves):
    """Old path -> new path for every moved file, and for the row views a moved .rows makes."""
    m = dict(moves)
    for o, n in moves.items():
        if o.endswith(".rows"):
            ob, nb = o[:-5], n[:-5]
            m[ob + "RowViews.h"] = nb + "RowViews.h"
            m[ob + "RowViews.cpp"] = nb + "RowViews.cpp"
    return m


def rewrite_token(whole, fmap, dmap):
    tok = whole.rstrip(".")
    return _rewrite_token(tok, fmap, dmap) + whole[len(tok):]


def _rewrite_token(tok, fmap, dmap):
    if "/" not in tok:
        return tok
    if tok in fmap:
        return fmap[tok]
    t = tok.rstrip("/")
    parts = t.split("/")
    for i in range(len(parts), 0, -1):
        prefix = "/".join(parts[:i])
        if prefix in dmap:
            return dmap[prefix] + tok[len(prefix):]
    return tok


def rewrite_paths(text, fmap, dmap, after_slash_only=False):
    def sub(mt):
        start = mt.start()
        # a token that continues a longer word (x.cash/...) is not a path of this tree
        if start > 0 and text[start - 1] in "-.":
            return mt.group(0)
        if after_slash_only and (start == 0 or text[start - 1] != "/"):
            return mt.group(0)
        return rewrite_token(mt.group(0), fmap, dmap)
    return PATH_TOKEN.sub(sub, text)


CMAKE_WORD = re.compile(r"(?<![A-Za-z0-9_./${}-])[A-Za-z0-9_.][A-Za-z0-9_./-]*")


def rewrite_cmake_relative(text, old_dir, new_dir, fmap, dmap, old_paths):
    """Paths relative to a CMakeLists that moved or whose neighbours moved."""
    def sub(mt):
        whole = mt.group(0)
        tok = whole.rstrip("./") if whole not in (".", "..") else whole
        tail = whole[len(tok):]
        if tok in (".", "..", ""):
            return whole
        bare = "/" not in tok and "." not in tok
        if bare and not mt.string[:mt.start()].rstrip().endswith("add_subdirectory("):
            return whole
        old = os.path.normpath(os.path.join(old_dir, tok)) if old_dir else os.path.normpath(tok)
        if old.startswith(".."):
            return tok
        if old in fmap:
            new = fmap[old]
        elif old in dmap:
            new = dmap[old]
        elif old in old_paths and ("/" in tok or "." in tok):
            # a path that did not move, seen from a CMakeLists that did
            new = old
            for prefix in sorted(dmap, key=len, reverse=True):
                if under(old, prefix):
                    new = dmap[prefix] + old[len(prefix):]
                    break
        else:
            return whole
        rel = os.path.relpath(new, new_dir or ".")
        return rel + tail
    return CMAKE_WORD.sub(sub, text)


def read(root, p):
    full = os.path.join(root, p)
    if os.path.islink(full) or not os.path.isfile(full) or os.path.getsize(full) > 4_000_000:
        return None
    with open(full, "rb") as f:
        data = f.read()
    if b"\0" in data:
        return None
    try:
        return data.decode("utf-8")
    except UnicodeDecodeError:
        return None


WRITTEN = set()


def write(root, p, text):
    WRITTEN.add(p)
    with open(os.path.join(root, p), "w", encoding="utf-8", newline="") as f:
        f.write(text)


# ----------------------------------------------------------------------------------------------
# Library names.

LIB_CALL = re.compile(r"pelva_library\(\s*([A-Za-z0-9_]+)")
MIG_CALL = re.compile(r"pelva_migrations\(([^)]*)\)", re.S)
LIB_TOKEN = re.compile(r"\bpelva_[A-Za-z0-9_]+\b")


def library_renames(root, files):
    renames = {}
    for p in files:
        if os.path.basename(p) != "CMakeLists.txt":
            continue
        text = read(root, p) or ""
        for m in LIB_CALL.finditer(text):
            name, want = m.group(1), library_name(os.path.dirname(p))
            if name != want:
                renames[name] = want
    return renames


def apply_library_renames(text, renames):
    if not renames:
        return text

    def mig(m):
        body = m.group(1)
        words = body.split()
        if words and words[0] in renames and "OWNER" not in words:
            body = body.rstrip() + f" OWNER {words[0]}"
        return f"pelva_migrations({body})"
    text = MIG_CALL.sub(mig, text)

    def tok(m):
        name = m.group(0)
        before = text[max(0, m.start() - 40):m.start()]
        if re.search(r"OWNER\s+$", before):
            return name
        if name in renames:
            return renames[name]
        if name.endswith("_tests") and name[:-6] in renames:
            return renames[name[:-6]] + "_tests"
        return name
    return LIB_TOKEN.sub(tok, text)


# ----------------------------------------------------------------------------------------------


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--root", default=".")
    ap.add_argument("--dry-run", action="store_true")
    ap.add_argument("--leave-unmapped", action="store_true",
                    help="leave files the family map does not place where they are")
    args = ap.parse_args()
    root = os.path.abspath(args.root)

    files = tracked(root)
    old_paths = set(files) | dirs_of(files)
    moves, dmap, unmapped = plan_moves(files)
    if unmapped:
        print("reshape: files no family takes (add them to FAMILIES):", file=sys.stderr)
        for p in unmapped:
            print("  " + p, file=sys.stderr)
        if not args.leave_unmapped:
            return 2
    fmap = path_map(moves)
    reverse = {n: o for o, n in moves.items()}
    swapped = [s for s in SWAP_ROOTS if f"{s}/workstation" in dmap]

    print(f"reshape: {len(moves)} files move, {len(dmap)} folders")
    if args.dry_run:
        for o in sorted(moves):
            print(f"  {o} -> {moves[o]}")
        return 0

    # Moves (as git mv: the index follows). A file may move onto a path another file leaves
    # (a swapped root), so every file goes through a temporary name first.
    temp = {}
    for o in sorted(moves):
        t = o + ".reshape-tmp"
        os.rename(os.path.join(root, o), os.path.join(root, t))
        temp[o] = t
    for o in sorted(moves):
        n = moves[o]
        os.makedirs(os.path.join(root, os.path.dirname(n)), exist_ok=True)
        os.rename(os.path.join(root, temp[o]), os.path.join(root, n))
    for o in sorted(moves, key=lambda p: -p.count("/")):
        d = os.path.dirname(os.path.join(root, o))
        while d != root and os.path.isdir(d) and not os.listdir(d):
            os.rmdir(d)
            d = os.path.dirname(d)
    paths = "\0".join(sorted(set(moves) | set(moves.values()))) + "\0"
    if moves:
        subprocess.run(["git", "-C", root, "add", "-A", "--pathspec-from-file=-",
                       "--pathspec-file-nul"], input=paths, text=True, check=True)

    files = tracked(root)

    # Swapped roots: the server half no longer adds workstation/; the windows half adds posting/.
    for s in swapped:
        p = f"{s}/posting/CMakeLists.txt"
        text = read(root, p)
        text = re.sub(r"^[ \t]*add_subdirectory\(workstation\)[ \t]*\n", "", text, flags=re.M)
        write(root, p, text)
        p = f"{s}/CMakeLists.txt"
        text = read(root, p)
        if not re.search(r"^add_subdirectory\(posting\)", text, re.M):
            lines = text.split("\n")
            i = 0
            while i < len(lines) and lines[i].startswith("#"):
                i += 1
            lines.insert(i, "add_subdirectory(posting)")
            text = "\n".join(lines)
        write(root, p, text)
        text = read(root, "CMakeLists.txt")
        text = re.sub(rf"^[ \t]*add_subdirectory\({re.escape(s)}/workstation\)[ \t]*\n", "",
                      text, flags=re.M)
        write(root, "CMakeLists.txt", text)

    # Texts the rewrite cannot decide.
    fixes = [(p, old, new, True) for p, old, new in TEXT_FIXES]
    for s in swapped:  # the code map's rows of the swapped subsystems
        fixes.append(("README.md", f"`{s}/`, `{s}/workstation`", f"`{s}/posting`, `{s}/`", False))
    for p, old, new, loud in fixes:
        text = read(root, p)
        if text is not None and old in text:
            write(root, p, text.replace(old, new))
        elif loud and (text is None or new not in text):
            print(f"reshape: check by hand: {p} no longer says {old!r}", file=sys.stderr)

    # Paths in every text file; CMake paths relative to their CMakeLists.
    for p in files:
        text = read(root, p)
        if text is None:
            continue
        new = text
        if os.path.basename(p) == "CMakeLists.txt":
            o = reverse.get(p, p)
            new = rewrite_cmake_relative(new, os.path.dirname(o), os.path.dirname(p), fmap, dmap,
                                         old_paths)
        # in a CMakeLists only ${...}/path is from the root; elsewhere every path is
        new = rewrite_paths(new, fmap, dmap, os.path.basename(p) == "CMakeLists.txt")
        if new != text:
            write(root, p, new)

    # Function renames that go with a renamed file.
    for path, old_name, new_name in FUNCTION_RENAMES:
        header = path + ".h"
        if not os.path.exists(os.path.join(root, header)):
            continue
        pat = re.compile(rf"(?<![A-Za-z0-9_])(?<!::){old_name}\b")
        for p in files:
            if not p.endswith(SOURCE_EXT):
                continue
            text = read(root, p)
            if text is None:
                continue
            if stem_ext(p)[0] != path and f'#include "{header}"' not in text:
                continue
            new = pat.sub(new_name, text)
            if new != text:
                write(root, p, new)

    # Libraries named after their folders; a folder with families takes their sources.
    for folder in FAMILIES:
        p = f"{folder}/CMakeLists.txt"
        text = read(root, p)
        if text is None:
            continue
        m = LIB_CALL.search(text)
        rest = text[m.end():]
        if not re.match(r"\s+FAMILIES\b", rest):
            text = text[:m.end()] + " FAMILIES" + rest
            write(root, p, text)
    renames = library_renames(root, files)
    for old in sorted(renames):
        print(f"  library {old} -> {renames[old]}")
    for p in files:
        if not LIBRARY_NAME_FILES.search(p):
            continue
        text = read(root, p)
        if text is None:
            continue
        new = apply_library_renames(text, renames)
        if new != text:
            write(root, p, new)

    # The moved includes are sorted again as the project's style sorts them.
    changed = sorted(p for p in WRITTEN | set(moves.values())
                     if p.endswith(SOURCE_EXT) and os.path.exists(os.path.join(root, p)))
    fmt = os.environ.get("CLANG_FORMAT", "clang-format")
    for i in range(0, len(changed), 100):
        subprocess.run([fmt, "-i", *changed[i:i + 100]], cwd=root, check=True)

    print("reshape: done")
    return 0


if __name__ == "__main__":
    sys.exit(main())
