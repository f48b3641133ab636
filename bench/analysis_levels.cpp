// The levels of the sales analysis over a loaded analysis table: 200,000 sales lines grouped by
// customer and month through the window's local SQL, beside the same grouped statement with the
// same bound values run bare by data::Query over a SQLite table of those lines; Back and a
// regrouping of a 100,000-line table; and the memory of the loaded table and of its level.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <memory>
#include <string>

#include "analysis/trade/DrillHistory.h"
#include "analysis/trade/LevelQuery.h"
#include "analysis/trade/posting/SalesAnalysisTable.h"
#include "bench/BenchUtil.h"
#include "platform/core/DateTime.h"
#include "platform/data/Database.h"
#include "platform/data/LocalSql.h"
#include "platform/data/MemTable.h"
#include "platform/data/Query.h"

namespace {

// 200,000 lines give each customer 100 lines.
constexpr int kCustomers = 2000;

// These bounds set the monthly columns of the table and the months of the query. The queries
// repeat them as ISO text, so the two forms have to be changed together.
const core::DateTime kFrom = core::EncodeDate(2024, 1, 1);
const core::DateTime kTo = core::EncodeDate(2024, 12, 31);

// The loaded analysis table of `rows` sales lines over the year, each line in its month's
// monthly columns.
std::unique_ptr<data::MemTable> Lines(int rows) {
    auto t = std::make_unique<data::MemTable>();
    // The fields must be in place before CreateDataSet, since the loop finds its columns by name.
    t->FieldDefs() = analysis::SalesAnalysisFields(kFrom, kTo);
    t->CreateDataSet();
    for (int i = 0; i < rows; ++i) {
        const int month = 1 + i % 12, day = 1 + (i / 12) % 28, k = i % kCustomers;
        const double cena = 10 + (i % 997) * 0.5, dds = cena * 0.2;
        t->Append();
        t->FieldByName("ID").SetValue(data::Value(static_cast<std::int64_t>(i)));
        t->FieldByName("Data").SetValue(data::Value(core::EncodeDate(2024, month, day)));
        t->FieldByName("No_Dok").SetAsString(std::to_string(i / 3));
        t->FieldByName("ID_Klient").SetAsString("K" + std::to_string(k));
        t->FieldByName("Ime_Klient").SetAsString("Клиент " + std::to_string(k));
        t->FieldByName("ID_Mat").SetAsString("M" + std::to_string(i % 300));
        t->FieldByName("ImeMat").SetAsString("Стока " + std::to_string(i % 300));
        t->FieldByName("REd_Cena").SetAsFloat(cena);
        t->FieldByName("RDDS").SetAsFloat(dds);
        t->FieldByName("RStoinost").SetAsFloat(cena + dds);
        t->FieldByName("Kurs").SetAsFloat(1);
        t->FieldByName("RKol").SetAsFloat(1 + i % 5);
        t->FieldByName("BelStorno").SetValue(data::Value(std::int64_t{0}));
        // The month has no leading zero: March fills M3_2024, DM3_2024 and KM3_2024 with the
        // total, the price and the quantity. The columns of the other months are not set.
        const std::string m = std::to_string(month) + "_2024";
        t->FieldByName("M" + m).SetAsFloat(cena + dds);
        t->FieldByName("DM" + m).SetAsFloat(cena);
        t->FieldByName("KM" + m).SetAsFloat(1 + i % 5);
        t->Post();
    }
    return t;
}

// The level of customers by month ("По месеци"), the window's query.
analysis::LevelQuery CustomersByMonth(int grouping = 3) {
    analysis::LevelOptions o;
    // Months turns the monthly columns on and MonthList says which; the list is built from the
    // same bounds as the table's fields.
    o.Months = true;
    o.MonthList = analysis::AnalysisMonths(kFrom, kTo);
    analysis::LevelQuery q = analysis::BuildLevelQuery(grouping, o);
    q.From = "2024-01-01";
    q.To = "2024-12-31";
    return q;
}

// Keeps the table and the SQL engine that reads it together. Members are destroyed in reverse
// order, so sql goes before the table registered with it; keep table declared first.
struct Loaded {
    explicit Loaded(int rows) : table(Lines(rows)) {
        sql.Register(analysis::kSalesAnalysisSource, *table);
    }
    std::unique_ptr<data::MemTable> table;
    data::LocalSql sql;
};

// The same lines in a SQLite table of their own, for the bare statement.
struct Stored {
    // path is declared before db and has its initial value by the time db opens it, so the order
    // of these two members matters.
    explicit Stored(data::MemTable& lines) : db(path) {
        // Gives up protection against a crash for a faster fill; the file is deleted afterwards
        // anyway.
        db.ExecuteScript("PRAGMA journal_mode=OFF; PRAGMA synchronous=OFF");
        std::string cols, marks;
        for (const data::FieldDef& f : lines.FieldDefs()) {
            const bool text = f.Type == data::FieldType::String || f.Type == data::FieldType::Date;
            const bool real = f.Type == data::FieldType::Float;
            // Dates are stored as text like the strings, floats as REAL and the rest as INTEGER.
            // BG is not a collation built into SQLite, so the connection has to provide it.
            cols += (cols.empty() ? "" : ", ") + f.Name +
                    (text   ? " TEXT COLLATE BG"
                     : real ? " REAL"
                            : " INTEGER");
            marks += marks.empty() ? "?" : ", ?";
        }
        // The rendered statement runs unchanged here and over the loaded table, so this must be
        // the table name it reads from.
        db.ExecuteScript("CREATE TABLE Glava (" + cols + ")");
        db.ExecuteScript("BEGIN");
        const std::string insert = "INSERT INTO Glava VALUES (" + marks + ")";
        // Walks the shared table with its own cursor and leaves it at the end.
        for (lines.First(); !lines.Eof(); lines.Next()) {
            std::vector<data::Value> values;
            for (const data::FieldDef& f : lines.FieldDefs()) {
                const data::Value v = lines.FieldByName(f.Name).AsValue();
                // A date is held as a number and becomes ISO text here, so that it compares
                // correctly with bounds such as "2024-01-01". A null date stays null.
                values.push_back(f.Type == data::FieldType::Date && !v.IsNull()
                                     ? data::Value(core::ToIsoDate(core::DateTime(v.AsFloat())))
                                     : v);
            }
            db.Execute(insert, values);
        }
        db.ExecuteScript("COMMIT");
    }
    // This body runs before db is closed. POSIX allows the name of an open file to be removed, and
    // the space is freed once the file is closed.
    ~Stored() { std::remove(path.c_str()); }
    std::string path = "/tmp/pelva-bench-analysis-" + std::to_string(::getpid()) + ".db";
    data::Database db;
};

// Rendering the statement is part of the measured work, here and in RunBare alike, so the two
// differ only in what the Query runs on.
int RunLevel(data::LocalSql& sql, const analysis::LevelQuery& q) {
    data::Query level(sql);
    analysis::RunRendered(level, analysis::Render(q));
    return level.RecordCount();
}

int RunBare(data::Database& db, const analysis::LevelQuery& q) {
    data::Query level(db);
    analysis::RunRendered(level, analysis::Render(q));
    return level.RecordCount();
}

// Built on the first call and then shared by the benchmarks and the summary, so the 200,000 lines
// are loaded once.
Loaded& Big() {
    static Loaded l(200000);
    return l;
}
// Finishes building after Big, whose table it reads, and so is destroyed before it; its destructor
// removes the file at normal exit.
Stored& BigStored() {
    static Stored s(*Big().table);
    return s;
}

void BM_LevelOverLoadedTable(benchmark::State& state) {
    // Fetched before the timed loop, so the loading is not counted.
    auto& l = Big();
    for (auto _ : state)
        benchmark::DoNotOptimize(RunLevel(l.sql, CustomersByMonth()));
}
BENCHMARK(BM_LevelOverLoadedTable)->Unit(benchmark::kMillisecond);

void BM_SameStatementBare(benchmark::State& state) {
    auto& s = BigStored();
    for (auto _ : state)
        benchmark::DoNotOptimize(RunBare(s.db, CustomersByMonth()));
}
BENCHMARK(BM_SameStatementBare)->Unit(benchmark::kMillisecond);

// The two levels a drill-down runs on the window, each with its totals: the goods of two
// customers (a regrouping under the path), and the customers again sorted by "Сума" (Back).
analysis::LevelQuery Plain(int grouping) {
    analysis::LevelQuery q = analysis::BuildLevelQuery(grouping, {});
    q.From = "2024-01-01";
    q.To = "2024-12-31";
    return q;
}

// Takes the path from the history instead of writing the condition by hand. Over 100,000 lines K7
// and K8 have 50 each, and these 100 lines cover six articles: M7, M107, M207, M8, M108 and M208.
void Regroup(data::LocalSql& sql) {
    analysis::DrillHistory h;
    h.Request("3", {});
    h.AfterLevel();
    h.Select({{"ID_Klient", "IN", {data::Value("K7"), data::Value("K8")}}}, "w,", "Контрагент");
    h.Request("5", {"Suma:D", "Order By Suma DESC", 3});
    analysis::LevelQuery goods = Plain(5);
    // The path is set before the totals are rendered, so the totals and the rows cover the same
    // lines.
    goods.Path = h.Filtar;
    data::Query totals(sql);
    analysis::RunRendered(totals, analysis::RenderTotals(goods));
    RunLevel(sql, goods);
}

// Has no path, so it groups all customers again; like Regroup it runs two statements, totals and
// then rows.
void Back(data::LocalSql& sql) {
    analysis::LevelQuery customers = Plain(3);
    customers.OrderBy = {{"Suma", true}};
    data::Query totals(sql);
    analysis::RunRendered(totals, analysis::RenderTotals(customers));
    RunLevel(sql, customers);
}

void Summary() {
    auto& s = BigStored();
    auto& l = Big();
    // The bare statement comes first and the level second, the order in which PrintPair takes
    // their names.
    const auto p = benchutil::PairedMedians(
        7, [&] { RunBare(s.db, CustomersByMonth()); },
        [&] { RunLevel(l.sql, CustomersByMonth()); });
    std::printf("\nCustomers by month over %d sales lines (7 turns each):\n",
                l.table->RecordCount());
    benchutil::PrintPair("Level vs bare grouped statement", "data::Query on SQLite",
                         "loaded table (LocalSql)", p);
    std::printf("Goal: ratio within 1.5.\n");

    // A table of its own size, loaded before the two timings that share it.
    Loaded half(100000);
    const double regroup = benchutil::MedianSeconds(7, [&] { Regroup(half.sql); });
    const double back = benchutil::MedianSeconds(7, [&] { Back(half.sql); });
    std::printf("Over %d lines (goal: each within 0.2 s): regrouping into two customers' goods "
                "%.3f s; Back to the customers by \"Сума\" %.3f s\n",
                half.table->RecordCount(), regroup, back);

    // Both lambdas load a fresh table, so the difference between the two figures is what the query
    // and its grouped rows add.
    const double table = benchutil::PeakMegabytesInChild([] {
        Loaded l(200000);
        benchmark::DoNotOptimize(l);
    });
    const double level = benchutil::PeakMegabytesInChild([] {
        Loaded l(200000);
        // Declared after l, so the query is released before the engine it reads from.
        data::Query q(l.sql);
        analysis::RunRendered(q, analysis::Render(CustomersByMonth()));
        benchmark::DoNotOptimize(q.RecordCount());
    });
    std::printf("Peak memory: loaded table %.0f MB; with the grouped level %.0f MB\n", table,
                level);
}

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    // Runs whatever benchmarks the command line selects, and loads the shared tables itself if
    // none of them did.
    Summary();
    benchmark::Shutdown();
    return 0;
}
