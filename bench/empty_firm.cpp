// The erasing of a firm before it goes live (admin::EmptyFirmData) on a firm whose archive holds
// 100,000 documents with 1,000,000 posting lines and their rows, invoice register and VAT ledger
// rows, beside the bare DELETE and UPDATE statements of the same tables in one transaction. Each
// run fills the tables again outside the timing.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "admin/posting/AdminOperations.h"
#include "platform/core/Paths.h"
#include "platform/data/Database.h"
#include "platform/data/Migrations.h"
#include "platform/data/Session.h"

namespace {

// One temporary firm, created on first use, serves both benchmarks. Every pass fills its tables
// with the clock stopped and then times the erasing, either by admin::EmptyFirmData or by a script
// put together from the firm's own lists of tables. Fill adds rows without clearing old ones, so
// each pass relies on the one before it having emptied the tables.
constexpr int kDocuments = 100000;
// The fill script has the 10 written into its SQL (i / 10, i % 10), so a change here must be made
// there too.
constexpr int kLinesPerDocument = 10;

struct Firm {
    Firm() {
        dir = core::TempRoot() + "/pelva-bench-empty-" + std::to_string(::getpid());
        std::filesystem::remove_all(dir);
        session = std::make_unique<data::Session>(dir);
        // The fill script creates no tables; they have to exist once the migrations have run.
        data::ApplyRegisteredMigrations(*session);
    }
    ~Firm() {
        // Members are destroyed only after this body, so the session is released by hand before
        // its directory goes.
        session.reset();
        std::filesystem::remove_all(dir);
    }
    void Fill() {
        const std::string docs = std::to_string(kDocuments);
        const std::string lines = std::to_string(kDocuments * kLinesPerDocument);
        session->Db().ExecuteScript(
            "BEGIN;"
            "INSERT INTO DbSysA.SYS_VD_A (Godina, Mesec, NED, SAR1, SAR2) WITH RECURSIVE n(i) AS "
            "(SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " +
            docs +
            ") SELECT 2024, 1 + i % 12, 789, i, 1 FROM n;"
            "INSERT INTO DbSysA.SYS_VS_A (Godina, Mesec, NED, SAR1, SAR2, SARN, NStat, DtSm, "
            "SumDt) WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < " +
            lines +
            " - 1) SELECT 2024, 1 + (i / 10) % 12, 789, 1 + i / 10, 1, i % 10, i % 10, '411', "
            "i % 1000 FROM n;"
            "INSERT INTO DBSys.F_PROD (NDoc, NCUST, Godina, Mesec, Sar1, Sar2) WITH RECURSIVE "
            "n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " +
            docs +
            ") SELECT printf('%010d', i), '1', 2024, 1 + i % 12, i, 1 FROM n;"
            "INSERT INTO DBSys.DDSPROD_EURO (Godina, Period, Vid, NDoc, Sar1, Sar2) WITH "
            "RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " +
            docs +
            ") SELECT 2024, 1 + i % 12, 1, printf('%010d', i), i, 1 FROM n;"
            "UPDATE DBSys.NumFakt_Prod SET NUMFakt = " +
            docs + "; COMMIT;");
    }
    std::string dir;
    std::unique_ptr<data::Session> session;
};

Firm& TheFirm() {
    static Firm firm;
    return firm;
}

void BM_EmptyFirmData(benchmark::State& state) {
    Firm& firm = TheFirm();
    for (auto _ : state) {
        state.PauseTiming();
        firm.Fill();
        state.ResumeTiming();
        // The callback ignores its two strings, so no reporting cost is added to the time.
        admin::EmptyFirmData(*firm.session, [](const std::string&, const std::string&) {});
    }
    state.counters["lines"] = kDocuments * kLinesPerDocument;
}
// A fixed count keeps the library from adding passes, each with its long untimed fill, to reach
// its minimum time.
BENCHMARK(BM_EmptyFirmData)->Unit(benchmark::kMillisecond)->Iterations(3);

// The same tables emptied and counters set by statements written out by hand.
void BM_BareStatements(benchmark::State& state) {
    Firm& firm = TheFirm();
    data::Database& db = firm.session->Db();
    std::vector<std::string> erased, counters;
    {
        // The table names are read once, before the loop. The enclosing block ends both statements
        // before the first script runs.
        auto st = db.Prepare("SELECT AliasName || '.' || TableName FROM DBSys.TbEmpt WHERE DelFlag "
                             "ORDER BY rowid");
        while (st.Step())
            erased.push_back(st.ColumnText(0));
        auto nt = db.Prepare("SELECT AliasName || '.' || TableName FROM DBSys.TbNumInit ORDER BY "
                             "rowid");
        while (nt.Step())
            counters.push_back(nt.ColumnText(0));
    }
    for (auto _ : state) {
        state.PauseTiming();
        firm.Fill();
        state.ResumeTiming();
        // IMMEDIATE takes the write lock at the start rather than at the first DELETE. Joining the
        // text is timed too, but is tiny beside the erasing.
        std::string script = "BEGIN IMMEDIATE;";
        for (const auto& t : erased)
            script += "DELETE FROM " + t + ";";
        // The column follows from the table's name: SAR1 where it contains SYS_VD, NUMFakt
        // otherwise, so a listed table must have that column. Only the row with the lowest rowid
        // is set to 0; in an empty table MIN gives NULL and nothing is updated.
        for (const auto& t : counters)
            script += "UPDATE " + t + " SET " +
                      (t.find("SYS_VD") != std::string::npos ? "SAR1" : "NUMFakt") +
                      " = 0 WHERE rowid = (SELECT MIN(rowid) FROM " + t + ");";
        // The whole script goes in one call, so the deletes and the counters are committed
        // together.
        db.ExecuteScript(script + "COMMIT;");
    }
    state.counters["lines"] = kDocuments * kLinesPerDocument;
}
BENCHMARK(BM_BareStatements)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

BENCHMARK_MAIN();
