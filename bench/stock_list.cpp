// The month-end stock list of one subject over 200,000 balance positions (10,000 articles in 20
// warehouses, half of them in each array, quantities and values), beside its own grouped
// statement (the same text and bound values) run bare on SQLite. Prints the medians, their ratio
// and the rows of the list.
#include <cstdio>
#include <string>

#include "bench/BenchUtil.h"
#include "platform/data/Database.h"
#include "platform/data/MemTable.h"
#include "platform/data/Session.h"
#include "reports/stock/posting/StockListOperation.h"
#include "testing/TestServer.h"

namespace {

constexpr int kArticles = 10000;
constexpr int kWarehouses = 20;

std::string Article(int i) {
    return std::to_string(100000 + i);
}

void Fill(data::Session& firm) {
    data::Database& db = firm.Db();
    data::Transaction t(db);
    db.Execute("INSERT OR REPLACE INTO DBKont.ForGroup30 (Smetka, Kind, Sklad, Mat) "
               "VALUES ('304', 'S', 1, 2)");
    for (int w = 1; w <= kWarehouses; ++w)
        db.Execute("INSERT OR REPLACE INTO DBKart.Skld (Id, Text_Text) VALUES (?, ?)",
                   {std::to_string(w), "Склад " + std::to_string(w)});
    for (int a = 0; a < kArticles; ++a)
        db.Execute("INSERT OR REPLACE INTO DBKart.Mat (Id, Text_Text, Gr, FirstMr) VALUES "
                   "(?, ?, ?, '1')",
                   {Article(a), "Артикул " + Article(a), std::to_string(a % 50)});
    for (const char* table :
         {"DbSysA.S_AMK_A", "DbSysD.S_AMK_D", "DbSysA.S_AMS_A", "DbSysD.S_AMS_D"}) {
        const bool archive = std::string(table).back() == 'A';
        auto st = db.Prepare(std::string("INSERT INTO ") + table +
                             " (Godina, Smetka, An1, An2, DtNach, DtM1, KtM2, DtM3) "
                             "VALUES (2026, '304', ?, ?, ?, ?, ?, ?)");
        for (int w = 1; w <= kWarehouses; ++w) {
            if ((w % 2 == 1) != archive)
                continue;
            for (int a = 0; a < kArticles; ++a) {
                st.Bind({data::Value(std::to_string(w)), data::Value(Article(a)),
                         data::Value(10.0 + a % 7), data::Value(2.5), data::Value(1.25),
                         data::Value(0.5)});
                st.Run();
                st.Reset();
            }
        }
    }
    t.Commit();
}

} // namespace

int main() {
    testkit::TestServer server("bench-stock-list");
    auto firm = server.OpenFirm();
    Fill(*firm);
    stock::StockListRequest r;
    r.Year = 2026;
    r.Month = 3;
    r.Subject = 2;
    r.Kind = 1;
    // The list's own grouped statement with its bound values, run bare: what the list adds to
    // it is reading the catalogue once per article, the order and the result's table.
    const stock::StockListStatement grouped = stock::GroupedStockListStatement(*firm, r);
    std::size_t rows = 0;
    const auto pair = benchutil::PairedMedians(
        7,
        [&] {
            auto st = firm->Db().Prepare(grouped.Sql);
            st.Bind(grouped.Values);
            while (st.Step()) {
            }
        },
        [&] {
            auto list = stock::BuildStockListRows(*firm, r);
            rows = list ? static_cast<std::size_t>(list->RecordCount()) : 0;
        });
    std::printf("%12s %12s %8s %8s\n", "grouped ms", "list ms", "ratio", "rows");
    std::printf("%12.1f %12.1f %8.2f %8zu\n", pair.Bare * 1000, pair.Ours * 1000, pair.Ratio, rows);
    return 0;
}
