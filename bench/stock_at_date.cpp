// The stock at a date of one subject in every warehouse over 1,000,000 journal lines (10,000
// articles in 10 warehouses, half of the lines in each array) and the year's openings: the
// workstation's BuildStockAtDate in local mode (the operation, its stream and the table left in
// Temp) beside one grouped SUM statement over the same lines run bare on SQLite. Prints the
// medians, their ratio and the rows.
#include <cstdio>
#include <string>

#include "bench/BenchUtil.h"
#include "bench/StockFill.h"
#include "common/WorkSession.h"
#include "platform/core/DateTime.h"
#include "platform/data/Database.h"
#include "platform/data/Session.h"
#include "platform/data/Table.h"
#include "reports/stock/StockAtDateReport.h"
#include "testing/TestServer.h"
#include "testing/Workstation.h"

namespace {

constexpr int kArticles = 10000;
constexpr int kWarehouses = 10;
constexpr int kLines = 1000000;

using benchstock::Article;

void Fill(data::Session& firm) {
    data::Database& db = firm.Db();
    data::Transaction t(db);
    db.Execute("INSERT OR REPLACE INTO DBKont.ForGroup30 (Smetka, Kind, Sklad, Mat) "
               "VALUES ('304', 'S', 1, 2)");
    for (int a = 0; a < kArticles; ++a)
        db.Execute("INSERT OR REPLACE INTO DBKart.Mat (Id, Text_Text, FirstMr) VALUES "
                   "(?, ?, '1')",
                   {Article(a), "Артикул " + Article(a)});
    for (const char* table : {"DbSysA.S_AMK_A", "DbSysA.S_AMS_A"}) {
        auto st = db.Prepare(std::string("INSERT INTO ") + table +
                             " (Godina, Smetka, An1, An2, DtNach) VALUES (2026, '304', ?, ?, ?)");
        for (int a = 0; a < kArticles; ++a) {
            st.Bind({data::Value(std::to_string(1 + a % kWarehouses)), data::Value(Article(a)),
                     data::Value(5.0 + a % 3)});
            st.Run();
            st.Reset();
        }
    }
    benchstock::FillLines(db, 2026, "304", kLines, kArticles, kWarehouses, {88});
    t.Commit();
}

// The same lines and openings grouped by warehouse and article, bare.
const char* kGrouped =
    "SELECT Wh, Mat, SUM(K), SUM(S) FROM ("
    "SELECT An1 AS Wh, An2 AS Mat, DtNach - KtNach AS K, 0 AS S FROM DbSysA.S_AMK_A "
    "WHERE Godina = 2026 AND Smetka = '304' AND BelK = 0 UNION ALL "
    "SELECT An1, An2, 0, DtNach - KtNach FROM DbSysA.S_AMS_A "
    "WHERE Godina = 2026 AND Smetka = '304' AND BelS = 0 UNION ALL "
    "SELECT An1, An2, KolDt - KolKt, SumDt - SumKt FROM DbSysA.S_MST_A "
    "WHERE Godina = 2026 AND Smetka = '304' AND DataSch <= '2026-12-31' AND BelK = 0 UNION ALL "
    "SELECT An1, An2, KolDt - KolKt, SumDt - SumKt FROM DbSysD.S_MST_D "
    "WHERE Godina = 2026 AND Smetka = '304' AND DataSch <= '2026-12-31' AND BelK = 0) "
    "GROUP BY Wh, Mat";

} // namespace

int main() {
    testkit::TestServer server("bench-stock-at-date");
    {
        auto firm = server.OpenFirm();
        Fill(*firm);
    }
    testkit::Workstation ws(server, testkit::Mode::Local);
    auto firm = server.OpenFirm();
    std::size_t rows = 0;
    const auto pair = benchutil::PairedMedians(
        5,
        [&] {
            auto st = firm->Db().Prepare(kGrouped);
            while (st.Step()) {
            }
        },
        [&] {
            stock::BuildStockAtDate("S", "", "", core::EncodeDate(2026, 12, 31), false, false,
                                    "_bench", false, true);
            data::Table t(common::WorkSession(), "Temp", "NalKumDen_bench");
            t.Open();
            rows = static_cast<std::size_t>(t.RecordCount());
        });
    std::printf("%12s %12s %8s %8s\n", "grouped ms", "build ms", "ratio", "rows");
    std::printf("%12.1f %12.1f %8.2f %8zu\n", pair.Bare * 1000, pair.Ours * 1000, pair.Ratio, rows);
    return 0;
}
