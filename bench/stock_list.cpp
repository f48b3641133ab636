// The month-end stock list of one subject over 200,000 balance positions (10,000 articles in 20
// warehouses, half of them in each array, quantities and values), beside its own grouped
// statement (the same text and bound values) run bare on SQLite. Prints the medians, their ratio
// and the rows of the list.
#include <cstdio>
#include <string>

#include "bench/BenchUtil.h"
#include "bench/StockFill.h"
#include "platform/data/Database.h"
#include "platform/data/MemTable.h"
#include "platform/data/Session.h"
#include "reports/stock/posting/StockListOperation.h"
#include "testing/TestServer.h"

namespace {

constexpr int kArticles = 10000;
constexpr int kWarehouses = 20;

void Fill(data::Session& firm) {
    data::Database& db = firm.Db();
    data::Transaction t(db);
    benchstock::FillCatalogues(db, "304", "S", kArticles, kWarehouses);
    benchstock::FillBalances(db, 2026, "304", kArticles, kWarehouses);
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
