// The revaluation's rows from the register and the year's balances.
#include "assets/posting/AssetRevaluation.h"

#include <cmath>
#include <map>
#include <tuple>

#include "assets/posting/DepreciationRun.h"
#include "platform/core/Error.h"
#include "platform/core/Text.h"
#include "platform/data/Database.h"
#include "platform/data/Session.h"

namespace assets {

namespace {

constexpr int kMaxRevaluationRows = 200000;

std::string RevaluationText(data::Statement& st, int c) {
    return st.ColumnIsNull(c) ? std::string() : core::Trim(st.ColumnText(c));
}

} // namespace

std::vector<RevaluationRow> CollectRevaluationRows(data::Session& db, int year) {
    std::map<std::tuple<std::string, std::string, std::string, std::string>, double> balances;
    for (const AssetBalance& b : AssetAccountBalances(db, year, 12))
        balances[{core::Trim(b.Smetka), core::Trim(b.An1), core::Trim(b.An2), core::Trim(b.An3)}] +=
            b.Saldo;
    auto st = db.Db().Prepare(
        "SELECT INV_N, Ime, Bal_smetka, BalSmVar, RezSmetka, RezVari, AmSmetka, Amvari, "
        "Zveno_ID, Mol_ID FROM DBKart.DA_Main WHERE Godina_PV IS NOT NULL ORDER BY INV_N");
    std::vector<RevaluationRow> rows;
    while (st.Step()) {
        if (static_cast<int>(rows.size()) >= kMaxRevaluationRows)
            throw core::Error("Твърде много активи: повече от " +
                              std::to_string(kMaxRevaluationRows));
        RevaluationRow r;
        r.Inv_N = RevaluationText(st, 0);
        r.Ime = core::Copy(RevaluationText(st, 1), 1, 30);
        r.BalSm = RevaluationText(st, 2);
        r.BalSmVar = RevaluationText(st, 3);
        r.PreSm = RevaluationText(st, 4);
        r.PreSmVar = RevaluationText(st, 5);
        r.AmSmetka = RevaluationText(st, 6);
        r.AmSmetkaVar = RevaluationText(st, 7);
        r.Zveno = RevaluationText(st, 8);
        r.MOL = RevaluationText(st, 9);
        const auto saldo = balances.find({r.BalSm, r.Inv_N, r.Zveno, r.MOL});
        r.Saldo = saldo == balances.end() ? 0 : saldo->second;
        // The depreciation path has the unit on its third level; the fourth is not read.
        double am = 0;
        for (auto it = balances.lower_bound({r.AmSmetka, r.BalSm, r.Inv_N, r.Zveno});
             it != balances.end() && std::get<0>(it->first) == r.AmSmetka &&
             std::get<1>(it->first) == r.BalSm && std::get<2>(it->first) == r.Inv_N &&
             std::get<3>(it->first) == r.Zveno;
             ++it)
            am += it->second;
        r.Amortiz = std::fabs(am);
        rows.push_back(std::move(r));
    }
    return rows;
}

} // namespace assets
