// Rate and account lookups.
#include "ledger/AccountLookups.h"

#include <utility>

#include "common/ClientSession.h"
#include "common/Hooks.h"
#include "common/KartLookup.h"
#include "common/KeyedWrites.h"
#include "common/NumberHelpers.h"
#include "common/ServerAccess.h"
#include "common/Settings.h"
#include "common/Tokens.h"
#include "ledger/BalancesAtDate.h"
#include "platform/core/Amount.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/MemTable.h"
#include "platform/ui/Application.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/StringList.h"

namespace ledger {

using namespace common;

namespace {

// The services other subsystems register (see the header).
MaterialAccountLookup& MaterialAccountService() {
    static MaterialAccountLookup lookup;
    return lookup;
}

AccountStockLookup& StockAtDateService() {
    static AccountStockLookup lookup;
    return lookup;
}

AccountAnalyticsDialog& AnalyticsDialogService() {
    static AccountAnalyticsDialog dialog;
    return dialog;
}

int IntOr(const std::string& s, int def) {
    const auto v = core::TryStrToInt64(core::Trim(s));
    return v ? static_cast<int>(*v) : def;
}

} // namespace

void SetMaterialAccountLookup(MaterialAccountLookup lookup) {
    MaterialAccountService() = std::move(lookup);
}

void SetAccountStockAtDate(AccountStockLookup lookup) {
    StockAtDateService() = std::move(lookup);
}

void SetAccountAnalyticsDialog(AccountAnalyticsDialog dialog) {
    AnalyticsDialogService() = std::move(dialog);
}

const MaterialAccountLookup& LookupMaterialAccount() {
    return MaterialAccountService();
}

const AccountStockLookup& AccountStockAtDate() {
    return StockAtDateService();
}

const AccountAnalyticsDialog& AskAccountAnalytics() {
    return AnalyticsDialogService();
}

bool GetCurrencyRate(const std::string& Currency, double& Rate, core::DateTime Date) {
    Rate = 1.0;
    if (Currency == common::CurrentSession().Nastr_4_802_700_5)
        return true;
    std::string text;
    const bool found = KartArrayNoToName(
        "DBKart", "ValutenKurs", "Kurs",
        {KeyValue::Unicode(Currency), KeyValue::Unicode(core::ToIsoDate(Date))}, text, 0);
    Rate = core::ParseAmountDef(text, 0);
    if (found && Rate != 0)
        return true;
    if (Currency == GetNastr(4, 802, 880, 10)) {
        Rate = RoundUpByMask(common::CurrentSession().RateMask,
                             core::ParseAmount(GetNastr(4, 802, 880, 11)));
        return true;
    }
    ui::ShowPlainMessage("Не е въведен курс за датата! По подразбиране Курс = 1.000");
    Rate = 1.0;
    return false;
}

void GetMaterialStockOnAccount(const std::string& Warehouse, const std::string& MatCode,
                               double& Qty, core::DateTime Date, double& Value, double& AvgPrice,
                               int OpKind) {
    std::string field;
    if (OpKind == 200 || OpKind == 9751)
        field = "Smetka";
    else if (OpKind == 205 || OpKind == 9752)
        field = "Smetka304";
    else if (OpKind == 210)
        field = "Smetka303";
    std::string acc;
    if (!field.empty())
        KartNoToName("FBDATA", "Mat", field, MatCode, acc, true);
    if (acc.empty()) {
        ui::App().Beep();
        ui::ShowPlainMessage("Грешка! Не е зададена сметка за избраната стока!");
        return;
    }
    int w = 0, m = 0;
    if (!RequireHook(LookupMaterialAccount(), "LookupMaterialAccount")(acc, w, m)) {
        ui::ShowPlainMessage("Зададената сметка не е посочена в таблицата на материалните сметки!");
        return;
    }
    std::string path = acc;
    for (int level = 1; level <= 5; ++level)
        path += "/" + (level == w ? Warehouse : level == m ? MatCode : std::string("*"));
    if (const AccountStockLookup& stock = AccountStockAtDate()) {
        stock(path, Date, Qty, Value);
        AvgPrice = Qty != 0 ? Value / Qty : 0;
    } else {
        GetAccountStockAtDate(path, Qty, Value, Date, AvgPrice);
    }
}

void GetParamAccount(int No, bool WithAnalytics, std::string& Res) {
    Res.clear();
    std::string row;
    if (!KartArrayNoToName("DBSys", "ParamAcc", "Sm,An1,An2,An3,An4,An5", {KeyValue::Int(No)}, row,
                           0))
        return;
    std::string v[6];
    for (int i = 0; i < 6; ++i)
        GetDelimitedPart(row, U'\0', i + 1, v[i]);
    Res = WithAnalytics ? MakeAccountPath(v[0], v[1], v[2], v[3], v[4], v[5]) : v[0];
}

void EditParamAccount(int No) {
    std::string row;
    const auto key = std::vector<KeyValue>{KeyValue::Int(No)};
    if (!KartArrayNoToName("DBSys", "ParamAcc", "Sm,An1,An2,An3,An4,An5", key, row, 0))
        WriteTableFields("DBSys", "ParamAcc", key, "No", std::to_string(No), true, ",",
                         std::string(1, '\0'));
    AccountParts parts;
    for (std::size_t i = 0; i < parts.size(); ++i)
        GetDelimitedPart(row, U'\0', static_cast<int>(i) + 1, parts[i]);
    if (!RequireHook(AskAccountAnalytics(), "AskAccountAnalytics")(parts))
        return;
    if (No == 10)
        for (std::size_t i = 1; i < parts.size(); ++i)
            parts[i].clear();
    std::string values = std::to_string(No);
    for (const auto& p : parts)
        values += std::string(1, '\0') + p;
    WriteTableFields("DBSys", "ParamAcc", key, "No,Sm,An1,An2,An3,An4,An5", values, true, ",",
                     std::string(1, '\0'));
}

int GetAccountSettlementInfo(const std::string& Account, int& NoCust, int& NoFakt) {
    NoCust = NoFakt = -1;
    std::string raz;
    const int kind =
        KartNoToName("FBDATA", "Ms", "MS_Raz", Account, raz, false) ? IntOr(raz, 0) : -1;
    if (kind == -1 || kind == 0)
        return kind;
    std::string row;
    if (KartArrayNoToName("DBKont", "ForRazchet", "NoCust,NoFakt", {KeyValue::Unicode(Account)},
                          row, 0)) {
        NoCust = IntOr(Qstr(row, 0, U'\0'), 0);
        NoFakt = IntOr(Qstr(row, 1, U'\0'), 0);
    }
    return kind;
}

std::string CurrentAccountPath() {
    const auto& c = common::CurrentSession().CurrentAccount;
    return MakeAccountPath(c.Smetka, c.An1, c.An2, c.An3, c.An4, c.An5);
}

void LoadGroup30Accounts(const std::string& Kind, ui::StringList* List) {
    if (!List)
        return;
    List->Clear();
    std::unique_ptr<data::MemTable> rows;
    if (!ServerSqlTable("SELECT DISTINCT Smetka FROM DBKont.forGroup30 WHERE Kind = :kind",
                        {{"kind", Kind}}, 1, rows))
        return;
    rows->Open();
    for (rows->First(); !rows->Eof(); rows->Next())
        List->Add(rows->FieldByName("Smetka").AsString());
}

} // namespace ledger
