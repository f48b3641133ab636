// A customer's receivable at a date and the overdue check of the customer's invoices.
#include "reports/trade/posting/CustomerReceivable.h"

#include <cmath>
#include <map>
#include <set>

#include "ledger/posting/ArrayTables.h"
#include "ledger/posting/PostingWriter.h"
#include "platform/core/Currency.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/Database.h"
#include "platform/data/Session.h"

namespace trade {

namespace {

// Setting (1, 703, 789, 328) as the firm holds it: "True" or a number other than 0 is on.
bool AdvanceAccountsCount(data::Session& db) {
    if (!db.TableExists("DBSys", "ASYS"))
        return false;
    const auto v = db.Db().QueryValue("SELECT Nastr FROM DBSys.ASYS WHERE VidRab = 1 AND SubRab = "
                                      "703 AND Nomer = 789 AND VidNastr = 328");
    const std::string text = v.IsNull() ? std::string() : core::Trim(v.AsString());
    if (core::SameText(text, "True"))
        return true;
    const auto n = core::TryStrToFloat(text);
    return n && *n != 0;
}

// The accounts of one ForFakt row: the text before ":" of each item; an item without ":" names
// no account.
void AddFormulaAccounts(data::Session& db, int row, std::vector<std::string>& accounts,
                        std::set<std::string>& seen) {
    const auto v = db.Db().QueryValue("SELECT Formula FROM DBKart.ForFakt WHERE Nom = ?", {row});
    if (v.IsNull())
        return;
    for (const auto& item : core::Split(v.AsString(), ',')) {
        const int colon = core::Pos(":", item);
        if (colon <= 1)
            continue;
        const std::string account = core::Trim(core::Copy(item, 1, colon - 1));
        if (!account.empty() && seen.insert(account).second)
            accounts.push_back(account);
    }
}

core::Currency RoundedUp(double value, int decimals) {
    return core::Currency::FromDouble(value).Round(decimals, core::Rounding::Up);
}

// The invoice's due date in F_PROD; nullopt when the invoice or its date is not there.
std::optional<double> DueDay(data::Session& db, const std::string& invoice) {
    const auto v = db.Db().QueryValue("SELECT SrokPL FROM DBSys.F_PROD WHERE NDoc = ?", {invoice});
    if (v.IsNull())
        return std::nullopt;
    const auto due = core::FromIso(core::Trim(v.AsString()));
    if (!due)
        return std::nullopt;
    return std::floor(due->value);
}

} // namespace

std::vector<std::string> CustomerDebtAccounts(data::Session& db) {
    std::vector<std::string> accounts;
    if (!db.TableExists("DBKart", "ForFakt"))
        return accounts;
    std::set<std::string> seen;
    AddFormulaAccounts(db, 4, accounts, seen);
    AddFormulaAccounts(db, 6, accounts, seen);
    if (AdvanceAccountsCount(db)) {
        AddFormulaAccounts(db, 8, accounts, seen);
        AddFormulaAccounts(db, 9, accounts, seen);
    }
    return accounts;
}

double CustomerReceivable(data::Session& db, const CustomerDebtQuery& query, bool& Expired) {
    Expired = false;
    const std::vector<std::string> accounts = CustomerDebtAccounts(db);
    if (accounts.empty())
        return 0;
    const bool byInvoice = query.Knd >= 1;
    const std::string group = byInvoice ? "An2" : "An1";
    std::string columns = "Smetka, " + group + ", SUM(DtNach), SUM(KtNach)";
    for (int m = 1; m <= 12; ++m)
        columns += ", SUM(DtM" + std::to_string(m) + "), SUM(KtM" + std::to_string(m) + ")";
    std::string in;
    for (std::size_t i = 0; i < accounts.size(); ++i)
        in += i == 0 ? "?" : ", ?";
    const int year = core::DecodeDate(query.Date).year;
    std::string sql;
    std::vector<data::Value> params;
    for (const auto array : {ledger::DocumentArray::Archive, ledger::DocumentArray::Daily}) {
        if (!sql.empty())
            sql += " UNION ALL ";
        sql += "SELECT " + columns + " FROM " + ledger::ArrayTable(array, "S_AMS") +
               " WHERE Godina = ? AND BelS = 0 AND An1 = ? AND Smetka IN (" + in +
               ") GROUP BY Smetka, " + group;
        params.emplace_back(year);
        params.emplace_back(query.Cust);
        for (const auto& a : accounts)
            params.emplace_back(a);
    }

    const int decimals = ledger::ReadDecimals(db).Amount;
    std::map<std::string, core::Currency> saldo; // by customer or by invoice
    auto st = db.Db().Prepare(sql);
    st.Bind(params);
    while (st.Step()) {
        core::Currency balance;
        for (int c = 2; c < 28; c += 2)
            balance += RoundedUp(st.ColumnDouble(c), decimals) -
                       RoundedUp(st.ColumnDouble(c + 1), decimals);
        saldo[st.ColumnText(1)] += balance.Round(decimals, core::Rounding::Up);
    }

    core::Currency total;
    for (const auto& [key, amount] : saldo)
        total += amount;
    if (query.Knd > 0) {
        const double day = std::floor(query.Date.value);
        for (const auto& [invoice, amount] : saldo) {
            if (amount.Round(decimals, core::Rounding::Up).Raw() <= 0)
                continue;
            auto due = DueDay(db, invoice);
            if (!due)
                continue;
            if (query.AddBonusDays)
                *due += query.BonusDays;
            if (*due < day) {
                Expired = true;
                break;
            }
        }
    }
    return total.ToDouble();
}

} // namespace trade
