// Loading a million rows through data::Query beside a bare sqlite3_step loop that reads the same
// columns into plain rows (texts copied into strings). Prints the medians and their ratio, and
// each side's peak memory.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "bench/BenchUtil.h"
#include "platform/data/Database.h"
#include "platform/data/Query.h"

namespace {

// Both loads run the same SELECT against one temporary SQLite file, which TheStore() fills on
// first use. BareLoad and QueryLoad build the whole result and free it before returning, so a
// timing covers preparing, stepping, storing and releasing. The registered benchmarks time the two
// separately; Summary then compares them in turns and measures their memory.
constexpr int kRows = 1000000;

struct Store {
    Store() : db(path) {
        // The file is thrown away at exit, so the fill gives up the rollback journal and the disk
        // syncs for speed.
        db.ExecuteScript("PRAGMA journal_mode=OFF; PRAGMA synchronous=OFF");
        db.ExecuteScript("CREATE TABLE T (No INTEGER, Name VARCHAR(40) COLLATE BG, DataDoc DATE, "
                         "Suma REAL, Smetka VARCHAR(20) COLLATE BG)");
        // i runs from 0 to kRows - 1. Row 29 gets the date 2024-03-02 (29 % 28 is 1, plus 1), Suma
        // 36.25 and Smetka 3029. The day stays within 1 to 28, so the dates are valid.
        db.ExecuteScript(
            "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < " +
            std::to_string(kRows - 1) +
            ") INSERT INTO T SELECT i, 'Стока номер ' || i, '2024-03-' || "
            "printf('%02d', 1 + i % 28), (i % 997) * 1.25, '30' || (i % 40) FROM n");
    }
    ~Store() { std::remove(path.c_str()); }
    // Must stay declared before db: members are initialised in declaration order, and db is
    // constructed from this path.
    std::string path = "/tmp/pelva-bench-query-" + std::to_string(::getpid()) + ".db";
    data::Database db;
};

Store& TheStore() {
    static Store s;
    return s;
}

// The column order is tied to the indexes 0 to 4 in BareLoad and to the member order of PlainRow,
// which is filled by position.
const char* kSql = "SELECT No, Name, DataDoc, Suma, Smetka FROM T";

struct PlainRow {
    std::int64_t No;
    std::string Name;
    std::string DataDoc;
    double Suma;
    std::string Smetka;
};

std::string Text(sqlite3_stmt* st, int i) {
    const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(st, i));
    // An SQL NULL comes back as a null pointer and becomes an empty string. The byte count is
    // asked for after the text, so it is the length of the UTF-8 form just produced.
    return p ? std::string(p, static_cast<std::size_t>(sqlite3_column_bytes(st, i)))
             : std::string();
}

std::size_t BareLoad(sqlite3* db) {
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, kSql, -1, &st, nullptr);
    std::vector<PlainRow> rows;
    while (sqlite3_step(st) == SQLITE_ROW)
        rows.push_back({sqlite3_column_int64(st, 0), Text(st, 1), Text(st, 2),
                        sqlite3_column_double(st, 3), Text(st, 4)});
    sqlite3_finalize(st);
    return rows.size();
}

int QueryLoad(data::Database& db) {
    data::Query q(db);
    q.SetSQL(kSql);
    q.Open();
    return q.RecordCount();
}

void BM_BareStepLoop(benchmark::State& state) {
    // Fetched before the loop so that creating and filling the file stays out of the timing.
    auto& s = TheStore();
    for (auto _ : state)
        benchmark::DoNotOptimize(BareLoad(s.db.Handle()));
}
BENCHMARK(BM_BareStepLoop)->Unit(benchmark::kMillisecond);

void BM_QueryOpen(benchmark::State& state) {
    auto& s = TheStore();
    for (auto _ : state)
        benchmark::DoNotOptimize(QueryLoad(s.db));
}
BENCHMARK(BM_QueryOpen)->Unit(benchmark::kMillisecond);

void Summary() {
    auto& s = TheStore();
    const auto p = benchutil::PairedMedians(
        9, [&] { BareLoad(s.db.Handle()); }, [&] { QueryLoad(s.db); });
    std::printf("\nLoading %d rows of five columns (9 turns each):\n", kRows);
    benchutil::PrintPair("Query load vs sqlite3_step", "sqlite3_step loop", "data::Query Open", p);
    // Each side's peak in a child of its own, above the child that does nothing.
    const double base = benchutil::PeakMegabytesInChild([] {});
    const double bare = benchutil::PeakMegabytesInChild([&] { BareLoad(s.db.Handle()); }) - base;
    const double ours = benchutil::PeakMegabytesInChild([&] { QueryLoad(s.db); }) - base;
    // The ratio is Query over the bare loop: 300 MB against 200 MB prints 1.50.
    std::printf("%-36s %-28s %8.1f MB | %-26s %8.1f MB | ratio %.2f\n", "peak memory",
                "sqlite3_step loop", bare, "data::Query Open", ours, ours / bare);
}

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    Summary();
    benchmark::Shutdown();
    return 0;
}
