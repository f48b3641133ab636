// Turnover accumulation of a million daily rows into an archive holding half their keys, side
// by side with the same work done by SQLite directly: one INSERT ... SELECT ... GROUP BY ...
// ON CONFLICT statement giving the same table, and a bare GROUP BY SUM over the rows. Prints
// the medians and their ratios.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>
#include <string>

#include "bench/BenchUtil.h"
#include "ledger/posting/TurnoverAccumulation.h"
#include "platform/data/Database.h"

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
    void Grouped() {
        std::string set;
        for (int m = 1; m <= 12; ++m)
            for (const char* side : {"DtM", "KtM"}) {
                const std::string c = side + std::to_string(m);
                set += c + " = " + c + " + excluded." + c + ", ";
            }
        const std::string sql = std::string("INSERT INTO A (") + kKey +
                                ", FDate, LDate, KVidVal, DtNach, KtNach, DtKraj, KtKraj" +
                                MonthList(nullptr) + ") SELECT " + kKey +
                                ", MIN(FDate), MAX(LDate), MIN(KVidVal), MIN(DtNach), "
                                "MIN(KtNach), MIN(DtKraj), MIN(KtKraj)" +
                                MonthList("SUM") + " FROM D GROUP BY " + kKey + " ON CONFLICT (" +
                                kKey + ") DO UPDATE SET " + set + "LDate = excluded.LDate";
        Exec("BEGIN; " + sql + "; COMMIT");
    }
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
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    Summary();
    benchmark::Shutdown();
    return 0;
}
