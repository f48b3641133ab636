// The expenses by the materials issued for them (level 15 of the expenses analysis) over a year of
// issue postings written straight into the posting lines (500,000 unless given), through the
// operation beside the same grouped statement run bare on the firm's database.
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "bench/BenchUtil.h"
#include "platform/data/Database.h"
#include "platform/data/MemTable.h"
#include "platform/data/Session.h"
#include "platform/data/Stream.h"
#include "platform/data/StreamLoaders.h"
#include "server/TServerMethods1Client.h"
#include "testing/TestServer.h"
#include "testing/Workstation.h"

namespace {

// Each issue: 611 debited by cost unit, 304 credited by warehouse and material, one document.
void Fill(data::Database& db, int issues) {
    // One transaction for the whole fill; otherwise each INSERT would be committed by itself.
    data::Transaction tx(db);
    // The bare statement joins DBKart.Mat, so a posting whose material has no card would drop out
    // of its result.
    for (int m = 0; m < 500; ++m)
        db.Execute("INSERT INTO DBKart.Mat (Id, Text_Text, Gr, GrCh) VALUES (?, ?, ?, ?)",
                   {"M" + std::to_string(m), "Материал " + std::to_string(m),
                    "G" + std::to_string(m % 20), "C" + std::to_string(m % 5)});
    // Fifteen values are bound; the year 2012, NED 1, SARN 1 and NStat 0 are fixed in the text.
    auto line = db.Prepare(
        "INSERT INTO DbSysA.S_MST_A (Smetka, An1, An2, Godina, Mesec, \"No\", NED, DataSch, SAR1, "
        "SAR2, SARN, NStat, SumDt, SumKt, KolDt, KolKt, KorSm, KorAn1, KorAn2) VALUES (?, ?, ?, "
        "2012, ?, ?, 1, ?, ?, ?, 1, 0, ?, ?, ?, ?, ?, ?, ?)");
    for (int i = 0; i < issues; ++i) {
        // Issue 500 falls on 2012-09-25 with unit U20, store S4, material M0, sum 16 and quantity
        // 4. Days end at 28, so every month has them.
        const int month = 1 + i % 12;
        char date[16];
        std::snprintf(date, sizeof date, "2012-%02d-%02d", month, 1 + i % 28);
        const std::string unit = "U" + std::to_string(i % 40);
        const std::string store = "S" + std::to_string(i % 8);
        // The material repeats every 500 issues and the store every 8, so a material meets just
        // two stores: M0 comes from S0 and S4. From 1,000 issues on that makes 1,000 groups.
        const std::string mat = "M" + std::to_string(i % 500);
        const double sum = 1 + i % 97, qty = 1 + i % 7;
        line.Reset();
        // Both lines carry the same SAR1, SAR2 and SARN, which ties them into one document; each
        // names the other's account and analytics in its Kor columns.
        line.Bind({"611", unit, "", month, i, date, i, 1, sum, 0.0, qty, 0.0, "304", store, mat});
        line.Step();
        line.Reset();
        line.Bind({"304", store, mat, month, i, date, i, 1, 0.0, sum, 0.0, qty, "611", unit, ""});
        line.Step();
    }
    tx.Commit();
}

std::unique_ptr<data::MemTable> Level15(TServerMethods1Client& proxy) {
    double sKt = 0, sDt = 0, kKt = 0, kDt = 0;
    std::int32_t colStorno = 0;
    std::string table;
    std::unique_ptr<data::Stream> stream;
    std::int64_t size = 0, idx = 0;
    std::unique_ptr<data::MemTable> rows;
    // The size and index filled by the call are needed to unpack its stream, so the order matters.
    // A failure in either step aborts, and no failed call is ever timed.
    if (!proxy.Fill_InterSpr("01.01.2012", "31.12.2012", "611", "", "", "////", "////", "", "",
                             "IN", "", "", "", "", 15, 0, 0, false, 0, 0, false, sKt, sDt, kKt, kDt,
                             colStorno, table, stream, size, idx) ||
        !data::StreamToClientDataSet(stream, rows, size, idx, true))
        std::abort();
    return rows;
}

} // namespace

int main(int argc, char** argv) {
    // An argument that is not a number gives 0, hence a year without postings.
    const int issues = argc > 1 ? std::atoi(argv[1]) : 500000;
    testkit::TestServer server("bench-expense-materials");
    const double filling =
        benchutil::MedianSeconds(1, [&] { Fill(server.OpenFirm()->Db(), issues); });
    std::printf("firm: %d issue postings of 2012 (%.1f s to write)\n", issues, filling);
    testkit::Workstation ws(server, testkit::Mode::Local);
    auto firm = server.OpenFirm();
    std::size_t rows = 0, bareRows = 0;
    const auto p = benchutil::PairedMedians(
        3,
        [&] {
            // The join pairs a 611 line with itself and with its 304 line. The condition on
            // T2.KorSm keeps only the first pair, since the 304 line has 611 there, so each sum is
            // counted once.
            auto st = firm->Db().Prepare(
                "SELECT T2.KorAn2, T2.KorAn1, SUM(T1.SumDt), SUM(T1.KolDt) FROM DbSysA.S_MST_A T1 "
                "JOIN DbSysA.S_MST_A T2 ON T2.SAR1 = T1.SAR1 AND T2.SAR2 = T1.SAR2 AND T2.SARN = "
                "T1.SARN JOIN DBKart.Mat Mat ON Mat.Id = T2.KorAn2 WHERE T1.DataSch BETWEEN "
                "'2012-01-01' AND '2012-12-31' AND T1.Smetka = '611' AND T2.KorSm LIKE '30%' "
                "GROUP BY T2.KorAn2, T2.KorAn1");
            // The lambda runs several times; without this the count would add up over the runs.
            bareRows = 0;
            while (st.Step())
                ++bareRows;
        },
        [&] { rows = Level15(ws.Proxy())->RecordCount(); });
    benchutil::PrintPair("611 by material and warehouse, 2012", "grouped statement bare",
                         "Fill_InterSpr level 15", p);
    std::printf("rows: %zu (bare %zu)\n", rows, bareRows);
    return 0;
}
