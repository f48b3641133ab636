// The month's depreciation run (CalcAmortization's computation) over 5,000 and 50,000 assets in
// service with a year of postings on their asset and depreciation accounts, half of them in each
// array, beside the bare grouped SELECT of their balances with its rows read out. Prints, for
// each size, the medians of both, their ratio, the rows and the bytes of the run's result; and
// the peak memory of each in a child of its own above a child that does nothing (the run's with
// its result).
#include <benchmark/benchmark.h>

#include <malloc.h>

#include <cstdio>
#include <functional>
#include <string>

#include "assets/posting/DepreciationRun.h"
#include "bench/AssetsFill.h"
#include "bench/BenchUtil.h"
#include "platform/data/Database.h"
#include "platform/data/Session.h"
#include "testing/TestServer.h"

using benchassets::Fill;
using benchassets::kYear;

namespace {

std::size_t TextBytes(const std::string& s) {
    return s.capacity() > 15 ? s.capacity() + 1 : 0;
}

// The bytes the run's result holds: its rows and the texts beyond them.
double ResultMegabytes(const std::vector<assets::DepreciationRow>& rows) {
    std::size_t bytes = rows.capacity() * sizeof(assets::DepreciationRow);
    for (const auto& r : rows)
        for (const std::string* s :
             {&r.Smetka, &r.I_N, &r.Ime, &r.Zveno, &r.Mol, &r.AmSmetka, &r.AmMSmetka, &r.AmVari,
              &r.RazSmetka, &r.RazMSmetka, &r.RazVari, &r.Zveno_raz, &r.DataPV})
            bytes += TextBytes(*s);
    return static_cast<double>(bytes) / (1024.0 * 1024.0);
}

void RunSize(int assetCount) {
    testkit::TestServer server("bench-monthly-depreciation-" + std::to_string(assetCount));
    auto firm = server.OpenFirm();
    Fill(*firm, assetCount);
    std::string sum = "DtNach - KtNach";
    for (int m = 1; m <= 11; ++m)
        sum += " + DtM" + std::to_string(m) + " - KtM" + std::to_string(m);
    const std::string grouped =
        "SELECT Smetka, An1, An2, An3, SUM(S) FROM (SELECT Smetka, An1, An2, An3, " + sum +
        " AS S FROM DbSysA.S_AMS_A WHERE Godina = ? AND BelS = 0 AND Smetka LIKE '2%' UNION ALL "
        "SELECT Smetka, An1, An2, An3, " +
        sum +
        " AS S FROM DbSysD.S_AMS_D WHERE Godina = ? AND BelS = 0 AND Smetka LIKE '2%') L GROUP "
        "BY Smetka, An1, An2, An3 ORDER BY Smetka, An1, An2, An3";
    // The grouped rows read out cell by cell, as any reader of them does.
    auto bare = [&] {
        auto st = firm->Db().Prepare(grouped);
        st.Bind({data::Value(kYear), data::Value(kYear)});
        std::size_t texts = 0;
        double saldo = 0;
        while (st.Step()) {
            for (int c = 0; c < 4; ++c)
                texts += st.ColumnText(c).size();
            saldo += st.ColumnDouble(4);
        }
        benchmark::DoNotOptimize(texts);
        benchmark::DoNotOptimize(saldo);
    };
    // Memory first, each child forked from a parent whose free heap is handed back.
    auto peak = [](const std::function<void()>& work) {
        ::malloc_trim(0);
        return benchutil::PeakMegabytesInChild(work);
    };
    const double base = peak([] {});
    const double bareMb = peak(bare) - base;
    double resultMb = 0;
    const double runMb = peak([&] {
                             const auto run = assets::ComputeMonthlyDepreciation(*firm, kYear, 12);
                             benchmark::DoNotOptimize(run);
                         }) -
                         base;
    std::size_t rows = 0;
    const auto pair = benchutil::PairedMedians(5, bare, [&] {
        const auto run = assets::ComputeMonthlyDepreciation(*firm, kYear, 12);
        rows = run.size();
        resultMb = ResultMegabytes(run);
    });
    std::printf("%8d %12.1f %12.1f %8.2f %8zu %10.1f", assetCount, pair.Bare * 1000,
                pair.Ours * 1000, pair.Ratio, rows, resultMb);
    std::printf(" %10.1f %10.1f\n", bareMb, runMb);
}

} // namespace

int main() {
    std::printf("%8s %12s %12s %8s %8s %10s %10s %10s\n", "assets", "grouped ms", "run ms", "ratio",
                "rows", "result MB", "bare MB", "run MB");
    for (const int assets : {5000, benchassets::kAssets})
        RunSize(assets);
    std::printf("(MB: peak above an idle child; the run's includes its result)\n");
    return 0;
}
