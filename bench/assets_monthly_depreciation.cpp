// The month's depreciation run (CalcAmortization's computation) over 50,000 assets in service
// with a year of postings on their asset and depreciation accounts, half of them in each array,
// beside the bare grouped SELECT of their balances. Prints the medians, their ratio and the rows.
#include <cstdio>
#include <string>

#include "assets/posting/DepreciationRun.h"
#include "bench/AssetsFill.h"
#include "bench/BenchUtil.h"
#include "platform/data/Database.h"
#include "platform/data/Session.h"
#include "testing/TestServer.h"

using benchassets::Fill;
using benchassets::kYear;

int main() {
    testkit::TestServer server("bench-monthly-depreciation");
    auto firm = server.OpenFirm();
    Fill(*firm);
    std::string sum = "DtNach - KtNach";
    for (int m = 1; m <= 11; ++m)
        sum += " + DtM" + std::to_string(m) + " - KtM" + std::to_string(m);
    const std::string grouped =
        "SELECT Smetka, An1, An2, An3, SUM(S) FROM (SELECT Smetka, An1, An2, An3, " + sum +
        " AS S FROM DbSysA.S_AMS_A WHERE Godina = ? AND BelS = 0 AND Smetka LIKE '2%' UNION ALL "
        "SELECT Smetka, An1, An2, An3, " +
        sum +
        " AS S FROM DbSysD.S_AMS_D WHERE Godina = ? AND BelS = 0 AND Smetka LIKE '2%') L GROUP "
        "BY Smetka, An1, An2, An3 ORDER BY Smetka, An1, An2, An3";
    std::size_t rows = 0;
    const auto pair = benchutil::PairedMedians(
        5,
        [&] {
            auto st = firm->Db().Prepare(grouped);
            st.Bind({data::Value(kYear), data::Value(kYear)});
            while (st.Step()) {
            }
        },
        [&] { rows = assets::ComputeMonthlyDepreciation(*firm, kYear, 12).size(); });
    std::printf("%12s %12s %8s %8s\n", "grouped ms", "run ms", "ratio", "rows");
    std::printf("%12.1f %12.1f %8.2f %8zu\n", pair.Bare * 1000, pair.Ours * 1000, pair.Ratio, rows);
    return 0;
}
