// Grouped sums over a million stored posting rows in a session database, as the ledger reports
// run them.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <memory>

#include "platform/core/DateTime.h"
#include "platform/core/Paths.h"
#include "platform/data/Query.h"
#include "platform/data/Session.h"

namespace {

// Seed() fills one table in a temporary session directory before any benchmark runs, and both
// benchmarks query it through the global session without changing it. One sums every posting by
// account; the other adds date parameters and an expression inside the sum. main owns the order:
// seed, run, close the session, delete the directory.
constexpr int kRows = 1000000;
// Accounts are dealt out in turn, so each gets 1,000,000 / 400 = 2,500 rows, and a full grouping
// must return exactly this many groups.
constexpr int kAccounts = 400;

std::string g_dir;
std::unique_ptr<data::Session> g_session;

void Seed() {
    // The process id keeps simultaneous runs apart; a directory left under the same name is
    // cleared first.
    g_dir = core::TempRoot() + "/pelva-bench-sum-" + std::to_string(::getpid());
    std::filesystem::remove_all(g_dir);
    g_session = std::make_unique<data::Session>(g_dir);
    auto& db = g_session->Db();
    db.ExecuteScript("CREATE TABLE DBPelva.Osch(Nom INTEGER, DataDoc DATE, "
                     "Smetka VARCHAR(12) COLLATE BG, SumDt CURRENCY, SumKt CURRENCY)");
    auto st = db.Prepare("INSERT INTO DBPelva.Osch VALUES (?, ?, ?, ?, ?)");
    const core::DateTime start = core::EncodeDate(2019, 1, 1);
    auto tx = std::make_unique<data::Transaction>(db);
    for (int i = 0; i < kRows; ++i) {
        if (i % 50000 == 0) { // commits in batches keep the write-ahead log small
            tx->Commit();
            // The new Transaction is constructed before the old one is destroyed, so the commit
            // has to come first. At i = 0 this only replaces an empty transaction; after that a
            // batch is 50,000 rows.
            tx = std::make_unique<data::Transaction>(db);
        }
        st.Bind(1, i);
        st.Bind(2, core::IncDay(start, i % 365));
        st.Bind(3, "411/" + std::to_string(i % kAccounts));
        // The product needs 64 bits: 999,999 * 7919 is about 7.9 billion. The remainder keeps raw
        // amounts below 10,000,000; row 2000 gives 15,838,000 and stores 5,838,000.
        st.Bind(4, core::Currency::FromRaw((std::int64_t{i} * 7919) % 10000000));
        st.Bind(5, core::Currency::FromRaw((std::int64_t{i} * 104729) % 10000000));
        st.Run();
    }
    // Commits the last batch, rows 950,000 to 999,999, which the loop leaves open.
    tx->Commit();
}

void BM_GroupedSum(benchmark::State& state) {
    for (auto _ : state) {
        data::Query q(*g_session);
        q.SetSQL("SELECT Smetka, SUM(SumDt) AS Dt, SUM(SumKt) AS Kt, COUNT(*) AS N "
                 "FROM DBPelva.Osch GROUP BY Smetka");
        q.Open();
        if (q.RecordCount() != kAccounts)
            state.SkipWithError("wrong group count");
        benchmark::DoNotOptimize(q.Sum("Dt"));
    }
    // This kind of counter is multiplied by the iterations itself, so it takes the rows of one
    // pass: 0.5 s a pass shows 2,000,000.
    state.counters["rows_per_second"] =
        benchmark::Counter(kRows, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_GroupedSum)->Unit(benchmark::kMillisecond);

void BM_GroupedSumForPeriod(benchmark::State& state) {
    for (auto _ : state) {
        data::Query q(*g_session);
        q.SetSQL("SELECT Smetka, SUM(SumDt - SumKt) AS Saldo FROM DBPelva.Osch "
                 "WHERE DataDoc >= :Ot AND DataDoc <= :Do GROUP BY Smetka");
        // The seeded dates run from 1 January to 31 December 2019, so the period keeps every row.
        // The benchmark measures the cost of the date test, not a smaller scan.
        q.ParamByName("Ot") = core::EncodeDate(2019, 1, 1);
        q.ParamByName("Do") = core::EncodeDate(2019, 12, 31);
        q.Open();
        benchmark::DoNotOptimize(q.RecordCount());
    }
    state.counters["rows_per_second"] =
        benchmark::Counter(kRows, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_GroupedSumForPeriod)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    // Unknown arguments stop the program before anything is written to disk.
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    Seed();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // The session is released before its directory is deleted.
    g_session.reset();
    std::filesystem::remove_all(g_dir);
    return 0;
}
