// The levels of the receivables and payables analysis over a loaded table of 100,000 debt rows:
// the counterparties' level, a regrouping of two counterparties' invoices and the monthly
// schedule, each through the window's local SQL; and the table's trip as a dataset stream
// (written by the server, read by the workstation) beside building the same rows.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>

#include "analysis/trade/DebtGroupings.h"
#include "analysis/trade/DebtLevelTables.h"
#include "analysis/trade/LevelQuery.h"
#include "analysis/trade/posting/DebtsAnalysisFill.h"
#include "bench/BenchUtil.h"
#include "platform/core/DateTime.h"
#include "platform/data/DataStream.h"
#include "platform/data/LocalSql.h"
#include "platform/data/MemTable.h"
#include "platform/data/Query.h"
#include "platform/data/Stream.h"
#include "platform/data/StreamLoaders.h"

namespace {

// DebtRows builds synthetic rows, and LoadedDebts registers them as a source for local SQL.
// RunDebtLevel turns a grouping and a drill path into a query over that source and opens it. The
// registered benchmark covers the counterparties' level alone; Summary, which runs after the
// benchmarks whatever filter was given, times the regrouping, the schedule and the stream's trip.
// The levels share one table from Half(), while the trip builds its own larger ones.
constexpr int kDebtClients = 2000;

// `rows` receivable rows: an invoice's opening or movement, due over the year.
std::unique_ptr<data::MemTable> DebtRows(int rows) {
    auto t = analysis::NewDebtsAnalysisTable();
    for (int i = 0; i < rows; ++i) {
        // Row 2007 belongs to K7 in month 4, with an amount of 10 + 13 * 0.5 = 16.5. In 100,000
        // rows each counterparty gets 50.
        const int k = i % kDebtClients, month = 1 + i % 12;
        const double amount = 10 + (i % 997) * 0.5;
        t->Append();
        t->FieldByName("Vid").SetAsInteger(2);
        t->FieldByName("Smetka").SetAsString(i % 3 == 0 ? "4111" : "411");
        t->FieldByName("ID_Klient").SetAsString("K" + std::to_string(k));
        t->FieldByName("Ime_Klient").SetAsString("Клиент " + std::to_string(k));
        t->FieldByName("ID_Valuta").SetAsString("1");
        // Two neighbouring rows share a number: 14 and 15 both get 7.
        t->FieldByName("N_Fra").SetAsString(std::to_string(i / 2));
        t->FieldByName("Id_Gr").SetAsString(std::to_string(k % 20));
        t->FieldByName("Ime_Duma").SetAsString("празен");
        t->FieldByName("Kl_Nom").SetAsString("празен");
        t->FieldByName("NPl").SetAsString("Празно");
        t->FieldByName("NED").SetAsInteger(i % 2 == 0 ? 789 : 7077);
        t->FieldByName("Sar1").SetAsInteger(i);
        t->FieldByName("SrokPl").SetAsDateTime(core::EncodeDate(2024, month, 10));
        t->FieldByName("DataDoc").SetAsDateTime(core::EncodeDate(2024, month, 1));
        t->FieldByName("Dni").SetAsInteger(i % 150);
        // Even rows carry a debit of the full amount, odd rows a credit of half. Row 8 puts 14 in
        // ObDt and KSDt, row 7 puts 6.75 in ObKt and KSKt. Since kDebtClients is even, all rows of
        // one counterparty fall on the same side.
        const bool invoice = i % 2 == 0;
        // These amounts are written as zero rather than left unset.
        for (const char* f : {"NSDt", "NSKt", "NKDt", "NKKt", "ObKDt", "ObKKt", "KKDt", "KKKt"})
            t->FieldByName(f).SetAsFloat(0);
        t->FieldByName("ObDt").SetAsFloat(invoice ? amount : 0);
        t->FieldByName("ObKt").SetAsFloat(invoice ? 0 : amount / 2);
        t->FieldByName("KSDt").SetAsFloat(invoice ? amount : 0);
        t->FieldByName("KSKt").SetAsFloat(invoice ? 0 : amount / 2);
        t->Post();
    }
    return t;
}

struct LoadedDebts {
    explicit LoadedDebts(int rows) : table(DebtRows(rows)) {
        sql.Register(analysis::kDebtsAnalysisSource, *table);
    }
    // Declared before sql, so it exists when sql registers it and is destroyed after sql.
    std::unique_ptr<data::MemTable> table;
    data::LocalSql sql;
};

// Builds the 100,000 rows on the first call; callers take the reference before they start timing.
LoadedDebts& Half() {
    static LoadedDebts l(100000);
    return l;
}

// Covers the whole way to a level: building the query, rendering it, running it and counting the
// rows. An empty path adds no drill step.
int RunDebtLevel(data::LocalSql& sql, int grouping, const std::vector<analysis::DrillStep>& path) {
    data::Query level(sql);
    analysis::RunRendered(level,
                          analysis::Render(analysis::DebtLevelQuery(grouping, 2, {}, 0, path)));
    return level.RecordCount();
}

void BM_CounterpartiesLevel(benchmark::State& state) {
    auto& l = Half();
    for (auto _ : state)
        benchmark::DoNotOptimize(RunDebtLevel(l.sql, 0, {}));
}
BENCHMARK(BM_CounterpartiesLevel)->Unit(benchmark::kMillisecond);

void Summary() {
    auto& l = Half();
    // One step that keeps two counterparties. K7 holds only credit rows and K8 only debit rows, so
    // the regrouping meets both kinds.
    const std::vector<analysis::DrillStep> two{
        {"ID_Klient", "IN", {data::Value("K7"), data::Value("K8")}}};
    // The level and the regrouping take the median of seven runs; the schedule and the 200,000-row
    // builds take three.
    const double level = benchutil::MedianSeconds(7, [&] { RunDebtLevel(l.sql, 0, {}); });
    const double regroup = benchutil::MedianSeconds(7, [&] { RunDebtLevel(l.sql, 3, two); });
    const double months = benchutil::MedianSeconds(3, [&] {
        auto m = analysis::MonthlyDebtsTable(*l.table, core::EncodeDate(2024, 1, 1),
                                             core::EncodeDate(2024, 12, 31), 2);
        benchmark::DoNotOptimize(m);
    });
    std::printf("\nOver %d debt rows (goal: a regrouping within 0.2 s): counterparties %.3f s; "
                "two counterparties' invoices %.3f s; the monthly schedule %.3f s\n",
                l.table->RecordCount(), level, regroup, months);

    const double build = benchutil::MedianSeconds(3, [] {
        auto t = DebtRows(200000);
        benchmark::DoNotOptimize(t);
    });
    // The trip builds its rows again inside the timing, so the stream's own cost is the difference
    // from build. With 1.0 s to build and 1.5 s for the trip, the ratio is 1.50 and the stream
    // took half as long as the building.
    const double trip = benchutil::MedianSeconds(3, [] {
        auto t = DebtRows(200000);
        const data::Bytes bytes = data::SaveDataSetToBytes(*t, true);
        // The stream is held through the base type because the loader takes the pointer itself by
        // reference, as it does loaded, which starts out null.
        std::unique_ptr<data::Stream> stream = std::make_unique<data::MemoryStream>(bytes);
        std::unique_ptr<data::MemTable> loaded;
        data::StreamToClientDataSet(stream, loaded, static_cast<std::int64_t>(bytes.size()), 0,
                                    true);
        benchmark::DoNotOptimize(loaded);
    });
    std::printf("200,000 rows built %.3f s; built, streamed and loaded %.3f s (ratio %.2f)\n",
                build, trip, trip / build);
}

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    Summary();
    return 0;
}
