// The semi-product correction over the balances of work in progress and the archive's lines.
#include "production/posting/SemiProductCorrection.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>
#include <vector>

#include "ledger/posting/PostingWriter.h"
#include "platform/core/Error.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/Database.h"
#include "platform/data/Session.h"
#include "production/posting/AmountRounding.h"
#include "production/posting/CostRunSettings.h"
#include "production/posting/MonthlyPostingDocument.h"
#include "production/posting/ProductCosts.h"

namespace production {

namespace {

// Takes the value left on semi-products whose quantity is used up and passes it to the products
// that took them, then to finished goods and sales, as MesO rows. BuildSemiProductCostCorrection
// runs the steps: Residuals finds the amounts, IssuedShares the products that took the
// semi-products, Distribute gives each product its part and a cost per unit, CarryOver applies
// that cost to what was received and sold, and WriteRows stores the result. The steps fill the
// same ProductShare entries in turn, each reading what the earlier ones set, so their order is
// fixed.
constexpr int kProcessedDayState = 808;

// The first account of a list ("303,304").
std::string FirstAccount(const std::string& list) {
    // "303, 304" gives "303". An empty first item gives an empty account, which
    // CheckSemiProductCorrection refuses.
    const auto parts = core::Split(list, ',');
    return parts.empty() ? std::string() : core::Trim(parts.front());
}

std::vector<std::string> ProductionAccounts(data::Database& d) {
    std::vector<std::string> out;
    auto st = d.Prepare("SELECT Smetka FROM DBProd.SmOsnPro ORDER BY Smetka");
    while (st.Step())
        if (const std::string a = core::Trim(st.ColumnText(0)); !a.empty())
            out.push_back(a);
    return out;
}

using Key = std::pair<std::string, std::string>; // department, semi-product

// The balances of work in progress at the end of the month per department and semi-product
// whose value or quantity is 0 but not both.
std::map<Key, double> Residuals(data::Database& d, const std::string& wip, int year, int month) {
    // The closing balance is the opening one plus the turnover of each month up to the chosen one.
    // For month 2 the text becomes "DtNach - KtNach + DtM1 - KtM1 + DtM2 - KtM2".
    std::string sum = "DtNach - KtNach";
    for (int m = 1; m <= month; ++m)
        sum += " + DtM" + std::to_string(m) + " - KtM" + std::to_string(m);
    std::map<Key, std::pair<double, double>> balance; // value, quantity
    const auto read = [&](const char* table, bool qty) {
        auto st = d.Prepare(std::string("SELECT An1, An2, SUM(") + sum + ") FROM " + table +
                            " WHERE Godina = ?1 AND Smetka = ?2 AND " +
                            (qty ? "BelK = 0" : "BelS = 0") + " GROUP BY An1, An2");
        st.Bind({year, wip});
        while (st.Step()) {
            // A new entry starts at 0 for both parts, so a key found only in the value tables
            // counts as having no quantity. The two tables of each kind add up in the same entry.
            auto& b = balance[{st.ColumnText(0), st.ColumnText(1)}];
            (qty ? b.second : b.first) += st.ColumnDouble(2);
        }
    };
    for (const char* table : {"DbSysA.S_AMS_A", "DbSysD.S_AMS_D"})
        read(table, false);
    for (const char* table : {"DbSysA.S_AMK_A", "DbSysD.S_AMK_D"})
        read(table, true);
    std::map<Key, double> out;
    for (const auto& [key, b] : balance) {
        // The sums of doubles may leave tiny remainders, so a balance counts as 0 below the
        // tolerance, not only at exactly 0.
        const bool value = std::fabs(b.first) >= kAmountTolerance,
                   qty = std::fabs(b.second) >= kAmountTolerance;
        // A value of 12.40 with quantity 0 is kept, with its sign; a balance that still has
        // quantity is not.
        if (value && !qty)
            out[key] = b.first;
    }
    return out;
}

// One product that took a semi-product from a department. IssuedShares sets the names, Kol and
// KolIzdelie, Distribute sets RazprStoin and ZaEdinica, and CarryOver the fields ending in 303 and
// 70. Those stay 0 or empty when nothing was received or sold, and WriteRows then leaves their
// rows out.
struct ProductShare {
    std::string Zveno, Polufab, ZaIzdelie;
    double Kol = 0, KolIzdelie = 0, RazprStoin = 0, ZaEdinica = 0;
    double Kol303 = 0, Stoin303 = 0;
    std::string Sklad303;
    double Kol70 = 0, Stoin70 = 0;
    std::string Sklad70, Smetka70;
};

// Per document, department and semi-product: the quantity issued and the product it went into,
// with the quantity of that product made in the document; summed per department, semi-product and
// product.
std::vector<ProductShare> IssuedShares(data::Database& d, const std::string& wip,
                                       const std::vector<std::string>& accounts,
                                       const std::map<Key, double>& residuals, int year,
                                       int month) {
    struct Issue {
        std::string Zveno, Polufab, ZaIzdelie;
        double Kol = 0, KolIzdelie = 0;
    };
    std::map<std::tuple<std::string, std::string, std::int64_t>, Issue> issues;
    std::vector<std::tuple<std::int64_t, std::string, double>> made; // Sar1, product, KolDt
    // The order by SARN matters: for one department, semi-product and SAR1 the first issue line is
    // the one kept, while of several made lines for the same product the last one sets KolIzdelie.
    auto st = d.Prepare("SELECT An1, An2, SAR1, KolKt, KolDt, KorSm, KorAn1, KorAn3 FROM"
                        " DbSysA.S_MST_A WHERE Smetka = ?1 AND Godina = ?2 AND Mesec = ?3"
                        " ORDER BY SARN");
    st.Bind({wip, year, month});
    while (st.Step()) {
        const std::string korSm = st.ColumnText(5);
        if (std::none_of(accounts.begin(), accounts.end(),
                         [&](const std::string& a) { return core::SameText(a, korSm); }))
            continue;
        const std::string an1 = st.ColumnText(0), an2 = st.ColumnText(1);
        const std::int64_t sar1 = st.ColumnInt(2);
        // "99" in KorAn1 marks a line of what was made, with its quantity in KolDt. Any other line
        // is an issue with its quantity in KolKt, and is kept only when its department and
        // semi-product have a residual.
        if (st.ColumnText(6) == "99") {
            made.emplace_back(sar1, st.ColumnText(7), st.ColumnDouble(4));
        } else if (residuals.count({an1, an2}) != 0) {
            issues.try_emplace({an1, an2, sar1},
                               Issue{an1, an2, st.ColumnText(7), st.ColumnDouble(3), 0});
        }
    }
    // Holds pointers into issues, which stay valid because a map does not move its elements;
    // nothing may be erased from issues while they are in use.
    std::multimap<std::int64_t, Issue*> bySar1;
    for (auto& [key, issue] : issues)
        bySar1.emplace(std::get<2>(key), &issue);
    // Done after the whole read, since a made line may come before or after the issues of its
    // document.
    for (const auto& [sar1, product, kol] : made) {
        const auto [from, to] = bySar1.equal_range(sar1);
        for (auto it = from; it != to; ++it)
            if (it->second->ZaIzdelie == product)
                it->second->KolIzdelie = kol;
    }
    std::map<std::tuple<std::string, std::string, std::string>, ProductShare> sums;
    // Issues of 4 and 6 in two documents that made 2 and 3 of the same product give Kol 10 and
    // KolIzdelie 5.
    for (const auto& [key, issue] : issues) {
        auto& s = sums[{issue.Zveno, issue.Polufab, issue.ZaIzdelie}];
        s.Zveno = issue.Zveno;
        s.Polufab = issue.Polufab;
        s.ZaIzdelie = issue.ZaIzdelie;
        s.Kol += issue.Kol;
        s.KolIzdelie += issue.KolIzdelie;
    }
    std::vector<ProductShare> out;
    for (auto& [key, s] : sums)
        out.push_back(std::move(s));
    return out;
}

void Distribute(std::vector<ProductShare>& shares, const std::map<Key, double>& residuals,
                int decimals) {
    for (const auto& [key, stojn] : residuals) {
        // The positions in shares run parallel to the quantities in kols, so that each amount
        // finds its way back to its share.
        std::vector<std::size_t> rows;
        std::vector<double> kols;
        for (std::size_t i = 0; i < shares.size(); ++i)
            if (shares[i].Zveno == key.first && shares[i].Polufab == key.second) {
                rows.push_back(i);
                kols.push_back(shares[i].Kol);
            }
        // The residual is rounded before it is split, so the parts are shares of an amount that
        // can be posted. 10.00 over quantities 1 and 3 gives 2.50 and 7.50.
        const auto amounts = SpreadByBases(RoundHalfAway(stojn, decimals), kols, decimals);
        for (std::size_t k = 0; k < rows.size(); ++k)
            shares[rows[k]].RazprStoin += amounts[k];
    }
    // Without a made quantity the cost per unit stays 0: the product keeps its part in work in
    // progress and nothing goes on to finished goods. The quotient is left unrounded until
    // WriteRows.
    for (auto& s : shares)
        if (s.KolIzdelie != 0)
            s.ZaEdinica = s.RazprStoin / s.KolIzdelie;
}

void CarryOver(data::Database& d, std::vector<ProductShare>& shares, const std::string& wip,
               const std::string& finished, const std::string& sales, int year, int month) {
    auto received = d.Prepare("SELECT KorAn1, KorAn2, SUM(KolDt), An1 FROM DbSysA.S_MST_A WHERE"
                              " Smetka = ?1 AND KorSm = ?2 AND Godina = ?3 AND Mesec = ?4 AND"
                              " KolDt <> 0 GROUP BY KorAn1, KorAn2, An1");
    received.Bind({finished, wip, year, month});
    while (received.Step())
        for (auto& s : shares)
            if (s.Zveno == received.ColumnText(0) && s.ZaIzdelie == received.ColumnText(1)) {
                // With 10 made, 8 received and a unit cost of 0.50, 8 units carry 4.00 to finished
                // goods; the cap keeps the amount passed on within the product's share when more
                // was received than made.
                s.Kol303 = std::min(s.KolIzdelie, received.ColumnDouble(2));
                s.Stoin303 = s.ZaEdinica * s.Kol303;
                s.Sklad303 = received.ColumnText(3);
            }
    // Must follow the loop over receipts, because Kol303 limits what is sold. LIKE is needed as
    // the sales account is a mask, which may take in several accounts.
    auto sold = d.Prepare("SELECT Smetka, KorAn1, KorAn2, SUM(KolDt) FROM DbSysA.S_MST_A WHERE"
                          " Smetka LIKE ?1 AND KorSm = ?2 AND Godina = ?3 AND Mesec = ?4 AND"
                          " KolDt <> 0 GROUP BY Smetka, KorAn1, KorAn2");
    sold.Bind({sales, finished, year, month});
    while (sold.Step())
        for (auto& s : shares)
            if (s.ZaIzdelie == sold.ColumnText(2)) {
                // If 9 were sold but Kol303 is 8, the cost of 8 goes on; with nothing received it
                // is 0.
                s.Kol70 = std::min(s.Kol303, sold.ColumnDouble(3));
                s.Stoin70 = s.ZaEdinica * s.Kol70;
                s.Sklad70 = sold.ColumnText(1);
                s.Smetka70 = sold.ColumnText(0);
            }
}

void WriteRows(data::Database& d, const std::vector<ProductShare>& shares, const std::string& wip,
               const std::string& finished, int year, int month, int decimals) {
    // ?9 stands for both SumDt and SumKt, so the two sides of a row are equal. The quantities are
    // written as 0: the correction moves value only.
    auto ins = d.Prepare(
        "INSERT INTO DBSys.MesO (Godina, Mesec, NInf, GroupInf, NStat, TextInf, TextGroup,"
        " StopOp, SmDt, DtAn1, DtAn2, DtAn3, DtAn4, DtAn5, KolDt, SumDt, SmKt, KtAn1, KtAn2,"
        " KtAn3, KtAn4, KtAn5, KolKt, SumKt) VALUES (?1, ?2, ?3, ?4, ?5, '', '', '', ?6, ?7, ?8,"
        " '0', '0', '0', 0, ?9, ?10, ?11, ?12, '0', '0', '0', 0, ?9)");
    // Counts only the rows written, across all three groups, so NStat runs from 0 without gaps.
    int nstat = 0;
    const auto row = [&](const char* group, const std::string& dt, const std::string& dtAn1,
                         const std::string& dtAn2, const std::string& kt, const std::string& ktAn1,
                         const std::string& ktAn2, double amount) {
        // Tested by absolute value, so negative corrections are written too.
        if (std::fabs(amount) < kAmountTolerance)
            return;
        ins.Reset();
        ins.Bind({year, month, kSemiProductInf, group, nstat++, dt, dtAn1, dtAn2,
                  RoundHalfAway(amount, decimals), kt, ktAn1, ktAn2});
        ins.Run();
    };
    for (const auto& s : shares) {
        // Each row credits where the value was and debits where it goes: from semi-product to
        // product within work in progress, then to finished goods, then to the sales account.
        row("1", wip, s.Zveno, s.ZaIzdelie, wip, s.Zveno, s.Polufab, s.RazprStoin);
        row("2", finished, s.Sklad303, s.ZaIzdelie, wip, s.Zveno, s.ZaIzdelie, s.Stoin303);
        row("3", s.Smetka70, s.Sklad70, s.ZaIzdelie, finished, s.Sklad70, s.ZaIzdelie, s.Stoin70);
    }
}

} // namespace

int StoredDayState(data::Session& db) {
    const data::Value v = db.Db().QueryValue("SELECT State FROM DBSys.DayState LIMIT 1");
    // A missing state counts as 0, which CheckSemiProductCorrection refuses as not processed.
    if (v.IsNull())
        return 0;
    return core::TryStrToInt(core::Trim(v.AsString())).value_or(0);
}

void CheckSemiProductCorrection(data::Session& db) {
    // 808 itself is refused; 809 is the first state that passes.
    if (StoredDayState(db) <= kProcessedDayState)
        throw core::Error(kDailyProcessingFirst);
    data::Database& d = db.Db();
    if (FirmSetting(db, 6, 30, 311, 611).empty() ||
        FirstAccount(FirmSetting(db, 6, 30, 311, 15)).empty())
        throw core::Error(kNoProductionSetting);
    if (ProductionAccounts(d).empty())
        throw core::Error(kNoCostAccounts);
}

void BuildSemiProductCostCorrection(data::Session& db, int year, int month) {
    CheckRunMonth(year, month);
    CheckSemiProductCorrection(db);
    data::Database& d = db.Db();
    // This setting is used whole as one account, while the finished-goods setting may be a list of
    // which the first account is taken.
    const std::string wip = FirmSetting(db, 6, 30, 311, 611);
    const std::string finished = FirstAccount(FirmSetting(db, 6, 30, 311, 15));
    const std::string sales = SalesAccountMask(db);
    const int decimals = ledger::ReadDecimals(db).Amount;
    // Immediate takes the write lock at once, so no other writer can post the set between the
    // check below and the commit.
    data::Transaction tx(d, data::Transaction::Mode::Immediate);
    RefusePostedSet(db, year, month, kSemiProductInf);
    // Comes after the refusal, so a posted set keeps its rows, and before the insert, so a
    // repeated run replaces its rows and does not double them.
    d.Execute("DELETE FROM DBSys.MesO WHERE Godina = ?1 AND Mesec = ?2 AND NInf = ?3",
              {year, month, kSemiProductInf});
    // With no residuals no issue is kept and no row is written, yet the month's earlier rows are
    // still removed.
    const auto residuals = Residuals(d, wip, year, month);
    auto shares = IssuedShares(d, wip, ProductionAccounts(d), residuals, year, month);
    Distribute(shares, residuals, decimals);
    CarryOver(d, shares, wip, finished, sales, year, month);
    WriteRows(d, shares, wip, finished, year, month, decimals);
    tx.Commit();
}

} // namespace production
