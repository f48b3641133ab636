// The lines of the year up to the period's end, split at its first day by one statement.
#include "analysis/accounts/posting/PeriodLines.h"

#include <cmath>

#include "ledger/posting/PostingWriter.h"
#include "platform/data/Database.h"
#include "platform/data/Session.h"

namespace analysis {

WholeUnits AmountUnits(data::Session& db) {
    return WholeUnits{std::pow(10.0, ledger::ReadDecimals(db).Amount)};
}

WholeUnits QuantityUnits(data::Session& db) {
    return WholeUnits{std::pow(10.0, ledger::ReadDecimals(db).Quantity)};
}

void SumPeriodLines(data::Session& db, const PeriodLines& r, const PeriodLinesSink& add) {
    const WholeUnits money = AmountUnits(db), qty = QuantityUnits(db);
    const int y1 = core::DecodeDate(r.From).year, y2 = core::DecodeDate(r.To).year;
    const data::Value from(core::ToIsoDate(r.From));
    TurnoverLevelQuery q = r.Lines;
    if (y1 < y2)
        q.Where("Godina BETWEEN ? AND ?", {data::Value(y1), data::Value(y2)});
    q.Where("DataSch BETWEEN ? AND ?", {data::Value(core::ToIsoDate(core::EncodeDate(y1, 1, 1))),
                                        data::Value(core::ToIsoDate(r.To))});
    if (!r.PeriodOnly.Conditions().empty()) {
        std::vector<data::Value> values{from};
        values.insert(values.end(), r.PeriodOnly.Values().begin(), r.PeriodOnly.Values().end());
        q.Where("(DataSch < ? OR (1 = 1" + r.PeriodOnly.Conditions() + "))", values);
    }
    const std::string key = r.Key.empty() ? "" : r.Key + ", ";
    q.Columns = "MIN(Smetka), " + key +
                "CASE WHEN DataSch < ? THEN 1 ELSE 0 END AS BeforePeriod, SUM(SumDt), SUM(SumKt), "
                "SUM(KolDt), SUM(KolKt)";
    q.ColumnValues = {from};
    q.Group = key + "BeforePeriod";
    auto st = db.Db().Prepare(q.Sql());
    st.Bind(q.Params());
    std::vector<std::string> values(static_cast<std::size_t>(r.KeySize));
    const int first = r.KeySize + 2;
    while (st.Step()) {
        if (st.ColumnValue(0).IsNull())
            continue;
        for (int i = 0; i < r.KeySize; ++i)
            values[static_cast<std::size_t>(i)] =
                st.ColumnValue(i + 1).IsNull() ? std::string() : st.ColumnText(i + 1);
        const LineSums sums{money.Of(st.ColumnValue(first).AsFloat()),
                            money.Of(st.ColumnValue(first + 1).AsFloat()),
                            qty.Of(st.ColumnValue(first + 2).AsFloat()),
                            qty.Of(st.ColumnValue(first + 3).AsFloat())};
        add(st.ColumnText(0), values, st.ColumnValue(r.KeySize + 1).AsInteger() == 1, sums);
    }
}

} // namespace analysis
