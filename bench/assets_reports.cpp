// The inventory book and the summary depreciation plan (372) over 50,000 assets in service with a
// year of postings on their asset and depreciation accounts, half of them in each array, each
// beside the bare grouped SELECT of the balances beneath. Prints the medians, ratios and rows.
#include <cstdio>
#include <string>

#include "assets/posting/AssetReportRows.h"
#include "bench/AssetsFill.h"
#include "bench/BenchUtil.h"
#include "platform/data/Database.h"
#include "platform/data/MemTable.h"
#include "platform/data/Session.h"
#include "testing/TestServer.h"

using benchassets::Fill;
using benchassets::kYear;

int main() {
    testkit::TestServer server("bench-assets-reports");
    auto firm = server.OpenFirm();
    Fill(*firm);
    std::string sum = "SUM(DtNach - KtNach)";
    std::string cols = "Smetka, An1, An2, An3, DtNach, KtNach";
    for (int m = 1; m <= 12; ++m) {
        sum += ", SUM(DtM" + std::to_string(m) + " - KtM" + std::to_string(m) + ")";
        cols += ", DtM" + std::to_string(m) + ", KtM" + std::to_string(m);
    }
    const std::string grouped =
        "SELECT Smetka, An1, An2, An3, " + sum + " FROM (SELECT " + cols +
        " FROM DbSysA.S_AMS_A WHERE Godina = ? AND BelS = 0 AND Smetka LIKE '2%' UNION ALL "
        "SELECT " +
        cols +
        " FROM DbSysD.S_AMS_D WHERE Godina = ? AND BelS = 0 AND Smetka LIKE '2%') L GROUP BY "
        "Smetka, An1, An2, An3";
    const auto bare = [&] {
        auto st = firm->Db().Prepare(grouped);
        st.Bind({data::Value(kYear), data::Value(kYear)});
        while (st.Step()) {
        }
    };
    int bookRows = 0, planRows = 0;
    assets::InventoryBookParams p;
    p.Godina = kYear;
    p.Mesec = 12;
    const auto book = benchutil::PairedMedians(
        5, bare, [&] { bookRows = assets::InventoryBookRows(*firm, p)->RecordCount(); });
    const auto plan = benchutil::PairedMedians(
        5, bare, [&] { planRows = assets::SummaryPlanRows(*firm, kYear, 372)->RecordCount(); });
    std::printf("%-16s %12s %12s %8s %8s\n", "report", "grouped ms", "report ms", "ratio", "rows");
    std::printf("%-16s %12.1f %12.1f %8.2f %8d\n", "inventory book", book.Bare * 1000,
                book.Ours * 1000, book.Ratio, bookRows);
    std::printf("%-16s %12.1f %12.1f %8.2f %8d\n", "summary plan", plan.Bare * 1000,
                plan.Ours * 1000, plan.Ratio, planRows);
    return 0;
}
