// Sums over the turnover rows and journal lines of an account path.
#include "ledger/posting/AccountBalances.h"

#include <string>

#include "ledger/posting/ArrayTables.h"
#include "platform/core/Text.h"
#include "platform/data/Database.h"
#include "platform/data/Session.h"

namespace ledger {

namespace {

// " AND Smetka = ? AND An1 = ? ..." for the levels given, their values appended to params.
std::string PathCondition(const AccountLevels& path, std::vector<data::Value>& params) {
    // Position in the path selects the column, so skipped levels do not shift later ones: 411, 1,
    // *, 3 gives conditions on Smetka, An1 and An3 with the values 411, 1 and 3. A path shorter
    // than six leaves its remaining levels open, and an empty path adds no condition.
    static const char* kLevels[] = {"Smetka", "An1", "An2", "An3", "An4", "An5"};
    std::string where;
    for (std::size_t i = 0; i < 6 && i < path.size(); ++i) {
        const std::string v = core::Trim(path[i]);
        if (v.empty() || v == "*")
            continue;
        where += std::string(" AND ") + kLevels[i] + " = ?";
        params.emplace_back(v);
    }
    return where;
}

} // namespace

AccountLevels SplitPath(const std::string& path) {
    AccountLevels out;
    for (const auto& part : core::Split(path, '/'))
        out.push_back(core::Trim(part));
    // Parts after the fifth analytic level are dropped without an error.
    if (out.size() > 6)
        out.resize(6);
    return out;
}

Turnovers MonthTurnover(data::Session& db, const AccountLevels& path, core::DateTime date,
                        bool inclusive) {
    const auto p = core::DecodeDate(date);
    Turnovers t;
    for (const auto array : {DocumentArray::Archive, DocumentArray::Daily}) {
        // The binding order has to match the SQL text: year, month, the path's values, then the
        // date after them.
        std::vector<data::Value> params = {p.year, p.month};
        const std::string where = PathCondition(path, params);
        params.emplace_back(core::ToIsoDate(date));
        // COALESCE turns the sum over no lines into 0, so an array without matches adds nothing.
        // The date is compared as ISO text, whose alphabetical order is also the order in time.
        auto st = db.Db().Prepare(
            "SELECT COALESCE(SUM(SumDt), 0), COALESCE(SUM(SumKt), 0), COALESCE(SUM(KolDt), 0), "
            "COALESCE(SUM(KolKt), 0) FROM " +
            ArrayTable(array, "S_MST") + " WHERE Godina = ? AND Mesec = ?" + where +
            " AND DataSch " + (inclusive ? "<=" : "<") + " ? AND BelK = 0");
        st.Bind(params);
        if (st.Step()) {
            t.DebitSum += st.ColumnValue(0).AsFloat();
            t.CreditSum += st.ColumnValue(1).AsFloat();
            t.DebitQty += st.ColumnValue(2).AsFloat();
            t.CreditQty += st.ColumnValue(3).AsFloat();
        }
    }
    return t;
}

double BalanceToMonth(data::Session& db, const AccountLevels& path, int year, int month, bool qty) {
    // For month 2 the expression is DtNach - KtNach + DtM1 - KtM1 + DtM2 - KtM2. Month 0 leaves
    // the opening alone, and a month above 12 stops at 12.
    std::string sum = "DtNach - KtNach";
    for (int m = 1; m <= month && m <= 12; ++m)
        sum += " + DtM" + std::to_string(m) + " - KtM" + std::to_string(m);
    double total = 0;
    for (const auto array : {DocumentArray::Archive, DocumentArray::Daily}) {
        // The year is bound first because the path's conditions come last in the WHERE.
        std::vector<data::Value> params = {year};
        const std::string where = PathCondition(path, params);
        // The flag qty switches the table and its unit column together, S_AMK with BelK or S_AMS
        // with BelS, so both choices have to change as a pair. The results of the two arrays are
        // added up.
        total +=
            db.Db()
                .QueryValue("SELECT COALESCE(SUM(" + sum + "), 0) FROM " +
                                ArrayTable(array, qty ? "S_AMK" : "S_AMS") +
                                " WHERE Godina = ? AND " + (qty ? "BelK" : "BelS") + " = 0" + where,
                            params)
                .AsFloat();
    }
    return total;
}

} // namespace ledger
