// The print of the account turnover sheet (level 1) of 5,000 accounts in its layout, written to
// PDF as the pages are laid out; the peak memory beside the level alone and beside the level
// with the layout's copy of it, at 5,000 and 50,000 accounts, so that what grows with the rows
// shows. Then the general ledger (level 10) of about 500 and 2,000 pages prepared for the
// preview with its page spool: what the pages add beside the rows stays flat.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "analysis/accounts/shared/AccountAnalysisLayouts.h"
#include "bench/BenchUtil.h"
#include "common/ClientSession.h"
#include "platform/core/Paths.h"
#include "platform/data/MemTable.h"
#include "platform/report/Output.h"
#include "platform/report/PreparedPages.h"
#include "platform/ui/Application.h"

namespace {

// The turnover sheet as level 1 gives it.
void Sheet(data::MemTable& t, int rows) {
    // Fields are defined before CreateDataSet, and AppendRecord gives its values in this same
    // order: two texts, then six amounts.
    t.AddFieldDef("Smetka", data::FieldType::String, 20);
    t.AddFieldDef("ms_text", data::FieldType::String, 80);
    for (const char* f : {"NP_DT_St", "NP_KT_St", "DV_DT_St", "DV_KT_St", "KP_DT_St", "KP_KT_St"})
        t.AddFieldDef(f, data::FieldType::Float);
    t.CreateDataSet();
    for (int i = 0; i < rows; ++i) {
        // The amounts repeat after 997 rows and are never all zero. Row 3 has v = 30.25, so it
        // holds 30.25, 0, 60.5, 30.25, 60.5 and 0, which agree: 30.25 + 60.5 - 30.25 = 60.5.
        const double v = 10.0 * (i % 997) + 0.25;
        t.AppendRecord({std::to_string(100000 + i), "Сметка номер " + std::to_string(i), v, 0.0,
                        2 * v, v, 2 * v, 0.0});
    }
}

// Makes a new layout on each call, so a print starts without the rows of an earlier one. The level
// is copied into the layout's own CDS_QR, so two sets of the rows are held while the pages are
// written.
void PrintToPdf(data::MemTable& level, const std::string& path) {
    auto layout = ui::MakeForm<analysis::TPrnIntObr_Frm>();
    layout->ApplyMasks();
    layout->Text("PerLb").SetCaption("За периода 01.03.2024 - 31.03.2024");
    layout->CDS_QR.CopyDataSet(level, true);
    auto pdf = report::PdfPageWriter(path);
    layout->QRep.WriteTo(*pdf);
}

// The process id keeps two runs at the same time from sharing a file. Callers take the path once
// and keep it, since they need the same text again to remove the file.
std::string TempPath(const char* what) {
    return core::TempRoot() + "/pelva-bench-turnover-" + what + "-" + std::to_string(::getpid()) +
           ".pdf";
}

void BM_TurnoverSheetPrintToPdf(benchmark::State& state) {
    data::MemTable level;
    // Filled before the timed loop, so only the layout, its copy of the rows and the writing of
    // the PDF are measured.
    Sheet(level, static_cast<int>(state.range(0)));
    const std::string path = TempPath("print");
    for (auto _ : state)
        PrintToPdf(level, path);
    std::remove(path.c_str());
}
// Wall-clock time is used so that waiting on the file counts too, which CPU time would leave out.
BENCHMARK(BM_TurnoverSheetPrintToPdf)->Arg(5000)->Unit(benchmark::kMillisecond)->UseRealTime();

void PeakMemory() {
    const std::string path = TempPath("peak");
    for (int rows : {5000, 50000}) {
        // Each of the three measurements builds its own table inside the lambda, so the cost of
        // the rows is part of each peak and cancels out in the difference.
        const double base = benchutil::PeakMegabytesInChild([&] {
            data::MemTable level;
            Sheet(level, rows);
        });
        const double copied = benchutil::PeakMegabytesInChild([&] {
            data::MemTable level, copy;
            Sheet(level, rows);
            copy.CopyDataSet(level, true);
        });
        const double printed = benchutil::PeakMegabytesInChild([&] {
            data::MemTable level;
            Sheet(level, rows);
            PrintToPdf(level, path);
        });
        std::printf("%6d accounts: sheet alone %7.1f MB, with the layout's copy %7.1f MB, printed "
                    "to PDF %7.1f MB (+%.1f MB over the copy)\n",
                    rows, base, copied, printed, printed - copied);
    }
    std::remove(path.c_str());
}

// The general ledger: `accounts` accounts of 20 correspondents each, with their balances.
void Ledger(data::MemTable& rows, data::MemTable& balances, int accounts) {
    rows.AddFieldDef("Smetka", data::FieldType::String, 20);
    rows.AddFieldDef("Ms_Text", data::FieldType::String, 80);
    rows.AddFieldDef("KorSm", data::FieldType::String, 20);
    rows.AddFieldDef("ImeKorSm", data::FieldType::String, 80);
    for (const char* f : {"SumDt", "SumKt"})
        rows.AddFieldDef(f, data::FieldType::Float);
    rows.CreateDataSet();
    balances.AddFieldDef("Smetka", data::FieldType::String, 20);
    for (const char* f : {"NP_DT_St", "NP_KT_St", "KP_DT_St", "KP_KT_St"})
        balances.AddFieldDef(f, data::FieldType::Float);
    balances.CreateDataSet();
    // An account's 20 rows are appended together and carry the same Smetka text as its one balance
    // row, which LinkBalances later matches on. 1,100 accounts give 22,000 rows, 4,400 give
    // 88,000.
    for (int a = 0; a < accounts; ++a) {
        const std::string account = std::to_string(100000 + a);
        balances.AppendRecord({account, 10.0 * a, 0.0, 20.0 * a, 0.0});
        for (int k = 0; k < 20; ++k)
            rows.AppendRecord({account, "Сметка номер " + std::to_string(a),
                               std::to_string(200000 + k), "Кореспондент " + std::to_string(k),
                               1.0 * k, 0.5 * k});
    }
}

void LedgerPeakMemory() {
    // Must be set before the pages are prepared. The callback builds the spool settings on each
    // call, so nothing local to this function is referred to.
    report::SetPageSpool([] {
        report::PageSpool spool;
        spool.Folder = core::TempRoot();
        return std::optional<report::PageSpool>(spool);
    });
    for (int accounts : {1100, 4400}) {
        const double base = benchutil::PeakMegabytesInChild([&] {
            data::MemTable rows, balances, copy;
            Ledger(rows, balances, accounts);
            copy.CopyDataSet(rows, true);
        });
        const double prepared = benchutil::PeakMegabytesInChild([&] {
            data::MemTable rows, balances;
            Ledger(rows, balances, accounts);
            auto layout = ui::MakeForm<analysis::TIntrPrintSm>();
            layout->CDS_QR.CopyDataSet(rows, true);
            layout->CDS_Saldo.CopyDataSet(balances, true);
            // Both data sets are filled before they are linked by the account number.
            layout->LinkBalances({"Smetka"}, {"Smetka"});
            layout->DropAbsentFields();
            layout->ApplyMasks();
            const int pages = layout->BalansQR.Prepare()->PageCount();
            std::printf("%6d pages ", pages);
            // Flushed inside the measured lambda so that the page count comes out ahead of the
            // rest of the line, which is printed after the measurement returns.
            std::fflush(stdout);
        });
        std::printf("(%d accounts): rows with the layout's copy %7.1f MB, prepared %7.1f MB "
                    "(+%.1f MB for the pages)\n",
                    accounts, base, prepared, prepared - base);
    }
    // Takes the callback away again, so the spool setting does not outlast this measurement.
    report::SetPageSpool(nullptr);
}

} // namespace

int main(int argc, char** argv) {
    common::ClientSession session;
    session.AmountMask = "#,##0.00";
    session.QuantityMask = "#,##0.###";
    // The application keeps a pointer to this local session, so it is set before a layout applies
    // its masks and cleared before main returns.
    ui::App().SetSession(&session);
    benchmark::Initialize(&argc, argv);
    // A benchmark filter on the command line limits only this call; the two memory reports below
    // run regardless.
    benchmark::RunSpecifiedBenchmarks();
    std::printf("\nPeak memory of the turnover sheet's print written to PDF as it is laid out:\n");
    PeakMemory();
    std::printf("\nPeak memory of the general ledger's print prepared for the preview:\n");
    LedgerPeakMemory();
    ui::App().SetSession(nullptr);
    return 0;
}
