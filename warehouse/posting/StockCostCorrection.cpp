// The server's correction of the cost of a month's stock issues at the weighted average cost:
// the stock paths of the warehouse, their opening and debit turnovers, the issues revalued, and
// the month's records of kind 147 replaced in one transaction.
#include "warehouse/posting/StockCostCorrection.h"

#include <algorithm>
#include <array>
#include <map>
#include <tuple>

#include "ledger/posting/ArrayTables.h"
#include "ledger/posting/PostingWriter.h"
#include "platform/core/Currency.h"
#include "platform/core/Error.h"
#include "platform/core/Text.h"
#include "platform/data/Database.h"
#include "platform/data/Session.h"
#include "server/api/CallContext.h"
#include "server/api/FirmSession.h"
#include "server/api/TServerMethods1Ops.h"

namespace warehouse {

namespace {

constexpr int kMaxCodeLength = 30;
// The path limit applies to each account separately, because the map of paths is made anew for
// each one. The record limit applies to the whole call.
constexpr std::size_t kMaxPaths = 200000;
constexpr std::size_t kMaxRecords = 100000;
// The features that start the correction (NoSmFilt 0, 1, 2).
constexpr int kCorrectionRights[][3] = {{2, 810, 606}, {2, 810, 607}, {2, 810, 609}};

using Levels = std::array<std::string, 5>;

// WarehouseLevel tells which of the five analytic levels, An1 to An5, holds the warehouse code for
// this account.
struct StockAccount {
    std::string Account;
    int WarehouseLevel = 1;
};

// The result becomes part of a column name, so it has to stay within 1 to 5. Null, 0 or 7 all give
// level 1.
int Level(const data::Value& v) {
    if (v.IsNull())
        return 1;
    const auto n = v.AsLargeInt();
    return n >= 1 && n <= 5 ? static_cast<int>(n) : 1;
}

// Mode 0 yields the requested account alone, at level 1 if the table does not list it. The other
// modes take all the listed accounts and ignore the requested one.
std::vector<StockAccount> StockAccounts(data::Database& d, const StockCostCorrectionRequest& r) {
    std::vector<StockAccount> out;
    if (r.NoSmFilt == 0) {
        StockAccount one{core::Trim(r.Account)};
        auto st = d.Prepare("SELECT Sklad FROM DBKont.ForGroup30 WHERE Smetka = ?");
        st.Bind({data::Value(one.Account)});
        if (st.Step())
            one.WarehouseLevel = Level(st.ColumnValue(0));
        out.push_back(one);
        return out;
    }
    auto st = d.Prepare("SELECT Smetka, Sklad FROM DBKont.ForGroup30 ORDER BY Smetka");
    while (st.Step())
        out.push_back({core::Trim(st.ColumnText(0)), Level(st.ColumnValue(1))});
    return out;
}

// A stock path's month: the opening and debit turnovers, and the issues by corresponding path.
struct PathMonth {
    // The opening covers everything before the corrected month: the year's opening balance and the
    // net movement of the earlier months. The debits are those of the month itself.
    double OpenQty = 0, OpenValue = 0, DebitQty = 0, DebitValue = 0;
    std::map<std::pair<std::string, Levels>, std::pair<double, double>> Issues; // qty, value
};

void CheckRequest(const StockCostCorrectionRequest& r) {
    if (r.Year < 1900 || r.Year > 9999 || r.Month < 1 || r.Month > 12)
        throw core::Error("Невалиден период " + std::to_string(r.Month) + "." +
                          std::to_string(r.Year));
    if (r.NoSmFilt < 0 || r.NoSmFilt > 2)
        throw core::Error("Невалиден вид на обработката");
    const std::string account = core::Trim(r.Account);
    // The account may be empty in modes 1 and 2, where it is not used, but its length is checked
    // in every mode.
    if ((r.NoSmFilt == 0 && account.empty()) || core::Length(account) > 20)
        throw core::Error("Невалидна сметка");
    const std::string warehouse = core::Trim(r.Warehouse);
    if (warehouse.empty() || core::Length(warehouse) > kMaxCodeLength)
        throw core::Error("Невалиден склад");
}

} // namespace

std::vector<ledger::MonthPostingRecord>
StockCostCorrectionRecords(data::Session& db, const StockCostCorrectionRequest& request) {
    CheckRequest(request);
    data::Database& d = db.Db();
    const std::string warehouse = core::Trim(request.Warehouse);
    const int decimals = std::min(ledger::ReadDecimals(db).Amount, 4);
    std::vector<ledger::MonthPostingRecord> out;
    for (const StockAccount& acc : StockAccounts(d, request)) {
        // A column name cannot be bound as a parameter, so it is built into the SQL text; Level
        // keeps it to An1 through An5.
        const std::string wh = "An" + std::to_string(acc.WarehouseLevel);
        std::map<Levels, PathMonth> paths;
        // Finds the path of the current row or starts an empty one. All the queries must therefore
        // select An1 to An5 as their first five columns. The limit stops new paths only; a known
        // one is still found when the map is full.
        const auto path = [&](data::Statement& st) -> PathMonth& {
            Levels key;
            for (int k = 0; k < 5; ++k)
                key[static_cast<std::size_t>(k)] = st.ColumnText(k);
            if (paths.size() >= kMaxPaths && !paths.count(key))
                throw core::Error("Твърде много складови аналитичности по сметка " + acc.Account);
            return paths[key];
        };
        // The year's opening (values and quantities).
        {
            // Quantities and values come from two tables, each half giving zero for the other's
            // figure. Summing the union keeps a path that appears in only one of them, which a
            // plain join would drop.
            auto st = d.Prepare(
                "SELECT An1, An2, An3, An4, An5, SUM(Kol), SUM(Sm) FROM (SELECT An1, An2, An3, "
                "An4, An5, DtNach - KtNach AS Kol, 0 AS Sm FROM " +
                ledger::ArrayTable(ledger::DocumentArray::Archive, "S_AMK") +
                " WHERE Godina = ? AND BelK = 0 AND Smetka = ? AND " + wh +
                " = ? UNION ALL SELECT An1, An2, An3, An4, An5, 0, DtNach - KtNach FROM " +
                ledger::ArrayTable(ledger::DocumentArray::Archive, "S_AMS") +
                " WHERE Godina = ? AND BelS = 0 AND Smetka = ? AND " + wh +
                " = ?) GROUP BY An1, An2, An3, An4, An5");
            st.Bind({request.Year, acc.Account, warehouse, request.Year, acc.Account, warehouse});
            while (st.Step()) {
                PathMonth& p = path(st);
                p.OpenQty += st.ColumnDouble(5);
                p.OpenValue += st.ColumnDouble(6);
            }
        }
        // The journal lines of the year up to the month, in both arrays.
        const auto lines = [&](ledger::DocumentArray array) {
            auto st = d.Prepare("SELECT An1, An2, An3, An4, An5, Mesec, KolDt, SumDt, KolKt, "
                                "SumKt, KorSm, KorAn1, KorAn2, KorAn3, KorAn4, KorAn5 FROM " +
                                ledger::ArrayTable(array, "S_MST") +
                                " WHERE Godina = ? AND Mesec BETWEEN 1 AND ? AND Smetka = ? AND " +
                                wh + " = ?");
            st.Bind({request.Year, request.Month, acc.Account, warehouse});
            while (st.Step()) {
                PathMonth& p = path(st);
                const int month = static_cast<int>(st.ColumnInt(5));
                const double kolDt = st.ColumnDouble(6), sumDt = st.ColumnDouble(7);
                const double kolKt = st.ColumnDouble(8), sumKt = st.ColumnDouble(9);
                // Earlier months are folded into the opening with both debits and credits. In the
                // corrected month the credits are kept apart, because they are what is being
                // revalued.
                if (month < request.Month) {
                    p.OpenQty += kolDt - kolKt;
                    p.OpenValue += sumDt - sumKt;
                    continue;
                }
                // The debit is added before the test on the credit quantity, so a debit with value
                // but no quantity still raises the average.
                p.DebitQty += kolDt;
                p.DebitValue += sumDt;
                // Only issues with a quantity are revalued; a value-only credit stays.
                if (kolKt == 0)
                    continue;
                Levels kor;
                for (int k = 0; k < 5; ++k)
                    kor[static_cast<std::size_t>(k)] = st.ColumnText(11 + k);
                // Lines with the same corresponding account and levels are added together, so they
                // yield at most one correction record between them.
                auto& issue = p.Issues[{st.ColumnText(10), kor}];
                issue.first += kolKt;
                issue.second += sumKt;
            }
        };
        // Both arrays add to the same paths, and both must be read before the loop below: an
        // average taken after the first would miss the debits of the second.
        lines(ledger::DocumentArray::Archive);
        lines(ledger::DocumentArray::Daily);

        for (const auto& [key, p] : paths) {
            const double qty = p.OpenQty + p.DebitQty;
            // A path without issues has nothing to correct. A quantity of zero or less gives no
            // usable average, and zero would also mean a division by zero.
            if (p.Issues.empty() || qty <= 0)
                continue;
            const double average = (p.OpenValue + p.DebitValue) / qty;
            for (const auto& [kor, issue] : p.Issues) {
                // The difference is rounded, not the average, so the unit cost keeps its
                // precision. With 3 units worth 10.00, an issue of all 3 posted at 9.99 gives
                // 0.01; an average first cut to 3.33 would give nothing.
                const double diff = core::Currency::FromDouble(average * issue.first - issue.second)
                                        .Round(decimals)
                                        .ToDouble();
                if (diff == 0)
                    continue;
                if (out.size() >= kMaxRecords)
                    throw core::Error("Твърде много записи: повече от " +
                                      std::to_string(kMaxRecords));
                ledger::MonthPostingRecord r;
                r.GroupInf = "1";
                // Numbering starts at 1 and runs on across accounts, because the output list is
                // shared by the whole call.
                r.NStat = static_cast<int>(out.size()) + 1;
                r.TextInf = "Корекция на разхода за Сметка/Склад";
                r.TextGroup = "Средно претеглена цена";
                r.StopOp = "Корекция на разхода";
                std::string stockAccount = acc.Account, korAccount = kor.first;
                const Levels& stockLevels = key;
                const Levels& korLevels = kor.second;
                // The sign chooses the sides and the amount stays positive. A difference of 10
                // debits the corresponding account and credits the stock; one of -10 debits the
                // stock and credits the corresponding account, also with 10.
                const bool issueSide = diff > 0; // the issue was posted below the average
                r.SmDt = issueSide ? korAccount : stockAccount;
                r.SmKt = issueSide ? stockAccount : korAccount;
                for (std::size_t k = 0; k < 5; ++k) {
                    r.DtAn[k] = issueSide ? korLevels[k] : stockLevels[k];
                    r.KtAn[k] = issueSide ? stockLevels[k] : korLevels[k];
                }
                r.SumDt = r.SumKt = issueSide ? diff : -diff;
                out.push_back(std::move(r));
            }
        }
    }
    return out;
}

namespace {

// An administrator passes at once; for other users any one of the listed rights is enough.
bool MayCorrect(server::FirmSession& firm) {
    if (firm.IsAdmin())
        return true;
    for (const auto& r : kCorrectionRights)
        if (firm.HasRight(r[0], r[1], r[2]))
            return true;
    return false;
}

// The caller gets false both for a missing right and for a failure; only the failure is logged,
// with its message. Standard exceptions raised inside the try block do not leave this function.
bool GoKorekciqSmetkaSklad(const server::CallContext& /*ctx*/, server::FirmSession& firm,
                           const std::int32_t& Godina, const std::int32_t& Mesec,
                           const std::string& Smetka, const std::string& Sklad,
                           const std::int32_t& NoSmFilt) {
    if (!MayCorrect(firm))
        return false;
    try {
        // The writer is taken before the calculation, so the journal is read and the records are
        // replaced through the same session.
        auto writer = firm.TakeWriter();
        data::Session& db = writer->Data();
        const auto records =
            StockCostCorrectionRecords(db, {Godina, Mesec, Smetka, Sklad, NoSmFilt});
        // The call is made even when the list is empty, so a month that no longer needs a
        // correction goes through the replacement too.
        ledger::ReplaceMonthPostingSet(db, Godina, Mesec, kStockCostCorrectionKind, records);
        return true;
    } catch (const std::exception& e) {
        firm.Log("GoKorekciqSmetkaSklad", e.what());
        return false;
    }
}

} // namespace

void RegisterStockCostCorrectionOperation(server::TServerMethods1Registry& registry) {
    namespace op = server::TServerMethods1Ops;
    registry.Register<op::GoKorekciqSmetkaSklad>(&GoKorekciqSmetkaSklad);
}

} // namespace warehouse
