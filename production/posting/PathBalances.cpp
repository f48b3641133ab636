// Path balances summed over the turnover tables of the archive and the daily array.
#include "production/posting/PathBalances.h"

#include <map>

#include "ledger/posting/ArchiveNumbers.h"
#include "ledger/posting/ArrayTables.h"
#include "platform/core/Error.h"
#include "platform/core/Text.h"
#include "platform/data/Database.h"
#include "platform/data/Session.h"
#include "production/posting/AmountRounding.h"

namespace production {

namespace {

constexpr std::size_t kMaxBalancePaths = 100000;

} // namespace

std::vector<PathBalance> PathBalances(data::Session& db, const PathBalanceQuery& q) {
    if (q.Year < 1900 || q.Year > 9999 || q.FromMonth < 1 || q.ToMonth > 12 ||
        q.FromMonth > q.ToMonth || q.GroupLevels < 1 || q.GroupLevels > 5)
        throw core::Error("Невалиден период " + std::to_string(q.ToMonth) + "." +
                          std::to_string(q.Year));
    // Column names come from the checked months only.
    std::string sum = q.WithOpening ? "DtNach - KtNach" : "0";
    for (int m = q.FromMonth; m <= q.ToMonth; ++m)
        sum += " + DtM" + std::to_string(m) + " - KtM" + std::to_string(m);
    std::string levels;
    for (int i = 1; i <= q.GroupLevels; ++i)
        levels += (i > 1 ? ", An" : "An") + std::to_string(i);
    std::string where = "Godina = ? AND Smetka = ? AND BelS = 0";
    std::vector<data::Value> params = {q.Year, q.Account};
    for (std::size_t i = 0; i < q.Levels.size(); ++i) {
        const std::string v = core::Trim(q.Levels[i]);
        if (v.empty() || v == "*")
            continue;
        where += " AND An" + std::to_string(i + 1) + " = ?";
        params.emplace_back(v);
    }
    std::map<std::array<std::string, 5>, double> sums;
    for (const auto array : {ledger::DocumentArray::Archive, ledger::DocumentArray::Daily}) {
        auto st = db.Db().Prepare("SELECT " + levels + ", SUM(" + sum + ") FROM " +
                                  ledger::ArrayTable(array, "S_AMS") + " WHERE " + where +
                                  " GROUP BY " + levels);
        st.Bind(params);
        while (st.Step()) {
            std::array<std::string, 5> an;
            for (int i = 0; i < q.GroupLevels; ++i)
                an[static_cast<std::size_t>(i)] = core::Trim(st.ColumnText(i));
            sums[an] += st.ColumnDouble(q.GroupLevels);
            if (sums.size() > kMaxBalancePaths)
                throw core::Error("Твърде много аналитични сметки");
        }
    }
    std::vector<PathBalance> out;
    for (const auto& [an, balance] : sums)
        if (const double b = RoundHalfAway(balance, 4); b != 0)
            out.push_back({an, b});
    return out;
}

} // namespace production
