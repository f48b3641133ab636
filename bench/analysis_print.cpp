// The print and the Excel export of a 100,000-row analysis level: the peak memory of the level
// alone, and of the level laid out in its print layout and written to PDF as the pages are laid
// out (beside 10,000 rows, so that what grows with the rows shows); then the XLSX of the shown
// columns with their captions and masks beside SaveDataSetXlsx of the same table.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "analysis/accounts/shared/FieldCaptions.h"
#include "analysis/accounts/shared/TIntrProd.h"
#include "analysis/trade/AnalysisGridBehaviour.h"
#include "analysis/trade/LevelPrint.h"
#include "bench/BenchUtil.h"
#include "common/ClientSession.h"
#include "platform/core/Paths.h"
#include "platform/data/MemTable.h"
#include "platform/report/DataSetSheets.h"
#include "platform/report/Output.h"
#include "platform/ui/Application.h"
#include "platform/ui/DBGrid.h"

namespace {

constexpr int kRows = 100000;

// A customers level as the sales analysis gives it.
void Level(data::MemTable& t, int rows) {
    t.AddFieldDef("ID_Klient", data::FieldType::String, 20);
    t.AddFieldDef("Ime_Klient", data::FieldType::String, 80);
    t.AddFieldDef("Addr", data::FieldType::String, 80);
    t.AddFieldDef("RKol", data::FieldType::Float);
    t.AddFieldDef("Suma", data::FieldType::Float);
    t.AddFieldDef("DDS", data::FieldType::Float);
    t.AddFieldDef("Obshto", data::FieldType::Float);
    t.CreateDataSet();
    for (int i = 0; i < rows; ++i)
        t.AppendRecord({"K" + std::to_string(100000 + i),
                        "Клиент номер " + std::to_string(i) + " ЕООД", "гр. София, ул. Цар Симеон",
                        double(i % 17 + 1), 10.0 * (i % 997), 2.0 * (i % 997), 12.0 * (i % 997)});
}

std::string TempPath(const char* what) {
    return core::TempRoot() + "/pelva-bench-analysis-" + what + "-" + std::to_string(::getpid());
}

void PrintToPdf(int rows, const std::string& path) {
    data::MemTable level;
    Level(level, rows);
    analysis::ApplyInteractiveFieldCaptions(level, "");
    auto layout = ui::MakeForm<analysis::TIntrProd>();
    analysis::FillLevelLayout(*layout, level, {0, 1, 2, 3}, {80, 200, 200, 60}, false,
                              {"Анализ на Продажбите",
                               "от: 01.01.2024 до: 31.12.2024",
                               "Справка по Контрагенти",
                               "Всичко",
                               {}});
    auto pdf = report::PdfPageWriter(path);
    layout->BalansQR.WriteTo(*pdf);
}

void BM_LevelPrintToPdf(benchmark::State& state) {
    const std::string path = TempPath("print") + ".pdf";
    for (auto _ : state)
        PrintToPdf(static_cast<int>(state.range(0)), path);
    std::remove(path.c_str());
}
BENCHMARK(BM_LevelPrintToPdf)->Arg(10000)->Unit(benchmark::kMillisecond)->UseRealTime();

void PeakMemory() {
    const std::string path = TempPath("peak") + ".pdf";
    for (int rows : {10000, kRows}) {
        const double base = benchutil::PeakMegabytesInChild([&] {
            data::MemTable level;
            Level(level, rows);
        });
        const double printed = benchutil::PeakMegabytesInChild([&] { PrintToPdf(rows, path); });
        std::printf("%6d rows: level alone %7.1f MB, level printed to PDF %7.1f MB (+%.1f MB)\n",
                    rows, base, printed, printed - base);
    }
    std::remove(path.c_str());
}

void XlsxBesideBare() {
    data::MemTable level;
    Level(level, kRows);
    analysis::ApplyInteractiveFieldCaptions(level, "");
    ui::DBGrid grid(nullptr, "DBGrid1");
    grid.SetDataSet(&level);
    grid.AutoSizeColumns();
    const std::string bare = TempPath("bare") + ".xlsx", ours = TempPath("ours") + ".xlsx";
    const auto p = benchutil::PairedMedians(
        3, [&] { report::SaveDataSetXlsx(level, report::DataSetSheet{}, bare); },
        [&] { report::SaveDataSetXlsx(level, analysis::ShownColumnsSheet(grid, level), ours); });
    benchutil::PrintPair("XLSX of 100,000 level rows", "SaveDataSetXlsx", "shown columns", p);
    grid.SetDataSet(nullptr);
    std::remove(bare.c_str());
    std::remove(ours.c_str());
}

} // namespace

int main(int argc, char** argv) {
    // The workstation's session the captions and the layout read (masks, the firm's name).
    common::ClientSession session;
    session.AmountMask = "#,##0.00";
    session.QuantityMask = "#,##0.###";
    ui::App().SetSession(&session);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    std::printf("\nPeak memory of a level's print written to PDF as it is laid out:\n");
    PeakMemory();
    XlsxBesideBare();
    ui::App().SetSession(nullptr);
    return 0;
}
