// Throughput of datasets at a million rows: appending and iterating a MemTable, and writing and
// reading the binary dataset stream (plain and compressed), the read into a MemTable beside
// decoding the same bytes alone.
#include <benchmark/benchmark.h>

#include "platform/core/DateTime.h"
#include "platform/data/DataStream.h"
#include "platform/data/MemTable.h"

namespace {

// Two kinds of table feed these benchmarks: a fresh one built inside the timed loop for appending,
// and the shared one from Table(), built once and used for iterating and as the source of the
// streams. DefineFields and Fill give both the same columns and rows, so the rates can be
// compared. Reading and decoding start from bytes saved before their loops, which keeps the
// writing out of their times.
constexpr int kRows = 1000000;

void DefineFields(data::MemTable& t) {
    t.AddFieldDef("No", data::FieldType::LargeInt, 0, true);
    t.AddFieldDef("Name", data::FieldType::String, 40);
    t.AddFieldDef("Datum", data::FieldType::Date);
    t.AddFieldDef("Suma", data::FieldType::Currency);
    t.AddFieldDef("Kol", data::FieldType::Float);
}

void Fill(data::MemTable& t, int rows) {
    // The fields are looked up by name once; the references are then reused for all rows, so the
    // loop doesn't time a million name searches.
    data::Field& no = t.FieldByName("No");
    data::Field& name = t.FieldByName("Name");
    data::Field& datum = t.FieldByName("Datum");
    data::Field& suma = t.FieldByName("Suma");
    data::Field& kol = t.FieldByName("Kol");
    const core::DateTime start = core::EncodeDate(2019, 1, 1);
    t.DisableControls();
    for (int i = 0; i < rows; ++i) {
        t.Append();
        no.SetAsInteger(i);
        // Rows 0, 3, 6 and so on get the longer text, the other two of every three the short one.
        name.SetAsString(i % 3 ? "Стока" : "Услуга за доставка");
        // The dates repeat after 365 rows: rows 0 and 365 both fall on 1 January 2019.
        datum.SetAsDateTime(core::DateTime(start.value + i % 365));
        // The LL suffix makes the product 64-bit. A million rows reach only 124,999,875, but an
        // int would overflow from about 17 million rows.
        suma.SetAsCurrency(core::Currency::FromRaw(i * 125LL));
        kol.SetAsFloat(i * 0.5);
        t.Post();
    }
    t.EnableControls();
}

const data::MemTable& Table() {
    // Built on the first call and kept until the process ends, so whichever benchmark runs first
    // pays for the fill before its own loop.
    static data::MemTable* t = [] {
        auto* m = new data::MemTable;
        DefineFields(*m);
        m->CreateDataSet();
        Fill(*m, kRows);
        return m;
    }();
    return *t;
}

void BM_MemTableAppend(benchmark::State& state) {
    for (auto _ : state) {
        data::MemTable t;
        DefineFields(t);
        // Unlike the shared table, this one has an index on No, defined before the data set is
        // created and filled.
        t.AddIndex({"PK", "No", true, true, false, false});
        t.CreateDataSet();
        Fill(t, kRows);
        benchmark::DoNotOptimize(t.RecordCount());
    }
    state.counters["rows/s"] = benchmark::Counter(static_cast<double>(state.iterations()) * kRows,
                                                  benchmark::Counter::kIsRate);
}
BENCHMARK(BM_MemTableAppend)->Unit(benchmark::kMillisecond);

void BM_MemTableIterate(benchmark::State& state) {
    // Moving the cursor changes the table, hence the cast; the object itself was not created
    // const. The rows stay as they were, so the stream benchmarks can still use them.
    auto& t = const_cast<data::MemTable&>(Table());
    data::Field& suma = t.FieldByName("Suma");
    for (auto _ : state) {
        std::int64_t total = 0;
        // First() is needed on every pass because the previous one left the cursor at the end. The
        // suma reference reads whichever row is current.
        for (t.First(); !t.Eof(); t.Next())
            total += suma.AsCurrency().Raw();
        benchmark::DoNotOptimize(total);
    }
    state.counters["rows/s"] = benchmark::Counter(static_cast<double>(state.iterations()) * kRows,
                                                  benchmark::Counter::kIsRate);
}
BENCHMARK(BM_MemTableIterate)->Unit(benchmark::kMillisecond);

void BM_StreamWrite(benchmark::State& state) {
    const bool compress = state.range(0) != 0;
    const data::MemTable& t = Table();
    // Lives outside the loop so that the last stream's size can be reported after it.
    std::size_t bytes = 0;
    for (auto _ : state) {
        data::Bytes b = data::SaveDataSetToBytes(t, compress);
        bytes = b.size();
        benchmark::DoNotOptimize(b.data());
    }
    // The total of rows over all passes, divided by the measured time: 10 passes in 2 s give
    // 5,000,000 rows/s.
    state.counters["rows/s"] = benchmark::Counter(static_cast<double>(state.iterations()) * kRows,
                                                  benchmark::Counter::kIsRate);
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_StreamWrite)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_StreamRead(benchmark::State& state) {
    const bool compress = state.range(0) != 0;
    const data::Bytes b = data::SaveDataSetToBytes(Table(), compress);
    for (auto _ : state) {
        // A new table with no fields defined for each pass; its construction and destruction are
        // timed along with the load.
        data::MemTable t;
        data::LoadDataSetFromBytes(b, t);
        benchmark::DoNotOptimize(t.RecordCount());
    }
    state.counters["rows/s"] = benchmark::Counter(static_cast<double>(state.iterations()) * kRows,
                                                  benchmark::Counter::kIsRate);
}
BENCHMARK(BM_StreamRead)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Decoding alone, beside the read above: the same bytes into the row packet (a value per cell)
// and into column storage, kept by no table.
void BM_StreamDecode(benchmark::State& state) {
    const bool compress = state.range(0) != 0;
    const bool columns = state.range(1) != 0;
    const data::Bytes b = data::SaveDataSetToBytes(Table(), compress);
    for (auto _ : state) {
        // The result is local to its branch, so freeing it is part of the time in both forms.
        if (columns) {
            data::DataSetColumns c = data::DecodeDataSetColumns(b);
            benchmark::DoNotOptimize(c.Rows.Size());
        } else {
            data::DataSetPacket p = data::DecodeDataSet(b);
            benchmark::DoNotOptimize(p.Rows.size());
        }
    }
    state.counters["rows/s"] = benchmark::Counter(static_cast<double>(state.iterations()) * kRows,
                                                  benchmark::Counter::kIsRate);
}
// The first argument is the compression, the second the target: {1, 0} decodes a compressed stream
// into the row packet.
BENCHMARK(BM_StreamDecode)
    ->ArgNames({"packed", "columns"})
    ->Args({0, 0})
    ->Args({0, 1})
    ->Args({1, 0})
    ->Args({1, 1})
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
