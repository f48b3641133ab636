// The revaluation's posting records.
#include "assets/AssetRevaluationRecords.h"

#include <cmath>

#include "common/NumberHelpers.h"
#include "platform/core/Error.h"

namespace assets {

namespace {

ledger::MonthPostingRecord RevaluationRecord(int nStat, bool first) {
    ledger::MonthPostingRecord r;
    r.GroupInf = first ? "1" : "2";
    r.NStat = nStat;
    r.TextInf = "Преоценка по чл.33 от ЗС";
    r.TextGroup = first ? "Първа статия" : "Втора статия";
    r.StopOp = "Преоценка";
    return r;
}

void SetRevaluationDebit(ledger::MonthPostingRecord& r, const std::string& account,
                         const std::array<std::string, 5>& levels, double amount) {
    r.SmDt = account;
    for (int i = 0; i < 5; ++i)
        r.DtAn[i] = levels[i];
    r.SumDt = amount;
}

void SetRevaluationCredit(ledger::MonthPostingRecord& r, const std::string& account,
                          const std::array<std::string, 5>& levels, double amount) {
    r.SmKt = account;
    for (int i = 0; i < 5; ++i)
        r.KtAn[i] = levels[i];
    r.SumKt = amount;
}

} // namespace

RevaluationLevels UnresolvedRevaluationLevels(const RevaluationRow& row) {
    RevaluationLevels l;
    l.Balance = {row.Inv_N, row.Zveno, row.MOL, "0", "0"};
    l.Depreciation = {row.BalSm, row.Inv_N, row.Zveno, "0", "0"};
    l.Reserve = l.Depreciation;
    return l;
}

std::vector<ledger::MonthPostingRecord>
RevaluationRecords(const std::vector<RevaluationRow>& rows,
                   const std::vector<RevaluationLevels>& levels, std::string_view amountMask) {
    if (levels.size() != rows.size())
        throw core::Error("Липсват аналитичностите на преоценката!");
    std::vector<ledger::MonthPostingRecord> out;
    int n = 1;
    const auto up = [&](double x) { return common::RoundUpByMask(amountMask, x); };
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const RevaluationRow& r = rows[i];
        const RevaluationLevels& l = levels[i];
        if (r.K < 0 || r.Suma < 0 || !std::isfinite(r.K) || !std::isfinite(r.Suma))
            throw core::Error("Невалиден коефициент! (инв.№ " + r.Inv_N + ")");
        if (common::IsNonZeroFloat(r.Suma)) {
            bool first = true;
            const double am = up(r.Amortiz);
            if (common::IsNonZeroFloat(am)) {
                auto rec = RevaluationRecord(n++, first);
                SetRevaluationDebit(rec, r.AmSmetka, l.Depreciation, am);
                SetRevaluationCredit(rec, r.BalSm, l.Balance, am);
                out.push_back(std::move(rec));
                first = false;
            }
            const double diff = r.Suma - (r.Saldo - r.Amortiz);
            const double amount = up(std::fabs(diff));
            if (common::IsNonZeroFloat(amount)) {
                auto rec = RevaluationRecord(n++, first);
                if (diff > 0) {
                    SetRevaluationDebit(rec, r.BalSm, l.Balance, amount);
                    SetRevaluationCredit(rec, r.PreSm, l.Reserve, amount);
                } else {
                    SetRevaluationDebit(rec, r.PreSm, l.Reserve, amount);
                    SetRevaluationCredit(rec, r.BalSm, l.Balance, amount);
                }
                out.push_back(std::move(rec));
            }
            continue;
        }
        if (common::IsZeroFloat(r.K))
            continue;
        const bool rise = r.K > 1;
        const double value = up(std::fabs(r.Saldo * r.K - r.Saldo));
        if (common::IsZeroFloat(value))
            continue;
        const double dep = up(std::fabs(r.Amortiz * r.K - r.Amortiz));
        auto first = RevaluationRecord(n++, true);
        auto second = RevaluationRecord(n++, false);
        if (rise) {
            SetRevaluationDebit(first, r.BalSm, l.Balance, value);
            SetRevaluationCredit(first, r.PreSm, l.Reserve, value);
            SetRevaluationDebit(second, r.PreSm, l.Reserve, dep);
            SetRevaluationCredit(second, r.AmSmetka, l.Depreciation, dep);
        } else {
            SetRevaluationDebit(first, r.PreSm, l.Reserve, value);
            SetRevaluationCredit(first, r.BalSm, l.Balance, value);
            SetRevaluationDebit(second, r.AmSmetka, l.Depreciation, dep);
            SetRevaluationCredit(second, r.PreSm, l.Reserve, dep);
        }
        out.push_back(std::move(first));
        out.push_back(std::move(second));
    }
    return out;
}

} // namespace assets
