// The finished-goods stock grid rebuilt from 50,000 pieces with a city filter (the window's
// statement over its local SQL, the rows copied into the grid and the pieces already taken left
// out), beside the bare statement through the same local SQL, its rows read and nothing copied.
#include <benchmark/benchmark.h>

#include <string>

#include "custom/furniture/FinishedStock.h"
#include "platform/data/LocalSql.h"
#include "platform/data/MemTable.h"
#include "platform/data/Query.h"

namespace {

// Both benchmarks read one shared set of pieces, filled on first use and registered with the local
// SQL as NalTb. Cities go round by the piece number, so the filter for гр. Пловдив matches every
// fourth piece, 12,500 of them.
constexpr int kPieces = 50000;
const char* const kCities[] = {"гр. Пловдив", "гр. Варна", "гр. София", "гр. Бургас"};

// AppendRecord below passes its fifteen values by position, so they must keep this order of
// fields.
void DefineFields(data::MemTable& t) {
    for (const char* f : {"An1", "An2", "Mat", "KursNom", "KursZNum", "ZData", "Cust", "CustId",
                          "Exped_Date", "CuItemId", "DostCity", "PONum"})
        t.AddFieldDef(f, data::FieldType::String, 100);
    t.AddFieldDef("ScanFl", data::FieldType::Integer);
    t.AddFieldDef("RowType", data::FieldType::Integer);
    t.AddFieldDef("NalKol", data::FieldType::Float);
    t.CreateDataSet();
}

struct Pieces {
    Pieces() {
        DefineFields(rows);
        for (int i = 0; i < kPieces; ++i) {
            const std::string n = std::to_string(i);
            const std::string cust = std::to_string(10 + i % 300);
            // Piece 1234 becomes D-234.1234 in K24 and Z123, for customer 44 in гр. София.
            rows.AppendRecord({"300", "D-" + std::to_string(i % 500) + "." + n, "Диван " + n,
                               "K" + std::to_string(i / 50), "Z" + std::to_string(i / 10),
                               "2026-07-01", cust + " - Клиент", cust, "2026-07-20", "C-" + n,
                               kCities[i % 4], "PO-" + n, 0, 0, 1.0});
        }
        sql.Register("NalTb", rows);
        taken.CopyDataSet(rows, false);
        rows.First();
        // The first 20 pieces count as taken; five of them (0, 4, 8, 12 and 16) are in the
        // filtered city.
        for (int i = 0; i < 20; ++i, rows.Next()) {
            taken.Append();
            for (const data::FieldDef& f : rows.FieldDefs())
                taken.FieldByName(f.Name).SetValue(rows.FieldByName(f.Name).AsValue());
            taken.Post();
        }
    }
    data::MemTable rows, taken;
    data::LocalSql sql;
};

Pieces& Loaded() {
    // Built once, at the first call, which both benchmarks make before their timed loop.
    static Pieces p;
    return p;
}

void BM_StockGridRebuiltWithACityFilter(benchmark::State& state) {
    Pieces& p = Loaded();
    // The grid outlives the iterations, so each rebuild starts from the one before.
    data::MemTable grid;
    for (auto _ : state) {
        custom::RebuildStockGrid(p.sql, {"", "гр. Пловдив", ""}, p.taken, grid);
        benchmark::DoNotOptimize(grid.RecordCount());
    }
}
BENCHMARK(BM_StockGridRebuiltWithACityFilter)->Unit(benchmark::kMillisecond);

void BM_BareSelectWithACityFilter(benchmark::State& state) {
    Pieces& p = Loaded();
    for (auto _ : state) {
        data::Query q(p.sql);
        // The column is upper-cased, so the pattern has to be in capitals as well. The doubled
        // backslash reaches SQL as a single one.
        q.SetSQL("SELECT * FROM NalTb WHERE UPPER(DostCity) LIKE :city ESCAPE '\\' ORDER BY "
                 "Exped_Date, CustId, KursZNum, An2");
        q.ParamByName("city") = data::Value(custom::CityPattern("гр. Пловдив"));
        q.Open();
        int n = 0;
        for (q.First(); !q.Eof(); q.Next())
            ++n;
        // Keeps the compiler from dropping the count as unused.
        benchmark::DoNotOptimize(n);
    }
}
BENCHMARK(BM_BareSelectWithACityFilter)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
