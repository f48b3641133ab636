// Posting-scheme codes and the account dialog of the posting context.
#include "common/PostingSchemes.h"

#include <initializer_list>
#include <utility>

#include "common/ClientSession.h"
#include "common/FieldSplitting.h"
#include "common/Hooks.h"
#include "common/KartLookup.h"
#include "platform/core/Error.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/ui/MessageDialog.h"

namespace common {

namespace {

AccountDialogFn& RegisteredAccountDialog() {
    static AccountDialogFn dialog;
    return dialog;
}

// The posting context of the installed session.
PostingContext& P() {
    return CurrentPostingContext();
}

std::string Join(std::initializer_list<std::string> parts) {
    std::string out;
    bool first = true;
    for (const auto& p : parts) {
        out += (first ? "" : "/") + p;
        first = false;
    }
    return out;
}

std::string Branch() {
    return std::to_string(P().Branch);
}

std::string& Level(int i) {
    std::string* levels[] = {&P().An1, &P().An2, &P().An3, &P().An4, &P().An5};
    return *levels[i - 1];
}

void ClearFrom(int first) {
    for (int i = first; i <= 5; ++i)
        Level(i).clear();
}

void Ask(std::string& res, bool checkFilled = true) {
    AskPostingAccount("Сметка:", true, checkFilled, res);
}

std::string Lookup(const std::string& table, const std::string& field, const std::string& key) {
    std::string v;
    KartNoToName("FBDATA", table, field, key, v, true);
    return v;
}

// Codes "1" and "6111P": a level 1 equal to field 1 of RefPath takes its account.
void ApplyRefPath() {
    std::string refAn1, refAcc;
    GetField(P().RefPath, 1, U'/', refAn1);
    if (!P().An1.empty() && P().An1 == refAn1 && (P().Acc.empty() || P().Acc[0] != '7')) {
        GetField(P().RefPath, 0, U'/', refAcc);
        P().Acc = refAcc;
    }
}

std::string Six() {
    return Join({P().Acc, P().An1, P().An2, P().An3, P().An4, P().An5});
}

// One fixed code (or several, blank-separated; a trailing "*" takes any code it starts with): what
// it does to the posting context and the path it gives.
struct FixedScheme {
    const char* Codes;
    void (*Apply)(const std::string& code, std::string& res);
};

// An analytic level left empty.
const std::string kBlank;

// The fixed codes in the order they are tried.
const FixedScheme kFixedSchemes[] = {
    {"55VT",
     [](const std::string&, std::string& res) {
        res = Join({P().Acc, P().An1, P().An2, P().An3, kBlank, kBlank});
     }},
    {"56VT",
     [](const std::string&, std::string& res) {
        res = Join({P().Acc, P().An3, P().An2, P().An1, kBlank, kBlank});
     }},
    {"1",
     [](const std::string&, std::string& res) {
        ApplyRefPath();
        if (!P().KeepAn3)
            P().An3.clear();
        ClearFrom(4);
        res = Join({P().Acc, P().An1, P().An2, P().An3, kBlank, kBlank});
     }},
    {"6111P",
     [](const std::string&, std::string& res) {
        ApplyRefPath();
        P().An3 = P().An2;
        P().An2 = P().An1;
        P().An1 = "99";
        ClearFrom(4);
        res = Join({P().Acc, P().An1, P().An2, P().An3, kBlank, kBlank});
     }},
    {"701A",
     [](const std::string&, std::string& res) {
        std::swap(P().An1, P().An2);
        ClearFrom(3);
        res = Join({P().Acc, P().An1, P().An2, kBlank, kBlank, kBlank});
     }},
    {"701P",
     [](const std::string&, std::string& res) {
        P().An1 = P().An2;
        P().An2 = P().NewDocValue;
        P().An3 = P().SavedAn3;
        ClearFrom(4);
        res = Join({P().Acc, P().An1, P().An2, P().An3, kBlank, kBlank});
     }},
    {"701AK",
     [](const std::string&, std::string& res) {
        std::swap(P().An1, P().An2);
        P().An3 = Branch();
        ClearFrom(4);
        res = Join({P().Acc, P().An1, P().An2, Branch(), kBlank, kBlank});
     }},
    {"701V",
     [](const std::string&, std::string& res) {
        ClearFrom(4);
        res = Join({P().Acc, P().An1, P().An2, Branch(), kBlank, kBlank});
     }},
    {"300",
     [](const std::string&, std::string& res) {
        P().An3 = Branch();
        ClearFrom(4);
        res = Join({P().Acc, P().An1, P().An2, Branch(), kBlank, kBlank});
     }},
    {"FIXK3",
     [](const std::string&, std::string& res) {
        P().An2.clear();
        P().An3 = Branch();
        ClearFrom(4);
        Ask(res);
     }},
    {"FIXK5",
     [](const std::string&, std::string& res) {
        P().An3.clear();
        P().An4.clear();
        P().An5 = Branch();
        Ask(res);
     }},
    {"300Z",
     [](const std::string&, std::string& res) {
        P().An3 = P().Unit;
        ClearFrom(4);
        res = Join({P().Acc, P().An1, P().An2, P().Unit, kBlank, kBlank});
     }},
    {"201 241 11 21 39",
     [](const std::string&, std::string& res) {
        res = Join({P().Acc, P().An1, P().An2, P().An3, kBlank, kBlank});
     }},
    {"203 2411",
     [](const std::string&, std::string& res) {
        P().An4 = Branch();
        res = Join({P().Acc, P().An1, P().An2, P().An3, Branch(), kBlank});
     }},
    {"10 20",
     [](const std::string&, std::string& res) {
        P().An3.clear();
        res = Join({P().Acc, P().An1, P().An2, kBlank, kBlank, kBlank});
     }},
    {"10L",
     [](const std::string&, std::string& res) {
        res = Join({P().Acc, P().An1, P().An2, P().An3, P().An4, kBlank});
     }},
    {"310 320",
     [](const std::string&, std::string& res) {
        P().An3 = Branch();
        res = Join({P().Acc, P().An1, P().An2, P().An3, kBlank, kBlank});
     }},
    {"311 321",
     [](const std::string&, std::string& res) {
        P().An4 = Branch();
        res = Join({P().Acc, P().An1, P().An2, P().An3, P().An4, kBlank});
     }},
    {"22",
     [](const std::string&, std::string& res) {
        std::string g;
        P().An3 = KartNoToName("FBDATA", "Klienty", "Grupa", P().An1, g, true) ? g : "0";
        res = Join({P().Acc, P().An1, P().An2, P().An3, kBlank, kBlank});
     }},
    {"23",
     [](const std::string&, std::string& res) {
        res = Join({P().Acc, P().An1, P().An2, kBlank, kBlank, kBlank});
     }},
    {"613 614 122",
     [](const std::string&, std::string& res) {
        res = Join({P().Acc, P().An1, P().An2, P().An3, kBlank});
     }},
    {"122K",
     [](const std::string&, std::string& res) {
        P().An2 = Branch();
        res = Join({P().Acc, P().An1, P().An2, P().An3, kBlank});
     }},
    {"93",
     [](const std::string&, std::string& res) {
        P().An5.clear();
        res = Join({P().Acc, P().An1, P().An2, P().An3, P().An4, kBlank});
     }},
    {"98 97",
     [](const std::string&, std::string& res) {
        res = P().Acc;
     }},
    {"9Z",
     [](const std::string&, std::string& res) {
        P().An1 = P().Unit;
        ClearFrom(2);
        res = Join({P().Acc, P().An1});
     }},
    {"99Z",
     [](const std::string&, std::string& res) {
        P().An1 = P().An2;
        P().An2 = P().Unit;
        ClearFrom(3);
        res = Join({P().Acc, P().An1});
     }},
    {"99",
     [](const std::string&, std::string& res) {
        P().An2 = Lookup("Mat", "GR", P().An2);
        res = Join({P().Acc, P().An1, P().An2, kBlank, kBlank, kBlank});
     }},
    {"71",
     [](const std::string&, std::string& res) {
        if (P().An1 == "113")
            P().Acc += "3";
        else if (P().An1 == "114")
            P().Acc += "2";
        P().An1.clear();
        res = Join({P().Acc, kBlank, P().An2, kBlank, kBlank, kBlank});
     }},
    {"370",
     [](const std::string&, std::string& res) {
        P().An1 = Branch();
        ClearFrom(2);
        res = Join({P().Acc, P().An1, kBlank, kBlank, kBlank, kBlank});
     }},
    {"77",
     [](const std::string&, std::string& res) {
        P().Acc += P().An1;
        ClearFrom(1);
        res = P().Acc;
     }},
    {"301",
     [](const std::string&, std::string& res) {
        P().An2 = Branch();
        ClearFrom(3);
        res = Join({P().Acc, P().An1, P().An2, kBlank, kBlank, kBlank});
     }},
    {"301Z",
     [](const std::string&, std::string& res) {
        P().An2 = P().Unit;
        ClearFrom(3);
        res = Join({P().Acc, P().An1, P().An2, kBlank, kBlank, kBlank});
     }},
    {"301ZO",
     [](const std::string&, std::string& res) {
        P().An2 = P().An1;
        P().An1 = P().Unit;
        ClearFrom(3);
        res = Join({P().Acc, P().An1, P().An2, kBlank, kBlank, kBlank});
     }},
    {"603",
     [](const std::string&, std::string& res) {
        res = Join({P().Acc, P().An1, P().An2, kBlank, kBlank, kBlank});
     }},
    {"603K",
     [](const std::string&, std::string& res) {
        P().An3 = Branch();
        ClearFrom(4);
        res = Join({P().Acc, P().An1, P().An2, P().An3, kBlank, kBlank});
     }},
    {"607",
     [](const std::string&, std::string& res) {
        ClearFrom(2);
        res = Join({P().Acc, P().An1, kBlank, kBlank, kBlank, kBlank});
     }},
    {"607K",
     [](const std::string&, std::string& res) {
        P().An2 = Branch();
        ClearFrom(3);
        res = Join({P().Acc, P().An1, P().An2, kBlank, kBlank, kBlank});
     }},
    {"5010",
     [](const std::string&, std::string& res) {
        ClearFrom(1);
        res = Join({P().Acc, kBlank, kBlank, kBlank, kBlank, kBlank});
     }},
    {"5011",
     [](const std::string&, std::string& res) {
        ClearFrom(2);
        res = Join({P().Acc, P().An1, kBlank, kBlank, kBlank, kBlank});
     }},
    {"5012",
     [](const std::string&, std::string& res) {
        P().An2 = P().An1;
        P().An1 = Branch();
        ClearFrom(3);
        res = Join({P().Acc, P().An1, P().An2, kBlank, kBlank, kBlank});
     }},
    {"5013",
     [](const std::string&, std::string& res) {
        P().An2 = Branch();
        ClearFrom(3);
        res = Join({P().Acc, P().An1, P().An2, kBlank, kBlank, kBlank});
     }},
    {"5021",
     [](const std::string&, std::string& res) {
        P().An1 = P().An5;
        P().An5.clear();
        res = Join({P().Acc, P().An1, kBlank, kBlank, kBlank, kBlank});
     }},
    {"5022",
     [](const std::string&, std::string& res) {
        P().An2 = P().An5;
        P().An1 = P().An2;
        res = Join({P().Acc, P().An1, P().An2, kBlank, kBlank, kBlank});
     }},
    {"5023",
     [](const std::string&, std::string& res) {
        P().An3 = Branch();
        P().An2 = P().An5;
        res = Join({P().Acc, P().An1, P().An2, P().An3, kBlank, kBlank});
     }},
    {"5041",
     [](const std::string&, std::string& res) {
        P().An1 = P().An3;
        P().An2 = P().An4;
        P().An3 = P().An5;
        res = Join({P().Acc, P().An1, P().An2, P().An3, kBlank, kBlank});
     }},
    {"504",
     [](const std::string&, std::string& res) {
        P().An1 = P().An3;
        P().An2 = P().An5;
        res = Join({P().Acc, P().An1, P().An2, kBlank, kBlank, kBlank});
     }},
    {"107K",
     [](const std::string&, std::string& res) {
        P().An2 = Branch();
        ClearFrom(3);
        res = Join({P().Acc, P().An1, P().An2, kBlank, kBlank, kBlank});
     }},
    {"107",
     [](const std::string&, std::string& res) {
        ClearFrom(2);
        res = Join({P().Acc, P().An1, kBlank, kBlank, kBlank, kBlank});
     }},
    {"42201",
     [](const std::string&, std::string& res) {
        res = Join({P().Acc, P().An1, P().An2, kBlank, kBlank, kBlank});
     }},
    {"42202",
     [](const std::string&, std::string& res) {
        std::swap(P().An1, P().An2);
        res = Join({P().Acc, P().An1, P().An2, P().An3, kBlank, kBlank});
     }},
    {"4221",
     [](const std::string&, std::string& res) {
        P().An1.clear();
        P().An3 = Branch();
        Ask(res);
     }},
    {"302 302Z",
     [](const std::string& c, std::string& res) {
        P().An1 = Lookup("Mat", "Gr", P().An2);
        P().An2 = c == "302" ? Branch() : P().Unit;
        ClearFrom(3);
        res = Join({P().Acc, P().An1, P().An2, kBlank, kBlank, kBlank});
     }},
    {"6111ZAZ*",
     [](const std::string&, std::string& res) {
        res = Six();
     }},
    {"611100",
     [](const std::string&, std::string& res) {
        GetField(P().LinePath, 0, U'/', P().An1);
        P().An2 = "99";
        P().An3 = "99";
        P().An4 = Branch();
        P().An5 = "0";
        res = Six();
     }},
    {"61110Z 61110ZM 61110ZD",
     [](const std::string& c, std::string& res) {
        P().An3 = c == "61110ZM" ? P().An2 : "99";
        if (c != "61110ZD")
            P().An2 = P().An1;
        GetField(P().LinePath, 0, U'/', P().An1);
        P().An4 = Branch();
        P().An5 = "0";
        res = Six();
     }},
    {"30D",
     [](const std::string&, std::string& res) {
        P().An3 = P().Unit;
        P().An4 = P().Contract;
        P().An5.clear();
        res = Join({P().Acc, P().An1, P().An2, P().An3, P().An4, kBlank});
     }},
    {"70D",
     [](const std::string&, std::string& res) {
        P().An1 = P().An2;
        P().An2 = P().Unit;
        P().An3 = P().Contract;
        ClearFrom(4);
        res = Join({P().Acc, P().An1, P().An2, P().An3, kBlank, kBlank});
     }},
};

bool SchemeMatches(const FixedScheme& scheme, const std::string& c) {
    for (const std::string& code : core::Split(scheme.Codes, ' ')) {
        if (code.ends_with('*') ? c.starts_with(code.substr(0, code.size() - 1)) : c == code)
            return true;
        // The two codes of 107 are taken in any case.
        if (code.starts_with("107") && core::UpperCase(c) == code)
            return true;
    }
    return false;
}

// The fixed codes; False for a code not among them.
bool ResolveFixed(const std::string& c, std::string& res) {
    for (const FixedScheme& scheme : kFixedSchemes)
        if (SchemeMatches(scheme, c)) {
            scheme.Apply(c, res);
            return true;
        }
    return false;
}

void ResolveFix(const std::string& code, std::string& res) {
    const char form = code.size() > 4 ? code[4] : '\0';
    if (form == '$' || form == '@' || form == '^') {
        const auto items = core::Split(code.substr(5), ',');
        for (std::size_t i = 0; i < items.size() && i < 5; ++i) {
            if (items[i] == "#")
                Level(static_cast<int>(i) + 1).clear();
            else if (!items[i].empty())
                Level(static_cast<int>(i) + 1) = items[i];
        }
        if (form != '^')
            Ask(res, form == '$');
        return;
    }
    const auto semi = code.find(';');
    if (semi != std::string::npos && semi + 1 < code.size()) {
        const char k = code[semi + 1];
        if (k >= '1' && k <= '5' && !core::Trim(Level(k - '0')).empty())
            return;
    }
    const auto colon = code.find(':');
    std::string dropped;
    ResolvePostingScheme(colon == std::string::npos ? std::string() : code.substr(4, colon - 4),
                         dropped);
    const char n = colon != std::string::npos && colon + 1 < code.size() ? code[colon + 1] : '\0';
    const auto slash = code.find('/');
    const auto list = core::Split(slash == std::string::npos ? "" : code.substr(slash + 1), ',');
    if (n >= '1' && n <= '9') {
        for (int i = 1; i <= n - '0' && i <= 5; ++i) {
            if (Level(i).empty())
                Level(i) = " ";
            else if (static_cast<int>(list.size()) >= i &&
                     list[static_cast<std::size_t>(i - 1)] == "#")
                Level(i).clear();
        }
    }
    Ask(res);
}

} // namespace

void SetPostingAccountDialog(AccountDialogFn dialog) {
    RegisteredAccountDialog() = std::move(dialog);
}

const AccountDialogFn& PostingAccountDialog() {
    return RegisteredAccountDialog();
}

int AccountLevelCount(const std::string& Acc) {
    std::string v;
    if (!KartNoToName("FBDATA", "Ms", "Ms_levels", Acc, v, true) || core::Trim(v).empty())
        return -1;
    return core::StrToInt(core::Trim(v));
}

void ApplyUnitAccount() {
    std::string acc;
    if (KartArrayNoToName("DBKart", "SmPoZvena", "SmetkaZ",
                          {KeyValue::Unicode(P().Acc), KeyValue::Unicode(P().Unit)}, acc, 0))
        P().Acc = acc;
}

void AskPostingAccount(const std::string& Title, bool UseCurrent, bool CheckFilled,
                       std::string& Res) {
    const int levels = AccountLevelCount(P().Acc);
    bool ask = false;
    if (levels == 0) {
        ClearFrom(1);
    } else {
        bool filled = true;
        for (int i = 1; i <= levels && i <= 5; ++i)
            filled = filled && !Level(i).empty();
        ask = !(UseCurrent && CheckFilled && filled);
    }
    if (ask) {
        ledger::AccountParts parts{P().Acc, P().An1, P().An2, P().An3, P().An4, P().An5};
        if (!RequireHook(PostingAccountDialog(),
                         "AskAccountAnalyticsEx")(Title, parts, levels, UseCurrent, !CheckFilled)) {
            Res.clear();
            return;
        }
        P().Acc = parts[0];
        for (int i = 1; i <= 5; ++i)
            Level(i) = parts[static_cast<std::size_t>(i)];
    }
    Res = Six();
}

void AskPostingMethod(bool UseCurrent, std::string& Res) {
    AskPostingAccount("Въведете начин на осчетоводяване", UseCurrent, true, Res);
}

void AskLinePostingMethod(const std::string& Side, std::string& Res) {
    const std::string title = "Въведете начин на осчетоводяване";
    AskPostingAccount(Side.empty() ? title : title + " - " + Side, true, false, Res);
    // The levels the chosen account does not have stay empty, as when nothing was shown.
    const int levels = Res.empty() ? -1 : AccountLevelCount(P().Acc);
    if (levels < 0 || levels >= 5)
        return;
    ClearFrom(levels + 1);
    Res = Six();
}

void ResolvePostingScheme(const std::string& Code, std::string& Res) {
    ApplyUnitAccount();
    if (ResolveFixed(Code, Res))
        return;
    const std::string upper = core::UpperCase(Code);
    if (upper.starts_with("FIX_")) {
        ResolveFix(Code, Res);
    } else if (upper == "FIX") {
        Ask(Res);
    } else if (Code == "703L") {
        P().An2.clear();
        P().An3 = Branch();
        P().An4.clear();
        P().An5.clear();
        Ask(Res);
    } else if (Code == "401A") {
        ClearFrom(3);
        Ask(Res);
        P().SavedAn3 = P().An3;
    } else if (Code == "10U") {
        Res = Join({P().Acc, P().An1, P().An2, P().An3, "", ""});
    } else {
        ui::ShowMessageDialog("Незаложен вариант за осчетоводяване: " + Code, ui::mtError, "",
                              {ui::mbOK});
        Res.clear();
    }
}

} // namespace common
