// The balances of an account's paths as the monthly posting records of the group transfer.
#include "production/posting/GroupBalanceTransfer.h"

#include <cmath>
#include <vector>

#include "ledger/posting/MonthPostingRecords.h"
#include "platform/core/Error.h"
#include "platform/core/Text.h"
#include "platform/data/Database.h"
#include "platform/data/Session.h"
#include "production/posting/AmountRounding.h"
#include "production/posting/MonthlyPostingDocument.h"
#include "production/posting/PathBalances.h"

namespace production {

namespace {

constexpr int kTransferAccountChars = 20;
constexpr int kTransferCodeChars = 20;
constexpr const char* kTransferTextInf = "Групово прехвърляне на данни";

const char* TransferKindText(int kind) {
    switch (kind) {
    case 1:
        return "-Дт/Дт";
    case 2:
        return "-Kт/Kт";
    default:
        return "Дт/Kт";
    }
}

} // namespace

int TransferGroupBalances(data::Session& db, const GroupTransferRequest& r) {
    const std::string account = core::Trim(r.Account);
    const std::string korSm = core::Trim(r.KorSm);
    if (r.Month < 1 || r.Month > 12)
        throw core::Error("Невалиден месец " + std::to_string(r.Month));
    if (r.Kind < 1 || r.Kind > 3)
        throw core::Error("Невалиден вид на корекцията " + std::to_string(r.Kind));
    if (!std::isfinite(r.Limit) || r.Limit < 0)
        throw core::Error("Невалиден филтър за сума");
    if (account.empty() || korSm.empty() || core::Length(account) > kTransferAccountChars ||
        core::Length(korSm) > kTransferAccountChars)
        throw core::Error("Невалидна сметка");
    for (const auto& a : r.An)
        if (core::Length(a) > kTransferCodeChars)
            throw core::Error("Невалидно аналитично ниво");
    data::Database& d = db.Db();
    data::Transaction tx(d, data::Transaction::Mode::Immediate);
    RefusePostedSet(db, r.Year, r.Month, kGroupTransferInf);
    PathBalanceQuery q;
    q.Year = r.Year;
    q.FromMonth = 1;
    q.ToMonth = r.Month;
    q.WithOpening = true;
    q.Account = account;
    q.Levels = r.An;
    std::vector<ledger::MonthPostingRecord> records;
    for (const auto& p : PathBalances(db, q)) {
        const double b = RoundHalfAway(p.Balance, 2);
        if (b == 0 || (r.Kind == 1 && b < 0) || (r.Kind == 2 && b > 0))
            continue;
        if (r.Kind == 3 && r.Limit > 0 && std::fabs(b) > r.Limit)
            continue;
        ledger::MonthPostingRecord m;
        m.GroupInf = std::to_string(r.Kind);
        m.NStat = static_cast<int>(records.size()) + 1;
        m.TextInf = kTransferTextInf;
        m.TextGroup = TransferKindText(r.Kind);
        std::array<std::string, 5> path = p.An;
        for (auto& a : path)
            if (a.empty())
                a = "0";
        const std::array<std::string, 5> none = {"0", "0", "0", "0", "0"};
        // The path's side and the correspondent's: a storno keeps the path on its own side with
        // the negated balance; a closing puts the balance on the opposite side.
        const bool pathOnDebit = r.Kind == 1 || (r.Kind == 3 && b < 0);
        const double amount = r.Kind == 1 ? -b : r.Kind == 2 ? b : std::fabs(b);
        m.SmDt = pathOnDebit ? account : korSm;
        m.SmKt = pathOnDebit ? korSm : account;
        const auto& dt = pathOnDebit ? path : none;
        const auto& kt = pathOnDebit ? none : path;
        for (std::size_t i = 0; i < 5; ++i) {
            m.DtAn[i] = dt[i];
            m.KtAn[i] = kt[i];
        }
        m.SumDt = m.SumKt = amount;
        records.push_back(std::move(m));
    }
    ledger::ReplaceMonthPostingSet(db, r.Year, r.Month, kGroupTransferInf, records);
    tx.Commit();
    return static_cast<int>(records.size());
}

} // namespace production
