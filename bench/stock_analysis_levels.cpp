// The stock availability levels over a loaded stock table: the cross table of materials by
// warehouses of 200,000 stock rows over 200 warehouses, beside its grouped statement run bare by
// data::Query over a SQLite table of those rows; and the materials' level of a 100,000-row table
// (a regrouping of the window); the grouped statement through the window's local SQL shows what
// the pivot adds.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <memory>
#include <string>

#include "analysis/trade/StockLevels.h"
#include "analysis/trade/posting/StockAnalysisFill.h"
#include "platform/data/Database.h"
#include "platform/data/LocalSql.h"
#include "platform/data/MemTable.h"
#include "platform/data/Query.h"

namespace {

// Also the stride of StockRows: the warehouse changes on every row and the material once per 200
// rows, so another value here changes how many materials a table holds.
constexpr int kWarehouses = 200;

// Up to 200 * 1000 rows, each row is a distinct pair of warehouse and material: row 0 is warehouse
// 1 with M0, row 199 is warehouse 200 with M0, row 200 is warehouse 1 with M1. So 200,000 rows
// make 200,000 pairs, and 100,000 rows hold 500 materials.
std::unique_ptr<data::MemTable> StockRows(int rows) {
    auto t = std::make_unique<data::MemTable>();
    t->FieldDefs() = analysis::StockAnalysisFields();
    t->CreateDataSet();
    for (int i = 0; i < rows; ++i) {
        const std::string skl = std::to_string(1 + i % kWarehouses);
        const std::string mat = "M" + std::to_string((i / kWarehouses) % 1000);
        t->Append();
        t->FieldByName("ID_Sklad").SetAsString(skl);
        t->FieldByName("Name_Sklad").SetAsString("Склад " + skl);
        t->FieldByName("ID_Mat").SetAsString(mat);
        t->FieldByName("ID_Mat_No_Part").SetAsString(mat);
        t->FieldByName("Name_Mat").SetAsString("Материал " + mat);
        t->FieldByName("Miarka").SetAsString("бр.");
        t->FieldByName("Tip").SetAsString("S");
        t->FieldByName("Smetka").SetAsString("304");
        t->FieldByName("KorSm").SetAsString(std::to_string(400 + i % 7));
        t->FieldByName("NK").SetAsFloat(i % 13);
        t->FieldByName("PrK").SetAsFloat(i % 5);
        t->FieldByName("RzK").SetAsFloat(i % 3);
        // Equals NK + PrK - RzK of the same row and can be zero or negative: row 0 gives 0, row 14
        // gives 1 + 4 - 2 = 3, row 65 gives 0 + 0 - 2 = -2.
        t->FieldByName("KrK").SetAsFloat(i % 13 + i % 5 - i % 3);
        t->FieldByName("NS").SetAsFloat(i % 130);
        t->FieldByName("KrS").SetAsFloat(i % 130);
        t->Post();
    }
    return t;
}

struct LoadedStock {
    explicit LoadedStock(int rows) : table(StockRows(rows)) {
        sql.Register(analysis::kStockSource, *table);
    }
    // Declared before sql, so it is built first and destroyed last; sql is registered over this
    // table and must not outlive it.
    std::unique_ptr<data::MemTable> table;
    data::LocalSql sql;
};

// Filled on the first call and shared by the benchmarks that call it. They call it ahead of their
// state loop, so the fill stays out of the measured time, and re-entering a benchmark function
// does not repeat it.
LoadedStock& Big() {
    static LoadedStock l(200000);
    return l;
}

// The grouped statement of the cross table over a SQLite table of the same rows.
struct StoredStock {
    explicit StoredStock(data::MemTable& rows) : db(path) {
        // With the rollback journal off there is no second file beside the database for the
        // destructor to remove.
        db.ExecuteScript("PRAGMA journal_mode=OFF; PRAGMA synchronous=OFF");
        db.ExecuteScript("CREATE TABLE InterNal (ID_Sklad TEXT, ID_Mat TEXT, Name_Mat TEXT, "
                         "Miarka TEXT, KrK REAL)");
        // One transaction around the whole fill; otherwise SQLite would commit each of the 200,000
        // inserts separately.
        db.ExecuteScript("BEGIN");
        for (rows.First(); !rows.Eof(); rows.Next())
            db.Execute("INSERT INTO InterNal VALUES (?, ?, ?, ?, ?)",
                       {rows.FieldByName("ID_Sklad").AsValue(),
                        rows.FieldByName("ID_Mat").AsValue(),
                        rows.FieldByName("Name_Mat").AsValue(),
                        rows.FieldByName("Miarka").AsValue(), rows.FieldByName("KrK").AsValue()});
        db.ExecuteScript("COMMIT");
    }
    // Runs before db is destroyed, so the name is unlinked while the file is still open; POSIX
    // keeps the data until it is closed.
    ~StoredStock() { std::remove(path.c_str()); }
    // Must stay above db: members are initialised in declaration order and db(path) reads this
    // string. The process id keeps parallel runs on separate files.
    std::string path = "/tmp/pelva-bench-stock-" + std::to_string(::getpid()) + ".db";
    data::Database db;
};

void BM_CrossTableOfTheLoadedTable(benchmark::State& state) {
    auto& l = Big();
    for (auto _ : state)
        benchmark::DoNotOptimize(
            analysis::BuildStockCrossTable(l.sql, {}, {}, "0.000")->RecordCount());
}
BENCHMARK(BM_CrossTableOfTheLoadedTable)->Unit(benchmark::kMillisecond);

void BM_GroupedStatementBare(benchmark::State& state) {
    static StoredStock s(*Big().table);
    for (auto _ : state) {
        data::Query q(s.db);
        // Each pair has a single row, so the sum is that row's KrK, and HAVING drops pairs such as
        // warehouse 1 with M0, whose KrK is 0. The ids are TEXT, so the order is by characters:
        // M10 comes before M2.
        q.SetSQL("SELECT ID_Sklad, ID_Mat, Sum(KrK) AS Kol, min(Name_Mat) AS Name_mat, "
                 "min(Miarka) AS Mqrka FROM InterNal GROUP BY ID_Sklad, ID_Mat HAVING Sum(KrK) "
                 "<> 0 ORDER BY 2, 1");
        q.Open();
        benchmark::DoNotOptimize(q.RecordCount());
    }
}
BENCHMARK(BM_GroupedStatementBare)->Unit(benchmark::kMillisecond);

// The same grouped statement through the window's local SQL, without the pivot.
void BM_GroupedStatementOverLoadedTable(benchmark::State& state) {
    auto& l = Big();
    for (auto _ : state) {
        data::Query q(l.sql);
        q.SetSQL("SELECT ID_Sklad, ID_Mat, Sum(KrK) AS Kol, min(Name_Mat) AS Name_mat, "
                 "min(Miarka) AS Mqrka FROM \"InterNal\" GROUP BY ID_Sklad, ID_Mat ORDER BY 2, 1");
        q.Open();
        benchmark::DoNotOptimize(q.RecordCount());
    }
}
BENCHMARK(BM_GroupedStatementOverLoadedTable)->Unit(benchmark::kMillisecond);

void BM_RegroupMaterialsOf100000Rows(benchmark::State& state) {
    // A separate table, so running this benchmark alone by filter never fills the one in Big.
    static LoadedStock l(100000);
    for (auto _ : state) {
        data::Query q(l.sql);
        analysis::RunRendered(q, analysis::StockLevelSql(analysis::kStockMaterial, {}, {}));
        benchmark::DoNotOptimize(q.RecordCount());
    }
}
BENCHMARK(BM_RegroupMaterialsOf100000Rows)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
