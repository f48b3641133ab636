// The price analysis over 50,000 articles in 5 price lists, each produced in the period on the
// basic-production account, beside one grouped statement over the same rows (the lists joined
// with the period's production summed per article); and the recalculation of the discounts
// that the window runs after a discount change. Prints the medians, the ratio and the rows.
#include <cstdio>
#include <string>
#include <vector>

#include "analysis/trade/posting/PriceAnalysisFill.h"
#include "bench/BenchUtil.h"
#include "platform/core/DateTime.h"
#include "platform/data/Database.h"
#include "platform/data/MemTable.h"
#include "platform/data/Session.h"
#include "testing/TestServer.h"

namespace {

// Each article gets one catalogue row, a price in each list and one posting, so the fill writes
// 250,000 prices and 50,000 postings.
constexpr int kArticles = 50000;
// Tied to kGrouped, which names L1 to L5 one by one: another count needs the same change in its
// CASE columns.
constexpr int kLists = 5;

void Fill(testkit::TestServer& server) {
    // Counts from 1 up to kArticles. A WITH clause serves a single statement, so the text is put
    // again before every INSERT that reads n.
    const std::string n = "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE "
                          "i < " +
                          std::to_string(kArticles) + ") ";
    std::string sql = "INSERT OR REPLACE INTO DBProd.SmOsnPro (Smetka, Text1) VALUES ('611', "
                      "'Основно');";
    // Prices run from 11 to 104 and differ by 1 between neighbouring lists: M95 costs 10 + 5 + 2 =
    // 17 in L2.
    for (int l = 1; l <= kLists; ++l)
        sql += "INSERT OR REPLACE INTO DBKart.Prices (Id, Text_Text) VALUES ('L" +
               std::to_string(l) + "', 'Листа " + std::to_string(l) + "');" + n +
               "INSERT OR REPLACE INTO DBKart.PricesMat (IdMat, Id, Price) SELECT 'M' || i, 'L" +
               std::to_string(l) + "', 10 + (i % 90) + " + std::to_string(l) + " FROM n;";
    sql += n +
           "INSERT OR REPLACE INTO DBKart.Mat (Id, Text_Text, FirstMr) SELECT 'M' || i, "
           "'Изделие ' || i, '1' FROM n;" +
           n +
           "INSERT INTO DbSysA.S_MST_A (Smetka, An2, An3, Godina, Mesec, \"No\", NED, DataSch, "
           "SAR1, SAR2, SARN, NStat, KolKt, SumDt, SumKt) SELECT '611', '1', 'M' || i, 2024, 3, i, "
           "6101, '2024-03-15', 1, i, 1, 1, 1 + i % 7, 20 + i % 80, 25 + i % 90 FROM n;";
    server.FirmExec(sql);
}

// One row per article: each CASE leaves the price of a single list and NULL for the others, which
// MAX skips. The postings are summed per article before the join; joined raw, each would be
// counted once for every price row.
const char* kGrouped =
    "SELECT p.IdMat, m.Text_Text, MAX(CASE WHEN p.Id = 'L1' THEN p.Price END), MAX(CASE WHEN "
    "p.Id = 'L2' THEN p.Price END), MAX(CASE WHEN p.Id = 'L3' THEN p.Price END), MAX(CASE WHEN "
    "p.Id = 'L4' THEN p.Price END), MAX(CASE WHEN p.Id = 'L5' THEN p.Price END), s.Kol, s.Osn "
    "FROM DBKart.PricesMat p LEFT JOIN DBKart.Mat m ON m.Id = p.IdMat LEFT JOIN (SELECT An3, "
    "SUM(KolKt) AS Kol, SUM(SumDt) AS Osn FROM DbSysA.S_MST_A WHERE Smetka = '611' AND DataSch "
    "BETWEEN ?1 AND ?2 GROUP BY An3) s ON s.An3 = p.IdMat GROUP BY p.IdMat";

} // namespace

int main() {
    testkit::TestServer server("bench-price-analysis");
    Fill(server);
    auto firm = server.OpenFirm();
    analysis::PriceAnalysisRequest r;
    // The same period as the text dates bound in the bare read; both must cover 2024-03-15, the
    // date of the filled postings.
    r.From = core::EncodeDate(2024, 3, 1);
    r.To = core::EncodeDate(2024, 3, 31);
    // Prepares the statement anew in each run and steps through every row, so the whole result is
    // computed within the timing.
    const auto bare = [&] {
        auto st = firm->Db().Prepare(kGrouped);
        st.Bind({data::Value("2024-03-01"), data::Value("2024-03-31")});
        while (st.Step()) {
        }
    };
    int rows = 0;
    analysis::PriceAnalysis last;
    const auto pair = benchutil::PairedMedians(5, bare, [&] {
        last = analysis::FillPriceAnalysis(*firm, r);
        rows = last.Table->RecordCount();
    });
    std::printf("%d articles x %d lists\n%-16s %12s %12s %8s %8s\n", kArticles, kLists, "build",
                "grouped ms", "analysis ms", "ratio", "rows");
    std::printf("%-16s %12.1f %12.1f %8.2f %8d\n", "table", pair.Bare * 1000, pair.Ours * 1000,
                pair.Ratio, rows);
    // The discounts are set in a copy, so the lists of the last analysis keep their own
    // percentages.
    std::vector<analysis::PriceAnalysisList> lists = last.Lists;
    for (auto& l : lists)
        l.Percent = "20.00";
    // All five runs get the one table left by the last timed analysis; it is not rebuilt between
    // them.
    const double discounts =
        benchutil::MedianSeconds(5, [&] { analysis::ApplyPriceDiscounts(*last.Table, lists, 15); });
    std::printf("%-16s %12s %12.1f\n", "discounts", "", discounts * 1000);
    return 0;
}
