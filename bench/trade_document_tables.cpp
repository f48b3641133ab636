// The document report tables over one year of 50,000 sales invoices with 500,000 goods lines
// (half of the documents in each array): the workstation's CollectDocumentsOfKinds and
// BuildDocumentReportTables with lines in local mode, beside one grouped read of the same rows
// run bare on SQLite; then how far the memory rose during a build of one month and of the year.
// Prints the medians, their ratio, the rows and the memory.
#include <cstdio>
#include <string>

#include "bench/BenchUtil.h"
#include "bench/SalesInvoiceFill.h"
#include "common/WorkSession.h"
#include "platform/core/DateTime.h"
#include "platform/data/Database.h"
#include "platform/data/Session.h"
#include "reports/trade/invoices/DocumentReportTables.h"
#include "testing/TestServer.h"
#include "testing/Workstation.h"

namespace {

std::size_t Build(int lastMonth) {
    trade::CollectDocumentsOfKinds("789", core::EncodeDate(2026, lastMonth, 28),
                                   core::EncodeDate(2026, 1, 1));
    trade::DocumentReportFilters f;
    f.WithLines = true;
    trade::BuildDocumentReportTables(f);
    return static_cast<std::size_t>(
        common::WorkSession().Db().QueryValue("SELECT COUNT(*) FROM temp.FTRep").AsLargeInt());
}

} // namespace

int main() {
    testkit::TestServer server("bench-trade-document-tables");
    {
        auto firm = server.OpenFirm();
        benchfill::FillSalesInvoices(*firm, benchfill::kLargeYear);
    }
    testkit::Workstation ws(server, testkit::Mode::Local);
    auto firm = server.OpenFirm();
    std::size_t rows = 0, groups = 0;
    const auto pair = benchutil::PairedMedians(
        3,
        [&] {
            auto st = firm->Db().Prepare(benchfill::kGroupedRows);
            groups = 0;
            while (st.Step())
                ++groups;
        },
        [&] { rows = Build(12); });
    std::printf("%12s %12s %8s %8s %8s\n", "grouped ms", "build ms", "ratio", "docs", "lines");
    std::printf("%12.1f %12.1f %8.2f %8zu %8zu\n", pair.Bare * 1000, pair.Ours * 1000, pair.Ratio,
                groups, rows);
    // In this process: a forked child would share the open databases.
    const double month = benchutil::PeakGrowthMegabytes([] { Build(1); });
    const double year = benchutil::PeakGrowthMegabytes([] { Build(12); });
    std::printf("peak growth MB: one month %.1f, year %.1f\n", month, year);
    return 0;
}
