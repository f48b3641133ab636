// The sales by groups over one year of 50,000 sales invoices with 500,000 goods lines (half of
// the documents in each array): the server's NemzaSprProdPoGrupi2 build of the year's lines
// beside one grouped read of the same rows run bare on SQLite. Prints the medians, their ratio
// and the lines.
#include <cstdio>

#include "bench/BenchUtil.h"
#include "bench/SalesInvoiceFill.h"
#include "platform/core/DateTime.h"
#include "platform/data/MemTable.h"
#include "reports/trade/posting/SalesByGroups.h"
#include "testing/TestServer.h"

int main() {
    testkit::TestServer server("bench-sales-by-groups");
    auto firm = server.OpenFirm();
    benchfill::FillSalesInvoices(*firm);
    trade::SalesByGroupsQuery q;
    q.From = core::EncodeDate(2026, 1, 1);
    q.To = core::EncodeDate(2026, 12, 31);
    q.DocumentTypes = {789};
    std::size_t lines = 0, groups = 0;
    const auto pair = benchutil::PairedMedians(
        3,
        [&] {
            auto st = firm->Db().Prepare(benchfill::kGroupedRows);
            groups = 0;
            while (st.Step())
                ++groups;
        },
        [&] { lines = static_cast<std::size_t>(trade::SalesByGroups(*firm, q)->RecordCount()); });
    std::printf("%12s %12s %8s %8s %8s\n", "grouped ms", "build ms", "ratio", "docs", "lines");
    std::printf("%12.1f %12.1f %8.2f %8zu %8zu\n", pair.Bare * 1000, pair.Ours * 1000, pair.Ratio,
                groups, lines);
    return 0;
}
