// The stock check of a document of 10 and 100 goods lines (each its own article) on the firm's
// data, beside one grouped SQL statement that sums the same positions' quantities over the
// turnover rows. Prints the medians and the ratio of each turn.
#include <cstdio>
#include <string>
#include <vector>

#include "bench/BenchUtil.h"
#include "ledger/posting/StockCheck.h"
#include "platform/core/DateTime.h"
#include "platform/data/Database.h"
#include "platform/data/Session.h"
#include "testing/SavedDocuments.h"
#include "testing/TestServer.h"
#include "testing/Workstation.h"

namespace {

// Must be at least the largest line count measured below, so that every article on a document has
// had goods brought in.
constexpr int kArticles = 100;

std::string Article(int i) {
    return std::to_string(100 + i);
}

} // namespace

int main() {
    testkit::TestServer server("bench-stock-check");
    server.FirmExec("UPDATE DBPelva.MS SET MS_Levels = 2 WHERE Ms_id = '304'");
    {
        testkit::Workstation ws(server, testkit::Mode::Local);
        for (int i = 0; i < kArticles; ++i)
            testkit::BringGoodsIn(ws.Proxy(), Article(i), 1000, "01.03.2026");
    }
    auto firm = server.OpenFirm();
    // Falls after the receipts of 1 March. Its month also decides which monthly columns the bare
    // statement adds up, so the two must change together.
    const core::DateTime date = core::EncodeDate(2026, 3, 15);
    std::printf("%-6s %12s %12s %8s\n", "lines", "grouped ms", "check ms", "ratio");
    for (const int lines : {10, 100}) {
        std::vector<ledger::DocumentRow> rows;
        std::string values;
        std::vector<data::Value> params;
        // Each line takes its own article. A repeated one would put the same position into p
        // twice, and the join would then count its quantity twice.
        for (int i = 0; i < lines; ++i) {
            rows.push_back({i + 1, 5, {"1", Article(i), "1", "304", "Стока"}});
            values += i ? ", (?, ?)" : "(?, ?)";
            params.emplace_back(std::string("1"));
            params.emplace_back(Article(i));
        }
        // The plain ? marks bind in the order of the text: first the pairs of p, then one year for
        // each of the two arrays. Ten lines make 20 + 2 = 22 values, a hundred make 202.
        params.emplace_back(2026);
        params.emplace_back(2026);
        // The bare statement: the positions' quantities to March in both arrays, grouped.
        const std::string sum = "a.DtNach - a.KtNach + a.DtM1 - a.KtM1 + a.DtM2 - a.KtM2 + "
                                "a.DtM3 - a.KtM3";
        // The inner join leaves out positions that have no row in the given table.
        auto part = [&](const char* table) {
            return "SELECT p.An1, p.An2, " + sum + " AS q FROM p JOIN " + table +
                   " a ON a.Godina = ? AND a.BelK = 0 AND a.Smetka = '304' AND a.An1 = p.An1 AND "
                   "a.An2 = p.An2";
        };
        // UNION ALL is needed because a position may have the same quantity in both arrays: 5 and
        // 5 must sum to 10, while UNION would merge them into a single 5.
        const std::string grouped = "WITH p(An1, An2) AS (VALUES " + values +
                                    ") SELECT An1, An2, SUM(q) FROM (" + part("DbSysA.S_AMK_A") +
                                    " UNION ALL " + part("DbSysD.S_AMK_D") + ") GROUP BY An1, An2";
        std::size_t shortages = 0;
        const auto pair = benchutil::PairedMedians(
            31,
            [&] {
                // Preparing and binding are timed along with the stepping; building the text and
                // the values is not.
                auto st = firm->Db().Prepare(grouped);
                st.Bind(params);
                while (st.Step()) {
                }
            },
            [&] {
                // Overwritten on every run, so the mark printed at the end of the row reflects the
                // last one.
                shortages = ledger::FindStockShortages(*firm, rows, "5",
                                                       "3,0,1,999,999,999,2,9,9,4", 789, date, 2026)
                                .size();
            });
        std::printf("%-6d %12.3f %12.3f %8.2f%s\n", lines, pair.Bare * 1000, pair.Ours * 1000,
                    pair.Ratio, shortages ? "  (short positions found)" : "");
    }
    return 0;
}
