// The stage-transfer chain of 2/360/368 over a month of 100,000 postings of 300 products in two
// stages (receipts into 3021 from 611, issues from 3021 to 612 and receipts back from 612 in
// documents 3712), beside the bare selections and average prices of the cost-correction blocks it
// is built on. Prints the medians, their ratio and the rows written.
#include <cstdio>
#include <string>

#include "bench/BenchUtil.h"
#include "platform/data/Database.h"
#include "platform/data/Session.h"
#include "production/posting/CostCorrections.h"
#include "production/posting/StageTransferCorrections.h"
#include "testing/TestServer.h"

namespace {

constexpr int kYear = 2024;
constexpr int kMonth = 3;
constexpr int kProducts = 300;
constexpr int kPostings = 100000;

std::string Product(int p) {
    return "S-" + std::to_string(p);
}

void Fill(data::Session& firm) {
    data::Database& db = firm.Db();
    data::Transaction t(db);
    for (const auto& [kind, value] : {std::pair{13, "3021"}, {15, "303"}})
        db.Execute("INSERT OR REPLACE INTO DBSys.ASYS (VidRab, SubRab, Nomer, VidNastr, Nastr)"
                   " VALUES (6, 30, 311, ?1, ?2)",
                   {kind, value});
    auto cost = db.Prepare("INSERT INTO DBProd.SebStCs (Godina, Mesec, Smetka, ZvenoID, StatID,"
                           " IzdelieID, Edenica) VALUES (?1, ?2, '611', '5', 50, ?3, ?4)");
    auto stock = db.Prepare("INSERT INTO DbSysA.S_AMK_A (Godina, Smetka, An1, An2, An3, DtM3)"
                            " VALUES (?1, '3021', 'W1', ?2, '0', ?3)");
    auto value = db.Prepare("INSERT INTO DbSysA.S_AMS_A (Godina, Smetka, An1, An2, An3, DtM3)"
                            " VALUES (?1, '3021', 'W1', ?2, '0', ?3)");
    for (int p = 1; p <= kProducts; ++p) {
        cost.Reset();
        cost.Bind({kYear, kMonth, Product(p), 10.0 + p % 7 * 0.37});
        cost.Run();
        stock.Reset();
        stock.Bind({kYear, Product(p), 100.0});
        stock.Run();
        value.Reset();
        value.Bind({kYear, Product(p), 1000.0});
        value.Run();
    }
    auto line = db.Prepare(
        "INSERT INTO DbSysA.S_MST_A (Smetka, An1, An2, An3, Godina, Mesec, \"No\", NED, SAR1,"
        " SAR2, SARN, NStat, KolDt, SumDt, KolKt, SumKt, KorSm, KorAn1, KorAn2, KorAn3) VALUES"
        " ('3021', 'W1', ?1, '0', ?2, ?3, ?4, 3712, ?5, 1, ?6, 1, ?7, ?8, ?9, ?10, ?11, ?12, '5',"
        " ?13)");
    for (int i = 0; i < kPostings; ++i) {
        const int p = 1 + (i / 3) % kProducts;
        const int doc = i / 3;
        const int stage = i % 3; // 0 from 611, 1 issue to 612, 2 back from 612
        const double kol = 1 + i % 5;
        line.Reset();
        if (stage == 1)
            line.Bind({Product(p), kYear, kMonth, i + 1, doc, 2, 0.0, 0.0, kol, kol * 10, "612",
                       "1", Product(p)});
        else
            line.Bind({Product(p), kYear, kMonth, i + 1, doc, stage == 0 ? 1 : 0, kol, kol * 10,
                       0.0, 0.0, stage == 0 ? "611" : "612", "99", Product(p)});
        line.Run();
    }
    t.Commit();
}

} // namespace

int main() {
    testkit::TestServer server("bench-cost-run-368");
    auto firm = server.OpenFirm();
    Fill(*firm);
    std::size_t rows = 0;
    const auto pair = benchutil::PairedMedians(
        3,
        [&] {
            // The three selections of the receipt account and its average prices.
            for (int i = 0; i < 3; ++i)
                rows = production::SelectPostingLines(*firm, {kYear, kMonth, "3021", "", false})
                           .size();
            production::BuildAveragePrices(*firm, kYear, kMonth, "3021", "", "1366");
        },
        [&] {
            production::BuildStageTransferCorrections(*firm, {kYear, kMonth, "611", "612", 0});
        });
    const auto written =
        firm->Db().QueryValue("SELECT COUNT(*) FROM DBSys.MesO WHERE NInf = '1366'").AsLargeInt();
    std::printf("%12s %12s %8s %10s %10s\n", "bare ms", "chain ms", "ratio", "lines", "written");
    std::printf("%12.1f %12.1f %8.2f %10zu %10lld\n", pair.Bare * 1000, pair.Ours * 1000,
                pair.Ratio, rows, static_cast<long long>(written));
    return 0;
}
