// The trial balance (the turnover sheet of December over the year) of a firm whose year holds
// 1,000,000 postings over 20,000 accounts, a tenth of them still in the daily array: the sheet's
// rows built by the server's grouped statements. Prints the time, the rows and the growth of
// the process's peak memory while building them.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "bench/BenchUtil.h"
#include "ledger/posting/TurnoverSheetRows.h"
#include "platform/core/Paths.h"
#include "platform/data/Database.h"
#include "platform/data/MemTable.h"
#include "platform/data/Migrations.h"
#include "platform/data/Session.h"

namespace {

// Spread over the accounts this makes 50 debit and 50 credit postings for each.
constexpr int kPostings = 1000000;
constexpr int kAccounts = 20000;

// The peak never goes down, so the difference of two readings shows just the memory taken beyond
// the highest point reached before the first. Linux gives it in kilobytes.
long PeakKb() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss;
}

// The month columns of one side summed from the postings of that side.
std::string MonthSums(const char* side) {
    // Starts each sum with a comma so that the text can follow other columns, and goes from month
    // 1 to 12 in the order of the column names built in Firm. ELSE 0 gives a month without
    // postings a zero instead of a NULL.
    std::string out;
    for (int m = 1; m <= 12; ++m)
        out += std::string(", SUM(CASE WHEN Mesec = ") + std::to_string(m) + " AND Side = '" +
               side + "' THEN Suma ELSE 0 END)";
    return out;
}

// Owns the data folder and the session on it: filled when made, deleted when destroyed. The
// process id in the name keeps two runs at once out of each other's data.
struct Firm {
    Firm() {
        dir = core::TempRoot() + "/pelva-bench-trial-" + std::to_string(::getpid());
        std::filesystem::remove_all(dir);
        session = std::make_unique<data::Session>(dir);
        data::ApplyRegisteredMigrations(*session);
        data::Database& db = session->Db();
        // Counts from 0, hence the limit of one less than the number of postings. Posting 12 falls
        // in month 1 with 0.12, debit 1012 and credit 1087. The factor 7 shares no divisor with
        // 20,000, so the credits reach every account, and the added 3 keeps the two sides of a
        // posting on different accounts.
        db.ExecuteScript("CREATE TEMP TABLE P AS WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL "
                         "SELECT i + 1 FROM n WHERE i < " +
                         std::to_string(kPostings - 1) +
                         ") SELECT i, 1 + i % 12 AS Mesec, (i % 99991) / 100.0 AS Suma, "
                         "CAST(1000 + i % " +
                         std::to_string(kAccounts) + " AS TEXT) AS Dt, CAST(1000 + (i * 7 + 3) % " +
                         std::to_string(kAccounts) + " AS TEXT) AS Kt FROM n");
        std::string dtCols, ktCols;
        for (int m = 1; m <= 12; ++m) {
            dtCols += ", DtM" + std::to_string(m);
            ktCols += ", KtM" + std::to_string(m);
        }
        // Each posting goes to one table, by its number: those divisible by 10 to the daily one,
        // the rest to the archive. The daily table thus gets 4,000 accounts, debits on those
        // ending in 0 and credits on those ending in 3.
        for (const auto& [table, daily] :
             {std::pair{"DbSysA.S_OV_A", false}, std::pair{"DbSysD.S_OV_D", true}}) {
            const std::string where = daily ? "i % 10 = 0" : "i % 10 <> 0";
            db.ExecuteScript(
                std::string("INSERT INTO ") + table + " (Godina, Smetka, BelS" + dtCols + ktCols +
                ") SELECT 2012, Sm, 0" + MonthSums("D") + MonthSums("K") +
                " FROM (SELECT i, Mesec, Suma, Dt AS Sm, 'D' AS Side FROM temp.P "
                "WHERE " +
                where + " UNION ALL SELECT i, Mesec, Suma, Kt, 'K' FROM temp.P WHERE " + where +
                ") GROUP BY Sm");
        }
        // The postings themselves are no longer needed; the sheet is built from the monthly sums.
        db.ExecuteScript("DROP TABLE temp.P");
    }
    ~Firm() {
        // The session must let go of its database files before the folder is deleted.
        session.reset();
        std::filesystem::remove_all(dir);
    }
    std::unique_ptr<data::MemTable> Sheet() {
        ledger::SheetRequest r;
        r.Year = 2012;
        r.From = r.To = 12;
        return ledger::ComputeTurnoverSheet(*session, r);
    }
    std::string dir;
    std::unique_ptr<data::Session> session;
};

// Built at the first call and shared by the benchmark and the summary, so the slow filling happens
// once.
Firm& TheFirm() {
    static Firm f;
    return f;
}

void BM_TrialBalance(benchmark::State& state) {
    auto& f = TheFirm();
    for (auto _ : state)
        benchmark::DoNotOptimize(f.Sheet());
}
// A fixed number of passes, so the library does not search for one by repeating a slow sheet.
BENCHMARK(BM_TrialBalance)->Unit(benchmark::kMillisecond)->Iterations(3);

void Summary() {
    auto& f = TheFirm();
    const long before = PeakKb();
    int rows = 0;
    const double s = benchutil::MedianSeconds(5, [&] { rows = f.Sheet()->RecordCount(); });
    std::printf("\nTrial balance of %d postings over %d accounts: %d rows, median %.3f s, peak "
                "memory grew by %ld kB\n",
                kPostings, kAccounts, rows, s, PeakKb() - before);
}

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    // Fills the firm before the benchmarks start; otherwise the first timed pass could include it.
    TheFirm();
    benchmark::RunSpecifiedBenchmarks();
    Summary();
    benchmark::Shutdown();
    return 0;
}
