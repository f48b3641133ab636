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

bool Is(const std::string& code, std::initializer_list<const char*> codes) {
    for (const char* c : codes)
        if (code == c)
            return true;
    return false;
}

// The fixed codes; False for a code not among them.
bool ResolveFixed(const std::string& c, std::string& res) {
    const std::string e;
    if (c == "55VT") {
        res = Join({P().Acc, P().An1, P().An2, P().An3, e, e});
    } else if (c == "56VT") {
        res = Join({P().Acc, P().An3, P().An2, P().An1, e, e});
    } else if (c == "1") {
        ApplyRefPath();
        if (!P().KeepAn3)
            P().An3.clear();
        ClearFrom(4);
        res = Join({P().Acc, P().An1, P().An2, P().An3, e, e});
    } else if (c == "6111P") {
        ApplyRefPath();
        P().An3 = P().An2;
        P().An2 = P().An1;
        P().An1 = "99";
        ClearFrom(4);
        res = Join({P().Acc, P().An1, P().An2, P().An3, e, e});
    } else if (c == "701A") {
        std::swap(P().An1, P().An2);
        ClearFrom(3);
        res = Join({P().Acc, P().An1, P().An2, e, e, e});
    } else if (c == "701P") {
        P().An1 = P().An2;
        P().An2 = P().NewDocValue;
        P().An3 = P().SavedAn3;
        ClearFrom(4);
        res = Join({P().Acc, P().An1, P().An2, P().An3, e, e});
    } else if (c == "701AK") {
        std::swap(P().An1, P().An2);
        P().An3 = Branch();
        ClearFrom(4);
        res = Join({P().Acc, P().An1, P().An2, Branch(), e, e});
    } else if (c == "701V") {
        ClearFrom(4);
        res = Join({P().Acc, P().An1, P().An2, Branch(), e, e});
    } else if (c == "300") {
        P().An3 = Branch();
        ClearFrom(4);
        res = Join({P().Acc, P().An1, P().An2, Branch(), e, e});
    } else if (c == "FIXK3") {
        P().An2.clear();
        P().An3 = Branch();
        ClearFrom(4);
        Ask(res);
    } else if (c == "FIXK5") {
        P().An3.clear();
        P().An4.clear();
        P().An5 = Branch();
        Ask(res);
    } else if (c == "300Z") {
        P().An3 = P().Unit;
        ClearFrom(4);
        res = Join({P().Acc, P().An1, P().An2, P().Unit, e, e});
    } else if (Is(c, {"201", "241", "11", "21", "39"})) {
        res = Join({P().Acc, P().An1, P().An2, P().An3, e, e});
    } else if (Is(c, {"203", "2411"})) {
        P().An4 = Branch();
        res = Join({P().Acc, P().An1, P().An2, P().An3, Branch(), e});
    } else if (Is(c, {"10", "20"})) {
        P().An3.clear();
        res = Join({P().Acc, P().An1, P().An2, e, e, e});
    } else if (c == "10L") {
        res = Join({P().Acc, P().An1, P().An2, P().An3, P().An4, e});
    } else if (Is(c, {"310", "320"})) {
        P().An3 = Branch();
        res = Join({P().Acc, P().An1, P().An2, P().An3, e, e});
    } else if (Is(c, {"311", "321"})) {
        P().An4 = Branch();
        res = Join({P().Acc, P().An1, P().An2, P().An3, P().An4, e});
    } else if (c == "22") {
        std::string g;
        P().An3 = KartNoToName("FBDATA", "Klienty", "Grupa", P().An1, g, true) ? g : "0";
        res = Join({P().Acc, P().An1, P().An2, P().An3, e, e});
    } else if (c == "23") {
        res = Join({P().Acc, P().An1, P().An2, e, e, e});
    } else if (Is(c, {"613", "614", "122"})) {
        res = Join({P().Acc, P().An1, P().An2, P().An3, e});
    } else if (c == "122K") {
        P().An2 = Branch();
        res = Join({P().Acc, P().An1, P().An2, P().An3, e});
    } else if (c == "93") {
        P().An5.clear();
        res = Join({P().Acc, P().An1, P().An2, P().An3, P().An4, e});
    } else if (Is(c, {"98", "97"})) {
        res = P().Acc;
    } else if (c == "9Z") {
        P().An1 = P().Unit;
        ClearFrom(2);
        res = Join({P().Acc, P().An1});
    } else if (c == "99Z") {
        P().An1 = P().An2;
        P().An2 = P().Unit;
        ClearFrom(3);
        res = Join({P().Acc, P().An1});
    } else if (c == "99") {
        P().An2 = Lookup("Mat", "GR", P().An2);
        res = Join({P().Acc, P().An1, P().An2, e, e, e});
    } else if (c == "71") {
        if (P().An1 == "113")
            P().Acc += "3";
        else if (P().An1 == "114")
            P().Acc += "2";
        P().An1.clear();
        res = Join({P().Acc, e, P().An2, e, e, e});
    } else if (c == "370") {
        P().An1 = Branch();
        ClearFrom(2);
        res = Join({P().Acc, P().An1, e, e, e, e});
    } else if (c == "77") {
        P().Acc += P().An1;
        ClearFrom(1);
        res = P().Acc;
    } else if (c == "301") {
        P().An2 = Branch();
        ClearFrom(3);
        res = Join({P().Acc, P().An1, P().An2, e, e, e});
    } else if (c == "301Z") {
        P().An2 = P().Unit;
        ClearFrom(3);
        res = Join({P().Acc, P().An1, P().An2, e, e, e});
    } else if (c == "301ZO") {
        P().An2 = P().An1;
        P().An1 = P().Unit;
        ClearFrom(3);
        res = Join({P().Acc, P().An1, P().An2, e, e, e});
    } else if (c == "603") {
        res = Join({P().Acc, P().An1, P().An2, e, e, e});
    } else if (c == "603K") {
        P().An3 = Branch();
        ClearFrom(4);
        res = Join({P().Acc, P().An1, P().An2, P().An3, e, e});
    } else if (c == "607") {
        ClearFrom(2);
        res = Join({P().Acc, P().An1, e, e, e, e});
    } else if (c == "607K") {
        P().An2 = Branch();
        ClearFrom(3);
        res = Join({P().Acc, P().An1, P().An2, e, e, e});
    } else if (c == "5010") {
        ClearFrom(1);
        res = Join({P().Acc, e, e, e, e, e});
    } else if (c == "5011") {
        ClearFrom(2);
        res = Join({P().Acc, P().An1, e, e, e, e});
    } else if (c == "5012") {
        P().An2 = P().An1;
        P().An1 = Branch();
        ClearFrom(3);
        res = Join({P().Acc, P().An1, P().An2, e, e, e});
    } else if (c == "5013") {
        P().An2 = Branch();
        ClearFrom(3);
        res = Join({P().Acc, P().An1, P().An2, e, e, e});
    } else if (c == "5021") {
        P().An1 = P().An5;
        P().An5.clear();
        res = Join({P().Acc, P().An1, e, e, e, e});
    } else if (c == "5022") {
        P().An2 = P().An5;
        P().An1 = P().An2;
        res = Join({P().Acc, P().An1, P().An2, e, e, e});
    } else if (c == "5023") {
        P().An3 = Branch();
        P().An2 = P().An5;
        res = Join({P().Acc, P().An1, P().An2, P().An3, e, e});
    } else if (c == "5041") {
        P().An1 = P().An3;
        P().An2 = P().An4;
        P().An3 = P().An5;
        res = Join({P().Acc, P().An1, P().An2, P().An3, e, e});
    } else if (c == "504") {
        P().An1 = P().An3;
        P().An2 = P().An5;
        res = Join({P().Acc, P().An1, P().An2, e, e, e});
    } else if (core::UpperCase(c) == "107K") {
        P().An2 = Branch();
        ClearFrom(3);
        res = Join({P().Acc, P().An1, P().An2, e, e, e});
    } else if (core::UpperCase(c) == "107") {
        ClearFrom(2);
        res = Join({P().Acc, P().An1, e, e, e, e});
    } else if (c == "42201") {
        res = Join({P().Acc, P().An1, P().An2, e, e, e});
    } else if (c == "42202") {
        std::swap(P().An1, P().An2);
        res = Join({P().Acc, P().An1, P().An2, P().An3, e, e});
    } else if (c == "4221") {
        P().An1.clear();
        P().An3 = Branch();
        Ask(res);
    } else if (c == "302" || c == "302Z") {
        P().An1 = Lookup("Mat", "Gr", P().An2);
        P().An2 = c == "302" ? Branch() : P().Unit;
        ClearFrom(3);
        res = Join({P().Acc, P().An1, P().An2, e, e, e});
    } else if (c.starts_with("6111ZAZ")) {
        res = Six();
    } else if (c == "611100") {
        GetField(P().LinePath, 0, U'/', P().An1);
        P().An2 = "99";
        P().An3 = "99";
        P().An4 = Branch();
        P().An5 = "0";
        res = Six();
    } else if (Is(c, {"61110Z", "61110ZM", "61110ZD"})) {
        P().An3 = c == "61110ZM" ? P().An2 : "99";
        if (c != "61110ZD")
            P().An2 = P().An1;
        GetField(P().LinePath, 0, U'/', P().An1);
        P().An4 = Branch();
        P().An5 = "0";
        res = Six();
    } else if (c == "30D") {
        P().An3 = P().Unit;
        P().An4 = P().Contract;
        P().An5.clear();
        res = Join({P().Acc, P().An1, P().An2, P().An3, P().An4, e});
    } else if (c == "70D") {
        P().An1 = P().An2;
        P().An2 = P().Unit;
        P().An3 = P().Contract;
        ClearFrom(4);
        res = Join({P().Acc, P().An1, P().An2, P().An3, e, e});
    } else {
        return false;
    }
    return true;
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
