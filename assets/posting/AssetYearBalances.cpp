// The year's balances of the fixed-asset accounts in one grouped read of both posting arrays.
#include "assets/posting/AssetYearBalances.h"

#include <algorithm>

#include "assets/posting/DepreciationEngine.h"
#include "ledger/posting/ArrayTables.h"
#include "platform/core/Text.h"
#include "platform/data/Database.h"
#include "platform/data/Session.h"

namespace assets {

namespace {

// Loads one year of turnovers into an ordered map in the constructor and answers the balance
// queries from memory afterwards. The constructor builds a single statement, binds its values in
// the order of the text and adds the result rows to rows_. The queries walk rows_ through Each and
// differ in what they gather: a flag, a balance, a turnover or a location. This helper makes null
// and blank key levels the same empty string, so they can be asked for with an empty level.
// AssetReportSetting stands apart and reads the database on each call.
std::string BalanceText(data::Statement& st, int c) {
    return st.ColumnIsNull(c) ? std::string() : core::Trim(st.ColumnText(c));
}

} // namespace

AssetYearBalances::AssetYearBalances(data::Session& db, int year, Turnover kind,
                                     const std::vector<std::string>& accounts) {
    const bool credit = kind == Turnover::Credit;
    // The read loop relies on this column order: the opening is column 4 and months 1 to 12 are
    // columns 5 to 16.
    std::string cols = credit ? "SUM(KtNach)" : "SUM(DtNach - KtNach)";
    std::string inner = "Smetka, An1, An2, An3, DtNach, KtNach";
    for (int m = 1; m <= 12; ++m) {
        const std::string n = std::to_string(m);
        cols += credit ? ", SUM(KtM" + n + ")" : ", SUM(DtM" + n + " - KtM" + n + ")";
        inner += ", DtM" + n + ", KtM" + n;
    }
    std::string which = " AND Smetka LIKE '2%'";
    if (!accounts.empty()) {
        which = " AND Smetka IN (";
        for (std::size_t i = 0; i < accounts.size(); ++i)
            which += i == 0 ? "?" : ", ?";
        which += ")";
    }
    std::string lines;
    std::vector<data::Value> values;
    for (const auto array : {ledger::DocumentArray::Archive, ledger::DocumentArray::Daily}) {
        if (!lines.empty())
            lines += " UNION ALL ";
        lines += "SELECT " + inner + " FROM " + ledger::ArrayTable(array, "S_AMS") +
                 " WHERE Godina = ? AND BelS = 0" + which;
        // Each half of the union has its own placeholders, so the year and the accounts are bound
        // once per array: for two accounts the values are year, a, b, year, a, b.
        values.emplace_back(year);
        for (const std::string& a : accounts)
            values.emplace_back(a);
    }
    auto st = db.Db().Prepare("SELECT Smetka, An1, An2, An3, " + cols + " FROM (" + lines +
                              ") L GROUP BY Smetka, An1, An2, An3");
    st.Bind(values);
    while (st.Step()) {
        // A new entry starts with thirteen zeros. The amounts are added, not assigned, because
        // trimming can bring two database groups, such as a null and a blank level, to one key.
        Months& m =
            rows_[{BalanceText(st, 0), BalanceText(st, 1), BalanceText(st, 2), BalanceText(st, 3)}];
        for (int k = 0; k <= 12; ++k)
            m[static_cast<std::size_t>(k)] += st.ColumnIsNull(4 + k) ? 0 : st.ColumnDouble(4 + k);
    }
}

double AssetYearBalances::Sum(const Months& v, int m) {
    double s = 0;
    // A month above 12 counts as 12, and a negative one gives 0 without the opening.
    for (int k = 0; k <= std::min(m, 12); ++k)
        s += v[static_cast<std::size_t>(k)];
    return s;
}

bool AssetYearBalances::Has(int depth, const std::string& s, const std::string& a1,
                            const std::string& a2, const std::string& a3) const {
    bool found = false;
    Each(depth, s, a1, a2, a3, [&](const Path&, const Months&) { found = true; });
    return found;
}

double AssetYearBalances::Through(int m, int depth, const std::string& s, const std::string& a1,
                                  const std::string& a2, const std::string& a3) const {
    double total = 0;
    Each(depth, s, a1, a2, a3, [&](const Path&, const Months& v) { total += Sum(v, m); });
    return total;
}

double AssetYearBalances::YearTurnover(int depth, const std::string& s, const std::string& a1,
                                       const std::string& a2) const {
    double total = 0;
    Each(depth, s, a1, a2, {}, [&](const Path&, const Months& v) {
        for (std::size_t k = 1; k <= 12; ++k)
            total += v[k];
    });
    return total;
}

// Each match overwrites the one before, so the highest key stays; without a match unit and person
// keep the caller's values.
bool AssetYearBalances::Location(int m, const std::string& s, const std::string& a1,
                                 std::string& unit, std::string& person) const {
    bool found = false;
    Each(2, s, a1, {}, {}, [&](const Path& p, const Months& v) {
        if (!IsZero(Sum(v, m))) {
            unit = std::get<2>(p);
            person = std::get<3>(p);
            found = true;
        }
    });
    return found;
}

bool AssetReportSetting(data::Session& db, int vid, int sub, int nomer, int kind,
                        std::string* text) {
    const data::Value v = db.Db().QueryValue("SELECT Nastr FROM DBSys.ASYS WHERE VidRab = ? AND "
                                             "SubRab = ? AND Nomer = ? AND VidNastr = ?",
                                             {vid, sub, nomer, kind});
    // A null setting reads as empty text and so gives false; the test below ignores case.
    const std::string s = v.IsNull() ? std::string() : core::Trim(v.AsString());
    if (text)
        *text = s;
    return core::UpperCase(s) == "TRUE" || s == "1";
}

} // namespace assets
