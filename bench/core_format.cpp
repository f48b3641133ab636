// Throughput of the number formatter and the amount reader used by every grid and report.
#include <benchmark/benchmark.h>

#include "platform/core/Amount.h"
#include "platform/core/DateTime.h"
#include "platform/core/Format.h"

// The value moves by 0.01 each time, so successive calls format different numbers; it stays
// negative for some 123 million iterations.
static void BM_FormatFloatGrouped(benchmark::State& state) {
    double v = -1234567.891;
    for (auto _ : state) {
        benchmark::DoNotOptimize(core::FormatFloat("#,##0.00", v));
        v += 0.01;
    }
}
BENCHMARK(BM_FormatFloatGrouped);

// The amount is constant here, so the loop times nothing but the formatting.
static void BM_FormatFloatCurrency(benchmark::State& state) {
    core::Currency c = core::Currency::FromRaw(-12345678912);
    for (auto _ : state)
        benchmark::DoNotOptimize(core::FormatFloat("#,##0.00", c));
}
BENCHMARK(BM_FormatFloatCurrency);

// The baseline for the two readers below: digits and a point, with nothing to convert or skip.
static void BM_ParseAmountPlain(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(core::ParseAmount("1234.56"));
}
BENCHMARK(BM_ParseAmountPlain);

static void BM_ParseAmountCommaAndBlanks(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(core::ParseAmount("1 234,56"));
}
BENCHMARK(BM_ParseAmountCommaAndBlanks);

// Adds a sign and trailing Cyrillic letters to the blank and comma of the case above.
static void BM_ParseAmountFiltered(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(core::ParseAmount("-1 234,56 лв"));
}
BENCHMARK(BM_ParseAmountFiltered);

static void BM_IsoDate(benchmark::State& state) {
    core::DateTime d(43621.0);
    for (auto _ : state)
        benchmark::DoNotOptimize(core::ToIsoDate(d));
}
BENCHMARK(BM_IsoDate);

static void BM_FormatDateTime(benchmark::State& state) {
    // Has a fraction, unlike the whole 43621.0 of BM_IsoDate, to go with the mask's time part.
    core::DateTime d(43621.5854976852);
    for (auto _ : state)
        benchmark::DoNotOptimize(core::FormatDateTime("dd.mm.yyyy hh:nn:ss", d));
}
BENCHMARK(BM_FormatDateTime);

// Supplies main, which runs what the BENCHMARK lines registered; a new function without such a
// line is not run.
BENCHMARK_MAIN();
