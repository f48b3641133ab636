// Two stock movements beside one grouped statement over the same rows run bare on SQLite:
// - DvijMat's build for months 1 to 12 over 200,000 balance positions (10,000 articles in 20
//   warehouses, half of them in each array, quantities and values), beside the rows summed per
//   warehouse and article;
// - the movement by document kind (3275) of February to June over 1,000,000 journal lines
//   (10,000 articles in 10 warehouses, half of the lines in each array, four document kinds),
//   through the workstation in local mode: the stock at the end of January and the period's
//   lines summed by kind, beside one statement giving the same sums: the year's openings with
//   the lines before the period per warehouse and article, and the period's lines per
//   warehouse, article and kind.
// Prints the medians, their ratios and the rows.
#include <cstdio>
#include <string>

#include "bench/BenchUtil.h"
#include "bench/StockFill.h"
#include "platform/core/DateTime.h"
#include "platform/data/Database.h"
#include "platform/data/MemTable.h"
#include "platform/data/Session.h"
#include "reports/stock/StockMovementByMol.h"
#include "reports/stock/posting/MaterialMovementOperation.h"
#include "testing/TestServer.h"
#include "testing/Workstation.h"

namespace {

constexpr int kArticles = 10000;
constexpr int kWarehouses = 20;
constexpr int kLineWarehouses = 10;
constexpr int kLines = 1000000;

// The balances summed per warehouse and article in one statement.
std::string GroupedBalances() {
    std::string columns = "DtNach, KtNach", sums = "SUM(DtNach), SUM(KtNach)";
    for (int m = 1; m <= 12; ++m) {
        const std::string n = std::to_string(m);
        columns += ", DtM" + n + ", KtM" + n;
        sums += ", SUM(DtM" + n + "), SUM(KtM" + n + ")";
    }
    std::string parts;
    for (const char* table :
         {"DbSysA.S_AMK_A", "DbSysD.S_AMK_D", "DbSysA.S_AMS_A", "DbSysD.S_AMS_D"}) {
        if (!parts.empty())
            parts += " UNION ALL ";
        parts += std::string("SELECT An1, An2, ") + columns + " FROM " + table +
                 " WHERE Godina = 2026 AND Smetka = '302'";
    }
    return "SELECT An1, An2, " + sums + " FROM (" + parts + ") GROUP BY An1, An2";
}

// 3275's rows in one statement: the year's openings and the lines before the period per
// warehouse and article (kind -1), the period's lines per warehouse, article and kind.
const char* kGroupedLines =
    "SELECT W, M, G, SUM(Kng), SUM(Sng), SUM(SumDt), SUM(SumKt), SUM(KolDt), SUM(KolKt) FROM ("
    "SELECT An1 AS W, An2 AS M, -1 AS G, DtNach - KtNach AS Kng, 0 AS Sng, 0 AS SumDt, 0 AS SumKt,"
    " 0 AS KolDt, 0 AS KolKt FROM DbSysA.S_AMK_A WHERE Godina = 2026 AND BelK = 0 AND Smetka = "
    "'304' UNION ALL "
    "SELECT An1, An2, -1, 0, DtNach - KtNach, 0, 0, 0, 0 FROM DbSysA.S_AMS_A WHERE Godina = 2026 "
    "AND BelS = 0 AND Smetka = '304' UNION ALL "
    "SELECT An1, An2, -1, DtNach - KtNach, 0, 0, 0, 0, 0 FROM DbSysD.S_AMK_D WHERE Godina = 2026 "
    "AND BelK = 0 AND Smetka = '304' UNION ALL "
    "SELECT An1, An2, -1, 0, DtNach - KtNach, 0, 0, 0, 0 FROM DbSysD.S_AMS_D WHERE Godina = 2026 "
    "AND BelS = 0 AND Smetka = '304' UNION ALL "
    "SELECT An1, An2, CASE WHEN DataSch < '2026-02-01' THEN -1 ELSE NED END, 0, 0, SumDt, SumKt, "
    "KolDt, KolKt FROM DbSysA.S_MST_A WHERE BelK = 0 AND "
    "Smetka = '304' AND ((Godina = 2026 AND DataSch < '2026-02-01') OR DataSch BETWEEN "
    "'2026-02-01' AND '2026-06-30') UNION ALL "
    "SELECT An1, An2, CASE WHEN DataSch < '2026-02-01' THEN -1 ELSE NED END, 0, 0, SumDt, SumKt, "
    "KolDt, KolKt FROM DbSysD.S_MST_D WHERE BelK = 0 AND "
    "Smetka = '304' AND ((Godina = 2026 AND DataSch < '2026-02-01') OR DataSch BETWEEN "
    "'2026-02-01' AND '2026-06-30')) GROUP BY W, M, G";

void DvijMatHalf(data::Session& firm) {
    stock::MovementRequest r;
    r.Year = 2026;
    r.MonthFrom = 1;
    r.MonthTo = 12;
    r.Account = "302";
    const std::string grouped = GroupedBalances();
    std::size_t rows = 0;
    const auto pair = benchutil::PairedMedians(
        7,
        [&] {
            auto st = firm.Db().Prepare(grouped);
            while (st.Step()) {
            }
        },
        [&] {
            auto movement = stock::BuildMaterialMovementRows(firm, r);
            rows = movement ? static_cast<std::size_t>(movement->RecordCount()) : 0;
        });
    std::printf("%-10s %12s %12s %8s %8s\n", "DvijMat", "grouped ms", "movement ms", "ratio",
                "rows");
    std::printf("%-10s %12.1f %12.1f %8.2f %8zu\n", "", pair.Bare * 1000, pair.Ours * 1000,
                pair.Ratio, rows);
}

void ByKindHalf(testkit::TestServer& server) {
    testkit::Workstation ws(server, testkit::Mode::Local);
    auto firm = server.OpenFirm();
    stock::StockMovementParams p;
    p.From = core::EncodeDate(2026, 2, 1);
    p.To = core::EncodeDate(2026, 6, 30);
    p.Subject = 2;
    p.SubjectText = "Стоки";
    std::size_t rows = 0;
    const auto pair = benchutil::PairedMedians(
        5,
        [&] {
            auto st = firm->Db().Prepare(kGroupedLines);
            while (st.Step()) {
            }
        },
        [&] {
            auto movement = stock::BuildStockMovementRows(p);
            rows = movement ? static_cast<std::size_t>(movement->RecordCount()) : 0;
        });
    std::printf("%-10s %12s %12s %8s %8s\n", "3275", "grouped ms", "movement ms", "ratio", "rows");
    std::printf("%-10s %12.1f %12.1f %8.2f %8zu\n", "", pair.Bare * 1000, pair.Ours * 1000,
                pair.Ratio, rows);
}

} // namespace

int main() {
    testkit::TestServer server("bench-stock-movement");
    {
        auto firm = server.OpenFirm();
        data::Database& db = firm->Db();
        data::Transaction t(db);
        benchstock::FillCatalogues(db, "302", "M", kArticles, kWarehouses);
        benchstock::FillBalances(db, 2026, "302", kArticles, kWarehouses);
        benchstock::FillCatalogues(db, "304", "S", kArticles, kLineWarehouses);
        benchstock::FillLines(db, 2026, "304", kLines, kArticles, kLineWarehouses,
                              {725, 789, 313, 888});
        t.Commit();
        DvijMatHalf(*firm);
    }
    ByKindHalf(server);
    return 0;
}
