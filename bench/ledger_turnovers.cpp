// Turnover accumulation of a million daily rows into an archive holding half their keys, side
// by side with the same work done by SQLite directly: one INSERT ... SELECT ... GROUP BY ...
// ON CONFLICT statement giving the same table, and a bare GROUP BY SUM over the rows. Then the
// same accumulation as a day's processing makes it: the archive and the day in files of their
// own, beside a change of a third file in one transaction, through a connection that keeps
// commit records, against the grouped upsert on a plain connection to the same files. Prints
// the medians and their ratios.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "bench/BenchUtil.h"
#include "ledger/posting/TurnoverAccumulation.h"
#include "platform/core/Paths.h"
#include "platform/data/Database.h"
#include "platform/data/Session.h"

namespace {

constexpr int kRows = 1000000;

std::string Layout(const std::string& name) {
    std::string months;
    for (int m = 1; m <= 12; ++m)
        months += ", DtM" + std::to_string(m) + " REAL NOT NULL DEFAULT 0, KtM" +
                  std::to_string(m) + " REAL NOT NULL DEFAULT 0";
    return "CREATE TABLE " + name +
           " (Godina INTEGER NOT NULL, Smetka VARCHAR(20) COLLATE BG NOT NULL, An1 VARCHAR(30) "
           "COLLATE BG NOT NULL DEFAULT '', An2 VARCHAR(30) COLLATE BG NOT NULL DEFAULT '', An3 "
           "VARCHAR(30) COLLATE BG NOT NULL DEFAULT '', An4 VARCHAR(30) COLLATE BG NOT NULL "
           "DEFAULT '', An5 VARCHAR(30) COLLATE BG NOT NULL DEFAULT '', BelS INTEGER NOT NULL "
           "DEFAULT 0, FDate DATE, LDate DATE, KVidVal INTEGER NOT NULL DEFAULT 0, DtNach REAL "
           "NOT NULL DEFAULT 0, KtNach REAL NOT NULL DEFAULT 0" +
           months +
           ", DtKraj REAL NOT NULL DEFAULT 0, KtKraj REAL NOT NULL DEFAULT 0, PRIMARY KEY "
           "(Godina, Smetka, An1, An2, An3, An4, An5, BelS))";
}

const char* kKey = "Godina, Smetka, An1, An2, An3, An4, An5, BelS";

std::string MonthList(const char* wrap) {
    std::string out;
    for (int m = 1; m <= 12; ++m)
        for (const char* side : {"DtM", "KtM"}) {
            const std::string c = side + std::to_string(m);
            out += ", " + (wrap ? std::string(wrap) + "(" + c + ")" : c);
        }
    return out;
}

std::string GroupedSql(const std::string& a, const std::string& d) {
    std::string set;
    for (int m = 1; m <= 12; ++m)
        for (const char* side : {"DtM", "KtM"}) {
            const std::string c = side + std::to_string(m);
            set += c + " = " + c + " + excluded." + c + ", ";
        }
    return "INSERT INTO " + a + " (" + kKey +
           ", FDate, LDate, KVidVal, DtNach, KtNach, DtKraj, KtKraj" + MonthList(nullptr) +
           ") SELECT " + kKey +
           ", MIN(FDate), MAX(LDate), MIN(KVidVal), MIN(DtNach), MIN(KtNach), MIN(DtKraj), "
           "MIN(KtKraj)" +
           MonthList("SUM") + " FROM " + d + " GROUP BY " + kKey + " ON CONFLICT (" + kKey +
           ") DO UPDATE SET " + set + "LDate = excluded.LDate";
}

struct Store {
    Store() : db(path) {
        db.ExecuteScript("PRAGMA journal_mode=OFF; PRAGMA synchronous=OFF");
        db.ExecuteScript(Layout("A") + ";" + Layout("D") + ";" + Layout("A0"));
        db.ExecuteScript(
            "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < " +
            std::to_string(kRows - 1) +
            ") INSERT INTO D (Godina, Smetka, An1, An2, BelS, FDate, LDate, DtM3, "
            "KtM3, DtM4) SELECT 2024, '30' || (i % 40), 'К' || (i / 40), 'С' || (i % "
            "7), i % 2, '2024-03-01', '2024-04-' || printf('%02d', 1 + i % 28), "
            "(i % 997) * 1.25, (i % 13) - 6.5, i % 5 FROM n");
        db.ExecuteScript("INSERT INTO A0 SELECT * FROM D WHERE rowid % 2 = 0");
    }
    ~Store() { std::remove(path.c_str()); }
    void Restore() { db.ExecuteScript("DELETE FROM A; INSERT INTO A SELECT * FROM A0"); }
    void Grouped() { Exec("BEGIN; " + GroupedSql("A", "D") + "; COMMIT"); }
    void BareGroupBy() {
        sqlite3_stmt* st = nullptr;
        const std::string sql =
            std::string("SELECT ") + kKey + MonthList("SUM") + " FROM D GROUP BY " + kKey;
        sqlite3_prepare_v2(db.Handle(), sql.c_str(), -1, &st, nullptr);
        double sink = 0;
        while (sqlite3_step(st) == SQLITE_ROW)
            sink += sqlite3_column_double(st, 8);
        sqlite3_finalize(st);
        benchmark::DoNotOptimize(sink);
    }
    void Accumulate() {
        if (!ledger::AccumulateTurnoverTables(db, "main", "A", "main", "D").Ok)
            std::fprintf(stderr, "accumulation failed\n");
    }
    void Exec(const std::string& sql) {
        char* err = nullptr;
        if (sqlite3_exec(db.Handle(), sql.c_str(), nullptr, nullptr, &err) != SQLITE_OK) {
            std::fprintf(stderr, "%s\n", err ? err : "?");
            sqlite3_free(err);
        }
    }
    std::string path = "/tmp/pelva-bench-turnovers-" + std::to_string(::getpid()) + ".db";
    data::Database db;
};

Store& TheStore() {
    static Store s;
    return s;
}

void BM_AccumulateTurnoverTables(benchmark::State& state) {
    auto& s = TheStore();
    for (auto _ : state) {
        state.PauseTiming();
        s.Restore();
        state.ResumeTiming();
        s.Accumulate();
    }
}
BENCHMARK(BM_AccumulateTurnoverTables)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_BareGroupedUpsert(benchmark::State& state) {
    auto& s = TheStore();
    for (auto _ : state) {
        state.PauseTiming();
        s.Restore();
        state.ResumeTiming();
        s.Grouped();
    }
}
BENCHMARK(BM_BareGroupedUpsert)->Unit(benchmark::kMillisecond)->Iterations(1);

// The archive in DbSysA, the day in DbSysD and the day's state in DBSys of one folder, written
// through a session (commit records kept) and through a plain connection to the same files.
struct Files {
    // Without `wal` the files are in SQLite's rollback journal mode, which commits the attached
    // files whole by itself (its super-journal), and only the plain connection writes them.
    explicit Files(bool wal = true) {
        std::filesystem::remove_all(dir);
        session = std::make_unique<data::Session>(dir);
        auto& d = session->Db();
        d.ExecuteScript(Layout("DbSysA.A") + ";" + Layout("DbSysD.D") + ";" + Layout("DbSysA.A0") +
                        "; CREATE TABLE DBSys.DayState (State TEXT); INSERT INTO DBSys.DayState "
                        "VALUES ('800')");
        bare = std::make_unique<data::Database>(dir + "/Bare.db");
        for (const char* alias : {"DBSys", "DbSysA", "DbSysD"})
            bare->Attach(session->FilePath(alias), alias);
        bare->ExecuteScript(
            "BEGIN; WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < " +
            std::to_string(kRows - 1) +
            ") INSERT INTO DbSysD.D (Godina, Smetka, An1, An2, BelS, FDate, LDate, DtM3, "
            "KtM3, DtM4) SELECT 2024, '30' || (i % 40), 'К' || (i / 40), 'С' || (i % "
            "7), i % 2, '2024-03-01', '2024-04-' || printf('%02d', 1 + i % 28), "
            "(i % 997) * 1.25, (i % 13) - 6.5, i % 5 FROM n; INSERT INTO DbSysA.A0 SELECT * "
            "FROM DbSysD.D WHERE rowid % 2 = 0; COMMIT");
        if (!wal) {
            session.reset();
            bare->ExecuteScript(
                "PRAGMA main.journal_mode=DELETE; PRAGMA DBSys.journal_mode=DELETE; "
                "PRAGMA DbSysA.journal_mode=DELETE; PRAGMA "
                "DbSysD.journal_mode=DELETE");
        }
    }
    // The longest a reader of the archive waited for one read while `write` ran.
    double LongestRead(const std::function<void()>& write) {
        std::atomic<bool> done{false};
        double longest = 0;
        refused = 0;
        std::thread reader([&] {
            data::DatabaseOptions o;
            o.ReadOnly = true;
            data::Database r(session ? session->FilePath("DbSysA") : dir + "/DbSysA.db", o);
            while (!done.load()) {
                const auto a = std::chrono::steady_clock::now();
                try {
                    r.QueryValue("SELECT count(*) FROM A WHERE rowid < 1000");
                } catch (const data::DatabaseError&) {
                    ++refused; // waited out the busy timeout
                }
                longest = std::max(
                    longest,
                    std::chrono::duration<double>(std::chrono::steady_clock::now() - a).count());
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            }
        });
        write();
        done = true;
        reader.join();
        return longest;
    }
    ~Files() {
        session.reset();
        bare.reset();
        std::filesystem::remove_all(dir);
    }
    void Restore() {
        bare->ExecuteScript("BEGIN; DELETE FROM DbSysA.A; INSERT INTO DbSysA.A SELECT * FROM "
                            "DbSysA.A0; COMMIT");
        for (const char* alias : {"DBSys", "DbSysA", "DbSysD"})
            bare->ExecuteScript(std::string("PRAGMA ") + alias + ".wal_checkpoint(TRUNCATE)");
    }
    void Grouped() {
        bare->ExecuteScript("BEGIN; UPDATE DBSys.DayState SET State = '801'; " +
                            GroupedSql("DbSysA.A", "DbSysD.D") + "; COMMIT");
    }
    // The accumulation in one transaction with the day's state, with commit records kept or on
    // the plain connection.
    void Accumulate(bool records) {
        auto& d = records ? session->Db() : *bare;
        data::Transaction t(d);
        d.Execute("UPDATE DBSys.DayState SET State = '801'");
        if (!ledger::AccumulateTurnoverTables(d, "DbSysA", "A", "DbSysD", "D").Ok)
            std::fprintf(stderr, "accumulation failed\n");
        t.Commit();
    }
    static inline int made = 0;
    std::string dir = core::TempRoot() + "/pelva-bench-turnover-files-" +
                      std::to_string(::getpid()) + "-" + std::to_string(made++);
    std::unique_ptr<data::Session> session;
    std::unique_ptr<data::Database> bare;
    int refused = 0; // reads LongestRead saw fail on a lock
};

// The accumulation as the day's processing makes it, with commit records and without, beside
// the grouped upsert on the same files.
void FilesSummary(int turns) {
    Files f;
    f.Restore();
    f.Grouped();
    f.bare->ExecuteScript("CREATE TEMP TABLE G AS SELECT * FROM DbSysA.A");
    const auto grouped = benchutil::PairedMedians(
        turns, [&] { f.Grouped(); }, [&] { f.Accumulate(true); }, [&] { f.Restore(); });
    const bool same =
        f.bare
            ->QueryValue("SELECT (SELECT count(*) FROM (SELECT * FROM DbSysA.A EXCEPT SELECT * "
                         "FROM temp.G)) + (SELECT count(*) FROM (SELECT * FROM temp.G EXCEPT "
                         "SELECT * FROM DbSysA.A))")
            .AsLargeInt() == 0;
    const auto records = benchutil::PairedMedians(
        turns, [&] { f.Accumulate(false); }, [&] { f.Accumulate(true); }, [&] { f.Restore(); });
    std::printf("\nThe same in files of their own (DbSysA, DbSysD) in one transaction with a row "
                "of DBSys, durable (%d turns each):\n",
                turns);
    benchutil::PrintPair("with commit records vs grouped upsert", "INSERT..ON CONFLICT, plain",
                         "Accumulate, records kept", grouped);
    benchutil::PrintPair("with commit records vs without", "Accumulate, plain connection",
                         "Accumulate, records kept", records);
    std::printf("same archive table from both: %s\n", same ? "yes" : "NO");
    f.Restore();
    const double walRead = f.LongestRead([&] { f.Accumulate(true); });

    // SQLite's own commit across files: the rollback journal, where readers wait for writers.
    Files j(false);
    const auto journal = benchutil::PairedMedians(
        turns, [&] { f.Accumulate(false); }, [&] { j.Accumulate(false); },
        [&] {
            f.Restore();
            j.Restore();
        });
    j.Restore();
    const double journalRead = j.LongestRead([&] { j.Accumulate(false); });
    benchutil::PrintPair("rollback journal vs write-ahead log", "Accumulate, log, plain",
                         "Accumulate, journal, plain", journal);
    std::printf("longest read of the archive during the accumulation: %.3f s with records kept "
                "(write-ahead log, %d refused), %.3f s in rollback journal mode (%d refused on "
                "the lock)\n",
                walRead, f.refused, journalRead, j.refused);
}

void Summary() {
    auto& s = TheStore();
    const auto restore = [&] { s.Restore(); };
    // The grouped statement's table kept, then ours made last.
    s.Restore();
    s.Grouped();
    s.Exec("CREATE TEMP TABLE G AS SELECT * FROM A");
    const auto grouped = benchutil::PairedMedians(
        5, [&] { s.Grouped(); }, [&] { s.Accumulate(); }, restore);
    const bool same = s.db.QueryValue("SELECT (SELECT count(*) FROM (SELECT * FROM A EXCEPT "
                                      "SELECT * FROM temp.G)) + (SELECT count(*) FROM (SELECT * "
                                      "FROM temp.G EXCEPT SELECT * FROM A))")
                          .AsLargeInt() == 0;
    const auto bare = benchutil::PairedMedians(
        5, [&] { s.BareGroupBy(); }, [&] { s.Accumulate(); }, restore);
    std::printf("\nTurnover accumulation, %d daily rows into an archive of %d (5 turns each):\n",
                kRows, kRows / 2);
    benchutil::PrintPair("accumulation vs one grouped upsert", "INSERT..GROUP BY..ON CONFLICT",
                         "AccumulateTurnoverTables", grouped);
    benchutil::PrintPair("accumulation vs a bare GROUP BY SUM", "SELECT..GROUP BY",
                         "AccumulateTurnoverTables", bare);
    std::printf("same archive table from both: %s\n", same ? "yes" : "NO");
}

} // namespace

int main(int argc, char** argv) {
    // --files [turns]: only the accumulation in files of their own.
    if (argc >= 2 && std::string(argv[1]) == "--files") {
        FilesSummary(argc >= 3 ? std::atoi(argv[2]) : 5);
        return 0;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    Summary();
    FilesSummary(5);
    benchmark::Shutdown();
    return 0;
}
