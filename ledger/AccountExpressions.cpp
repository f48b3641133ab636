// Account expressions: check, value (on the server), lists and corrections.
#include "ledger/AccountExpressions.h"

#include "common/ClientSession.h"
#include "common/FieldSplitting.h"
#include "common/KartLookup.h"
#include "common/NumberHelpers.h"
#include "common/ServerAccess.h"
#include "common/SettingChecks.h"
#include "common/Settings.h"
#include "common/Tokens.h"
#include "ledger/AccountPaths.h"
#include "ledger/posting/AccountExpr.h"
#include "platform/core/Amount.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/StringList.h"
#include "server/TDataSnapClient_Frm.h"
#include "server/TServerMethods1Client.h"

namespace ledger {

using namespace common;

namespace {

int MaskDecimals(const std::string& mask) {
    const std::size_t dot = mask.rfind('.');
    return dot == std::string::npos ? 0 : core::Length(mask.substr(dot + 1));
}

std::vector<std::string> Items(const std::string& list) {
    ui::StringList l;
    SplitByCharToList(l, list, U',', "");
    std::vector<std::string> out;
    for (int i = 0; i < l.Count(); ++i)
        out.push_back(l[i]);
    return out;
}

bool IsNumberText(const std::string& s) {
    return !s.empty() && s.find_first_not_of("-.0123456789") == std::string::npos;
}

} // namespace

int CheckAccountExpr(const std::string& Expr) {
    return ledger::CheckAccountExprSyntax(Expr);
}

std::string ReplaceBranchWord(const std::string& Expr) {
    if (!IsBranchExprOn())
        return Expr;
    return core::StringReplace(Expr, "KLON",
                               std::to_string(common::CurrentSession().CurrentBranch));
}

double EvalAccountExpr(const std::string& Expr, int Month, int Year, bool Shared) {
    if (Expr.empty())
        return 0;
    // The firm's letter-case setting is the server's to read; the workstation's own is applied
    // here and the text then goes as it is.
    const std::string text =
        Shared || IsNastrLocalTrue(1, 380, 3712, 9) ? Expr : core::UpperCase(Expr);
    return ConnectedServer().CalcSEx(
        text, Month, Year == 0 ? common::CurrentSession().WorkYear : Year, Shared,
        common::CurrentSession().AccountExprBelS, common::CurrentSession().AccountExprMinusAllowed,
        MaskDecimals(common::CurrentSession().AmountMask),
        MaskDecimals(common::CurrentSession().QuantityMask));
}

double SumAccountExprList(const std::string& Exprs, int Month, int Year, bool KeepNastrTable) {
    if (!KeepNastrTable)
        ReopenNastrTable();
    double sum = 0;
    for (const auto& item : Items(Exprs))
        sum += RoundUpByMask(common::CurrentSession().AmountMask,
                             EvalAccountExpr(item, Month, Year, true));
    return sum;
}

int CheckAccountExprList(const std::string& Exprs, const std::string& FieldName) {
    const std::string list = ReplaceBranchWord(Exprs);
    if (list.empty())
        return 1;
    const auto items = Items(list);
    for (std::size_t i = 0; i < items.size(); ++i) {
        const int code = CheckAccountExpr(items[i]);
        if (code != 0)
            ui::ShowMessageDialog("Грешка във " + std::to_string(i + 1) + " елемент на поле " +
                                      FieldName + ":\n\r" + ledger::AccountExprMessage(code),
                                  ui::mtWarning, "", {ui::mbOK});
    }
    return 1;
}

void ShowAccountExprValue(const std::string& Expr, int Year, int Month) {
    const int year = Year == 0 ? common::CurrentSession().WorkYear : Year;
    const int month = Month == 0 ? common::CurrentSession().WorkMonth : Month;
    if (IsBranchExprOn()) {
        const double v = SumAccountExprList(ReplaceBranchWord(Expr), month, year, false);
        ui::ShowPlainMessage("Стойността на '" + Expr + "' e " +
                             core::FormatFloat(common::CurrentSession().AmountMask, v));
        return;
    }
    const double v = SumAccountExprList(Expr, month, year, false);
    ui::ShowPlainMessage("Стойността на '" + Expr + "' e " +
                         core::FormatFloat(common::CurrentSession().AmountMask, v) + "\r\n(към " +
                         std::to_string(month) + "/" + std::to_string(year) + ")");
}

double EvalCorrectedExpr(const std::string& Expr, int Month, const std::string& Find,
                         const std::string& Replace, int Year, bool Flag) {
    if (Expr.empty())
        return 0;
    const int year = Year == 0 ? common::CurrentSession().WorkYear : Year;
    const std::u32string u = core::ToU32(core::UpperCase(Expr));
    std::size_t i = 0;
    while (i < u.size() && std::u32string_view(U"#-@DGKMNS").find(u[i]) != std::u32string::npos)
        ++i;
    const std::string account = core::FromU32(core::ToU32(Expr).substr(i));
    std::string korektiv;
    if (!KartFind("DBSys", "SKor", "SmStr", account, "Korektiv", korektiv))
        return 0;
    if (!korektiv.empty() && (korektiv[0] == 'c' || korektiv[0] == 'C')) {
        const std::string k = korektiv.substr(1);
        if (!IsNumberText(k))
            return 0;
        const double factor = core::ParseAmountDef(k, 0);
        return RoundUpByMask(common::CurrentSession().AmountMask,
                             EvalAccountExpr(Expr, Month, year, Flag) * factor);
    }
    std::string list;
    ReplaceAll(korektiv, Find, Replace, list);
    return RoundUpByMask(common::CurrentSession().AmountMask,
                         SumAccountExprList(list, Month, year, Flag));
}

double SumCorrectedExprList(const std::string& Exprs, int Month, const std::string& Find,
                            const std::string& Replace, int Year, bool Flag) {
    double sum = 0;
    for (const auto& item : Items(Exprs))
        sum += EvalCorrectedExpr(item, Month, Find, Replace, Year, Flag);
    return sum;
}

} // namespace ledger
