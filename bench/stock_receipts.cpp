// The receipts from suppliers (Spr725's rows) for one month over 1,000,000 journal lines of a
// stock account (half in each array, receipts of purchase and other document kinds in turn),
// beside its own statement (the same text and bound values) run bare on SQLite. Prints the
// medians, their ratio and the rows of the report.
#include <cstdio>
#include <string>

#include "bench/BenchUtil.h"
#include "bench/StockFill.h"
#include "platform/data/Database.h"
#include "platform/data/MemTable.h"
#include "platform/data/Session.h"
#include "reports/stock/posting/ReceiptsOperation.h"
#include "testing/TestServer.h"

namespace {

constexpr int kLines = 1000000;
constexpr int kArticles = 10000;
constexpr int kWarehouses = 20;

} // namespace

int main() {
    testkit::TestServer server("bench-stock-receipts");
    auto firm = server.OpenFirm();
    benchstock::FillStockYear(*firm, 2026, "304", "S", kLines, kArticles, kWarehouses,
                              {303, 725, 301, 9750});
    stock::ReceiptsRequest r;
    r.From = "2026-06-01";
    r.To = "2026-06-30";
    r.Kind = 3;
    const stock::ReceiptsStatement bare = stock::ReceiptRowsStatement(*firm, r);
    std::size_t rows = 0;
    const auto pair = benchutil::PairedMedians(
        5,
        [&] {
            auto st = firm->Db().Prepare(bare.Sql);
            st.Bind(bare.Values);
            while (st.Step()) {
            }
        },
        [&] {
            auto list = stock::BuildReceiptRows(*firm, r);
            rows = list ? static_cast<std::size_t>(list->RecordCount()) : 0;
        });
    std::printf("%12s %12s %8s %8s\n", "bare ms", "report ms", "ratio", "rows");
    std::printf("%12.1f %12.1f %8.2f %8zu\n", pair.Bare * 1000, pair.Ours * 1000, pair.Ratio, rows);
    return 0;
}
