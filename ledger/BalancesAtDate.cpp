// Account path balances at a date through the server, from the ledger's balances and month
// turnovers.
#include "ledger/BalancesAtDate.h"

#include "common/ClientSession.h"
#include "common/FieldSplitting.h"
#include "common/KartLookup.h"
#include "common/NumberHelpers.h"
#include "common/ServerAccess.h"
#include "ledger/AccountPaths.h"
#include "ledger/LedgerBalances.h"
#include "ledger/posting/AccountBalances.h"
#include "platform/core/Error.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/ui/MessageDialog.h"
#include "server/TDataSnapClient_Frm.h"
#include "server/TServerMethods1Client.h"

namespace ledger {

using namespace common;

namespace {

constexpr int kLevels = 5;

ledger::AccountLevels Levels(const std::string& path) {
    auto l = ledger::SplitPath(path);
    l.resize(kLevels + 1);
    return l;
}

double Balance(const ledger::AccountLevels& l, int year, int month, bool qty) {
    return qty ? GetSaldK(year, month, l[0], l[1], l[2], l[3], l[4], l[5])
               : GetSaldS(year, month, l[0], l[1], l[2], l[3], l[4], l[5]);
}

} // namespace

void GetMonthTurnover(const std::string& AccPath, double& DebitQty, double& CreditQty,
                      core::DateTime Date, double& DebitSum, double& CreditSum, bool Inclusive) {
    ConnectedServer().OborotiKymDataZaMesec(AccPath, core::DateToStr(Date), DebitQty, CreditQty,
                                            DebitSum, CreditSum, Inclusive);
}

void GetAccountTurnoverToDate(const std::string& AccPath, double& DebitQty, double& CreditQty,
                              core::DateTime Date, double& DebitSum, double& CreditSum,
                              bool Inclusive) {
    DebitQty = CreditQty = DebitSum = CreditSum = 0;
    GetMonthTurnover(AccPath, DebitQty, CreditQty, Date, DebitSum, CreditSum, Inclusive);
    const auto p = core::DecodeDate(Date);
    // The earlier months whole: each one's turnovers up to its last day.
    for (int m = 1; m < p.month; ++m) {
        double dq = 0, cq = 0, ds = 0, cs = 0;
        GetMonthTurnover(AccPath, dq, cq, core::EncodeDate(p.year, m, core::DaysInMonth(p.year, m)),
                         ds, cs, true);
        DebitQty += dq;
        CreditQty += cq;
        DebitSum += ds;
        CreditSum += cs;
    }
}

double AccountBalanceForMonth(const std::string& AccPath, int Year, int Month, bool Qty,
                              bool HierAn2, bool BelK2) {
    std::string account;
    GetField(AccPath, 0, U'/', account);
    std::string levelsText;
    if (!KartNoToName("FBDATA", "MS", "MS_Levels", account, levelsText, true)) {
        ui::ShowMessageDialog("Не съществува такава сметка!", ui::mtWarning, "PELVA '98",
                              {ui::mbOK});
        return 0;
    }
    int n = core::TryStrToInt(core::Trim(levelsText)).value_or(0);
    if (n > common::CurrentSession().Nastr_1_703_788_788)
        n = common::CurrentSession().Nastr_1_703_788_788;
    if (n > kLevels)
        n = kLevels;
    const auto given = Levels(AccPath);
    std::string path = account;
    for (int i = 1; i <= n; ++i)
        path += "/" + (given[i].empty() ? std::string("*") : given[i]);
    const int workYear = common::CurrentSession().WorkYear;
    if (Year <= workYear)
        return AccountSaldoToMonth(path, Month, Qty, HierAn2, "", BelK2, Year);
    if (Year == workYear + 1)
        return AccountSaldoToMonth(path, 12, Qty, HierAn2, "", false, workYear) +
               AccountTurnoverToMonth(path, Month, Qty, "", BelK2, Year);
    ui::ShowPlainMessage("Счетоводна година: " + std::to_string(workYear) +
                         "\n\rГодина документа: " + std::to_string(Year) + "?!?");
    return 0;
}

double AccountBalanceAtDate(const std::string& AccPath, bool Qty, bool HierAn2, core::DateTime Date,
                            bool BelK2) {
    const auto p = core::DecodeDate(Date);
    return AccountBalanceForMonth(AccPath, p.year, p.month, Qty, HierAn2, BelK2);
}

double GetAccountQtyAtDate(const std::string& AccPath, bool HierAn2, bool BelK2,
                           core::DateTime Date) {
    return AccountBalanceAtDate(AccPath, true, HierAn2, Date, BelK2);
}

double GetAccountValueAtDate(const std::string& AccPath, bool HierAn2, core::DateTime Date) {
    return AccountBalanceAtDate(AccPath, false, HierAn2, Date, false);
}

void GetAccountQtyValuePrice(const std::string& AccPath, double& Qty, double& Value,
                             core::DateTime Date, double& AvgPrice, bool HierAn2, bool BelK2) {
    Qty = RoundUpByMask(common::CurrentSession().QuantityMask,
                        GetAccountQtyAtDate(AccPath, HierAn2, BelK2, Date));
    Value = RoundUpByMask(common::CurrentSession().AmountMask,
                          GetAccountValueAtDate(AccPath, HierAn2, Date));
    AvgPrice = 0;
    if (!IsZeroFloat(Qty))
        AvgPrice = RoundUpByMask(common::CurrentSession().PriceMask, Value / Qty);
}

void GetAccountStockAtDate(const std::string& AccPath, double& Qty, double& Value,
                           core::DateTime Date, double& AvgPrice) {
    double dq = 0, cq = 0, ds = 0, cs = 0;
    GetAccountTurnoverToDate(AccPath, dq, cq, Date, ds, cs, true);
    const auto l = Levels(AccPath);
    const int year = core::DecodeDate(Date).year;
    Value = Balance(l, year, 0, false) + ds - cs;
    Qty = Balance(l, year, 0, true) + dq - cq;
    AvgPrice = IsZeroFloat(Qty) ? 0 : Value / Qty;
}

void GeneralizeAccountPath(const std::string& Path, std::string& Res) {
    if (Path.find('/') != std::string::npos && common::CurrentSession().Nastr_6_67_777_1) {
        std::string account;
        GetField(Path, 0, U'/', account);
        Res = account + "/99/99/99/99/99";
        return;
    }
    Res = Path;
}

} // namespace ledger
