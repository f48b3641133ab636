// The monthly production transfer 5520 over a month of 100,000 monthly posting records of the
// kind, beside one bare DELETE and INSERT ... SELECT of the same mirrors over the same table in
// one transaction. Prints the medians, the ratio and the mirrors written.
#include <cstdio>
#include <string>

#include "analysis/trade/posting/MonthlyTransfer5520.h"
#include "bench/BenchUtil.h"
#include "platform/data/Database.h"
#include "platform/data/Session.h"
#include "testing/TestServer.h"

namespace {

// All records fall in the one month and in groups 10 to 13, so none of them starts out in group
// 50, where the bare run writes its mirrors.
constexpr int kRecords = 100000;
constexpr int kYear = 2024, kMonth = 3;

void Fill(data::Session& firm) {
    data::Database& db = firm.Db();
    data::Transaction t(db);
    auto row = db.Prepare(
        "INSERT INTO DBSys.MesO (Godina, Mesec, NInf, GroupInf, NStat, TextInf, SmDt, DtAn1, "
        "DtAn2, DtAn3, DtAn4, DtAn5, KolDt, SumDt, SmKt, KtAn1, KtAn2, KtAn3, KtAn4, KtAn5, "
        "KolKt, SumKt) VALUES (?, ?, '5520', ?, ?, 'Запис', '3041', ?, ?, '7', '8', '9', ?, ?, "
        "?, '21', ?, '23', '24', '25', ?, ?)");
    // Both sides of a record carry the same quantity and amount. Record 123 has quantity 1 + 4 = 5
    // and amount 12.5, group 13, number 124, credit account 3023 and second credit analytic 33.
    for (int i = 0; i < kRecords; ++i) {
        const double q = 1 + i % 17, s = q * 2.5;
        row.Bind({data::Value(kYear), data::Value(kMonth), data::Value(std::to_string(10 + i % 4)),
                  data::Value(i + 1), data::Value(std::to_string(i % 50)),
                  data::Value(std::to_string(i % 300)), data::Value(q), data::Value(s),
                  data::Value("302" + std::to_string(i % 10)), data::Value(std::to_string(i % 90)),
                  data::Value(q), data::Value(s)});
        row.Run();
        row.Reset();
    }
    // Carries the account 611 that the bare statement has written into its text; the two have to
    // agree for the mirrors to match.
    db.Execute("INSERT INTO DBSys.VTransNastr (Nom, SM, UseAn, An1, An2, An3, An4, An5) VALUES "
               "(1, '611', 'Kt', '2', 'Reset', 'Reset', 'Reset', '1')");
    t.Commit();
}

} // namespace

int main() {
    testkit::TestServer server("bench-production-transfer-5520");
    auto firm = server.OpenFirm();
    Fill(*firm);
    data::Database& db = firm->Db();
    // Deletes the mirrors of the run before and then writes them again, so repeated bare runs do
    // not pile them up. The immediate mode takes the write lock at the start, not at the first
    // write.
    const auto bare = [&] {
        data::Transaction t(db, data::Transaction::Mode::Immediate);
        db.Execute("DELETE FROM DBSys.MesO WHERE Godina = ? AND Mesec = ? AND NInf = '5520' AND "
                   "GroupInf = '50'",
                   {data::Value(kYear), data::Value(kMonth)});
        // Each mirror swaps the sides. Record 123 becomes debit 6113, the last digit coming from
        // 3023, with 33 and 21 as first and fifth analytics, against credit 3041 with the old
        // debit analytics. The numbers start again from 1, and the filter on group 50 keeps
        // mirrors from being mirrored.
        db.Execute("INSERT INTO DBSys.MesO (Godina, Mesec, NInf, GroupInf, NStat, TextInf, SmDt, "
                   "DtAn1, DtAn2, DtAn3, DtAn4, DtAn5, KolDt, SumDt, SmKt, KtAn1, KtAn2, KtAn3, "
                   "KtAn4, KtAn5, KolKt, SumKt) SELECT Godina, Mesec, NInf, '50', ROW_NUMBER() "
                   "OVER (ORDER BY GroupInf, NStat), 'Производство', '611' || SUBSTR(SmKt, "
                   "LENGTH(SmKt), 1), KtAn2, '0', '0', '0', KtAn1, KolDt, SumDt, SmDt, DtAn1, "
                   "DtAn2, DtAn3, DtAn4, DtAn5, KolDt, SumDt FROM DBSys.MesO WHERE Godina = ? AND "
                   "Mesec = ? AND NInf = '5520' AND GroupInf <> '50'",
                   {data::Value(kYear), data::Value(kMonth)});
        t.Commit();
    };
    std::int64_t mirrors = 0;
    // Both sides work on the same table through the same session, and the count printed is that of
    // the last run.
    const auto run = benchutil::PairedMedians(5, bare, [&] {
        mirrors = analysis::BuildMonthlyTransfer5520(*firm, kYear, kMonth, analysis::kTransferInfo);
    });
    std::printf("%-16s %12s %12s %8s %10s\n", "run", "bare ms", "ours ms", "ratio", "mirrors");
    // The cast makes the count fit %lld on platforms where the 64-bit type is a plain long.
    std::printf("%-16s %12.1f %12.1f %8.2f %10lld\n", "transfer 5520", run.Bare * 1000,
                run.Ours * 1000, run.Ratio, static_cast<long long>(mirrors));
    return 0;
}
