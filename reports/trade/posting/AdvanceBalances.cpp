// The advance balances per partner at a date: the year's opening of the advance accounts' analytic
// balances and their postings from 1 January up to the date, signed by whose advance it is.
#include "reports/trade/posting/AdvanceBalances.h"

#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "ledger/posting/ArrayTables.h"
#include "ledger/posting/DebtTables.h"
#include "ledger/posting/PostingWriter.h"
#include "platform/core/Currency.h"
#include "platform/core/Error.h"
#include "platform/core/Text.h"
#include "platform/data/Database.h"
#include "platform/data/MemTable.h"
#include "platform/data/Session.h"

namespace trade {

namespace {

using ledger::DocumentArray;

// An advance account of a formula: the level that holds the partner and, on a currency
// account, the level that holds the currency (the item's second digit).
struct AdvanceAccount {
    std::string Account;
    std::string Partner;  // "An1".."An5"
    std::string Currency; // empty on a leva account
};

// The result is pasted into SQL as a column name, so only An1 to An5 can come out. Any other digit
// gives an empty string, which FormulaAccounts takes as "no such level".
std::string LevelColumn(int level) {
    return level >= 1 && level <= 5 ? "An" + std::to_string(level) : std::string();
}

// Reads the debt formula stored in the given row and keeps its usable items. A null formula gives
// an empty list, which AdvanceBalances turns into an error.
std::vector<AdvanceAccount> FormulaAccounts(data::Session& db, int row, bool currency) {
    std::vector<AdvanceAccount> out;
    const auto v = db.Db().QueryValue("SELECT Formula FROM DBKart.ForFakt WHERE Nom = ?", {row});
    if (v.IsNull())
        return out;
    for (const auto& item : ledger::ParseDebtFormula(v.AsString())) {
        AdvanceAccount a{core::Trim(item.Account), LevelColumn(item.Contragent),
                         currency ? LevelColumn(item.Document) : std::string()};
        // An item needs an account and a partner level, and for a currency formula a currency
        // level too. Incomplete items are passed over without an error, as their SQL couldn't be
        // built.
        if (a.Account.empty() || a.Partner.empty() || (currency && a.Currency.empty()))
            continue;
        out.push_back(std::move(a));
    }
    return out;
}

// The running balance of one line of the result: Suma in leva, Kol in currency, with the names
// that go with the codes.
struct Group {
    std::string Name, Currency, CurrencyName;
    core::Currency Suma, Kol;
};

// Gathers one query's balances: Read is called once per account and adds to groups_, then Result
// turns the groups into a table. It keeps references to the session and the query, so both must
// outlive it.
class Collector {
public:
    Collector(data::Session& db, const AdvanceQuery& q) : db_(db), q_(q) {
        const int kind = static_cast<int>(q.Partners);
        // All sums are taken as credit minus debit and multiplied by this sign. Credit 500 and
        // debit 200 give a customer 300; a supplier with credit 200 and debit 500 also gets 300,
        // as -300 times -1.
        sign_ = q.Partners == AdvancePartners::Customers || q.Partners == AdvancePartners::Salaries
                    ? 1
                    : -1;
        // Customers and suppliers (1 and 2) are looked up in Klienty, accountable persons and
        // salaries (3 and 4) in Mol.
        catalog_ = kind <= 2 ? "DBKart.Klienty" : "DBKart.Mol";
        // For 15 March 2024 this gives the opening of 2024 and postings from 2024-01-01 to
        // 2024-03-15. The opening already carries the earlier years, so the range must not start
        // before 1 January.
        year_ = core::DecodeDate(q.Date).year;
        from_ = core::ToIsoDate(core::EncodeDate(year_, 1, 1));
        to_ = core::ToIsoDate(q.Date);
    }

    // Opening balances and turnovers from both arrays land in the same groups, so a partner found
    // in several tables still gets one balance. The currency opening is added to Kol, not to the
    // leva sum.
    void Read(const AdvanceAccount& a) {
        const bool currency = !a.Currency.empty();
        for (const auto array : {DocumentArray::Archive, DocumentArray::Daily}) {
            // The opening of the year, in leva (S_AMS) and, on currency accounts, in currency.
            Opening(ledger::ArrayTable(array, "S_AMS"), a, false);
            if (currency)
                Opening(ledger::ArrayTable(array, "S_AMK"), a, true);
            Turnovers(ledger::ArrayTable(array, "S_MST"), a);
        }
    }

    std::unique_ptr<data::MemTable> Result() const {
        auto t = std::make_unique<data::MemTable>();
        t->AddFieldDef("IdKl", data::FieldType::String, 30);
        t->AddFieldDef("ImeKl", data::FieldType::String, 120);
        t->AddFieldDef("Val", data::FieldType::String, 30);
        t->AddFieldDef("ImeVal", data::FieldType::String, 10);
        t->AddFieldDef("Suma", data::FieldType::Float);
        t->AddFieldDef("Kol", data::FieldType::Float);
        t->CreateDataSet();
        const int decimals = ledger::ReadDecimals(db_).Amount;
        std::vector<std::pair<std::string, const std::pair<const Key, Group>*>> order;
        for (const auto& entry : groups_) {
            // The test uses the same rounding as the amount written below, so no line shows a zero
            // Suma. Kol isn't looked at: a group with only a currency balance left is dropped too.
            if (entry.second.Suma.Round(decimals, core::Rounding::Up).Raw() == 0)
                continue;
            // The pointers into groups_ stay valid because a map's nodes don't move and nothing is
            // inserted here.
            order.emplace_back(q_.ByCode ? entry.first.first : entry.second.Name, &entry);
        }
        // Being stable, the sort keeps the map's order by partner and currency code among equal
        // keys, such as two partners of the same name or the currencies of one partner.
        std::stable_sort(order.begin(), order.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        for (const auto& [sortKey, entry] : order) {
            const Group& g = entry->second;
            t->AppendRecord({entry->first.first, g.Name, g.Currency, g.CurrencyName,
                             g.Suma.Round(decimals, core::Rounding::Up).ToDouble(),
                             g.Kol.ToDouble()});
        }
        t->First();
        return t;
    }

private:
    // Groups by partner; the currency variant by partner and currency.
    using Key = std::pair<std::string, std::string>;

    // Finds or creates the line an amount belongs to. Only the currency variant puts the currency
    // in the key; for a total, 300 from a leva account and 100 from a currency account of partner
    // 12 meet under one key as 400.
    Group& At(const std::string& partner, const std::string& name, const std::string& currency,
              const std::string& currencyName) {
        const bool perCurrency = q_.Amounts == AdvanceAmounts::Currency;
        Group& g = groups_[{partner, perCurrency ? currency : std::string()}];
        // Several queries can deliver a name for the same key; keeping the smallest, as MIN does
        // within each query, makes the result independent of the order they run in.
        if (g.Name.empty() || name < g.Name)
            g.Name = name;
        if (perCurrency) {
            g.Currency = currency;
            if (g.CurrencyName.empty() || currencyName < g.CurrencyName)
                g.CurrencyName = currencyName;
        }
        return g;
    }

    // The partner (and currency) joins: rows whose code is not in its catalogue drop out.
    std::string Joins(const std::string& alias, const AdvanceAccount& a) const {
        std::string s = " JOIN " + catalog_ + " k ON k.Id = " + alias + "." + a.Partner;
        // The analytic columns hold codes as text, so the catalogue's Id is cast before comparing.
        // The aliases k and w are the ones the select lists refer to.
        if (!a.Currency.empty())
            s += " JOIN DBKart.Wid_Valuta w ON CAST(w.Id AS TEXT) = " + alias + "." + a.Currency;
        return s;
    }
    std::string CurrencyColumns(const std::string& alias, const AdvanceAccount& a) const {
        // A leva account supplies two constant columns in place of the currency and its name, so
        // the amounts start at column 4 for both kinds of account.
        return a.Currency.empty() ? std::string(", '', ' '")
                                  : ", " + alias + "." + a.Currency + ", MIN(w.SText)";
    }
    std::string GroupBy(const std::string& alias, const AdvanceAccount& a) const {
        return " GROUP BY " + alias + "." + a.Partner +
               (a.Currency.empty() ? std::string() : ", " + alias + "." + a.Currency);
    }

    // The caller pairs the table with the flag: S_AMS with false adds to Suma, S_AMK with true
    // adds to Kol. The values are bound in the order of the placeholders, year and then account.
    void Opening(const std::string& table, const AdvanceAccount& a, bool quantities) {
        const std::string sql = "SELECT b." + a.Partner + ", MIN(k.Text_Text)" +
                                CurrencyColumns("b", a) + ", SUM(b.KtNach - b.DtNach) FROM " +
                                table + " b" + Joins("b", a) +
                                " WHERE b.Godina = ? AND b.Smetka = ?" + GroupBy("b", a);
        auto st = db_.Db().Prepare(sql);
        st.Bind({year_, a.Account});
        while (st.Step()) {
            Group& g = At(st.ColumnText(0), st.ColumnText(1), st.ColumnText(2), st.ColumnText(3));
            const auto amount = core::Currency::FromDouble(st.ColumnDouble(4) * sign_);
            (quantities ? g.Kol : g.Suma) += amount;
        }
    }

    void Turnovers(const std::string& table, const AdvanceAccount& a) {
        const std::string sql =
            "SELECT l." + a.Partner + ", MIN(k.Text_Text)" + CurrencyColumns("l", a) +
            ", SUM(l.SumKt), SUM(l.SumDt), SUM(l.KolKt), SUM(l.KolDt) FROM " + table + " l" +
            Joins("l", a) + " WHERE l.Smetka = ? AND l.DataSch >= ? AND l.DataSch <= ?" +
            GroupBy("l", a);
        auto st = db_.Db().Prepare(sql);
        st.Bind({a.Account, from_, to_});
        while (st.Step()) {
            Group& g = At(st.ColumnText(0), st.ColumnText(1), st.ColumnText(2), st.ColumnText(3));
            g.Suma += core::Currency::FromDouble((st.ColumnDouble(4) - st.ColumnDouble(5)) * sign_);
            // For a leva account the quantity columns are ignored, so it never adds to Kol.
            if (!a.Currency.empty())
                g.Kol +=
                    core::Currency::FromDouble((st.ColumnDouble(6) - st.ColumnDouble(7)) * sign_);
        }
    }

    data::Session& db_;
    const AdvanceQuery& q_;
    int sign_ = 1;
    std::string catalog_;
    int year_ = 0;
    std::string from_, to_;
    std::map<Key, Group> groups_;
};

} // namespace

std::unique_ptr<data::MemTable> AdvanceBalances(data::Session& db, const AdvanceQuery& query) {
    const int kind = static_cast<int>(query.Partners);
    // The enum is checked as a number because a cast can put any value in it, and the row numbers
    // below are computed from it.
    if (kind < 1 || kind > 4)
        throw core::Error("Невалиден вид на справката!");
    // Kinds 1 to 4 give rows 8, 18, 28 and 38 for the leva formula; the currency formula is the
    // row after it, 9, 19, 29 and 39.
    const int levaRow = kind * 10 - 2;
    std::vector<AdvanceAccount> accounts;
    // Total passes both this test and the next one, so it needs both formulas to hold a usable
    // account; either one being empty stops the query.
    if (query.Amounts != AdvanceAmounts::Currency) {
        auto leva = FormulaAccounts(db, levaRow, false);
        if (leva.empty())
            throw core::Error(kAdvanceAccountsMissing);
        accounts.insert(accounts.end(), leva.begin(), leva.end());
    }
    if (query.Amounts != AdvanceAmounts::Leva) {
        auto currency = FormulaAccounts(db, levaRow + 1, true);
        if (currency.empty())
            throw core::Error(kAdvanceAccountsMissing);
        accounts.insert(accounts.end(), currency.begin(), currency.end());
    }
    // All accounts go through one collector, which is what lets their balances meet in the same
    // groups.
    Collector c(db, query);
    for (const auto& a : accounts)
        c.Read(a);
    return c.Result();
}

} // namespace trade
