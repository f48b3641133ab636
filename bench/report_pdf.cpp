// Pages per second of a 10,000-row detail report laid out and written to PDF, and of the
// layout alone.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "platform/core/Paths.h"
#include "platform/data/MemTable.h"
#include "platform/report/Output.h"
#include "platform/report/PreparedPages.h"
#include "platform/report/Report.h"

namespace {

constexpr int kRows = 10000;

// An invoice-like list: page header, column header, a detail row of five fields, a summary
// with totals and "Страница X от Y" in the page footer.
struct Listing {
    Listing() {
        rows.Name = "Rows";
        rows.AddFieldDef("No", data::FieldType::Integer);
        rows.AddFieldDef("Id", data::FieldType::String, 20);
        rows.AddFieldDef("Text", data::FieldType::String, 80);
        rows.AddFieldDef("Kol", data::FieldType::Float);
        rows.AddFieldDef("Suma", data::FieldType::Float);
        rows.CreateDataSet();
        for (int i = 0; i < kRows; ++i)
            rows.AppendRecord({i + 1, "M" + std::to_string(100000 + i),
                               "Стока номер " + std::to_string(i) + " с описание на кирилица",
                               double(i % 13 + 1), 1.5 * (i % 997)});
        rep.SetDataSet(&rows);
        header.SetHeight(30);
        title.SetCaption("СПИСЪК НА СТОКИТЕ");
        title.SetBounds(0, 4, 400, 20);
        colHeader.SetHeight(20);
        const char* caps[] = {"№", "Шифър", "Наименование", "Количество", "Сума"};
        const int lefts[] = {0, 50, 150, 500, 600};
        for (int i = 0; i < 5; ++i) {
            auto& l = *new report::QRLabel(&owner, std::string("Cap") + char('0' + i), &colHeader);
            l.SetCaption(caps[i]);
            l.SetBounds(lefts[i], 2, 90, 16);
        }
        detail.SetHeight(18);
        const char* fields[] = {"No", "Id", "Text", "Kol", "Suma"};
        for (int i = 0; i < 5; ++i) {
            auto& t = *new report::QRDBText(&owner, std::string("F") + char('0' + i), &detail);
            t.SetDataField(fields[i]);
            t.SetBounds(lefts[i], 1, i == 2 ? 340 : 90, 16);
            if (i >= 3) {
                t.SetMask("# ##0.00");
                t.SetAlignment(ui::TextAlignment::Right);
            }
        }
        summary.SetHeight(24);
        total.SetExpression("SUM(Rows.Suma)");
        total.SetMask("# ##0.00");
        total.SetBounds(600, 4, 90, 16);
        footer.SetHeight(20);
        pageOf.SetData(report::SysDataKind::PageOfPages);
        pageOf.SetBounds(500, 2, 190, 16);
    }
    ~Listing() { owner.DestroyComponents(); }

    ui::Component owner;
    data::MemTable rows;
    report::Report rep;
    report::QRBand header{nullptr, "Header", &rep, report::BandType::PageHeader};
    report::QRLabel title{nullptr, "Title", &header};
    report::QRBand colHeader{nullptr, "ColHeader", &rep, report::BandType::ColumnHeader};
    report::QRBand detail{nullptr, "Detail", &rep};
    report::QRBand summary{nullptr, "Summary", &rep, report::BandType::Summary};
    report::QRExpr total{nullptr, "Total", &summary};
    report::QRBand footer{nullptr, "Footer", &rep, report::BandType::PageFooter};
    report::QRSysData pageOf{nullptr, "PageOf", &footer};
};

void BM_ReportToPdf(benchmark::State& state) {
    Listing l;
    const std::string path =
        core::TempRoot() + "/pelva-bench-report-" + std::to_string(::getpid()) + ".pdf";
    std::int64_t pages = 0;
    for (auto _ : state) {
        auto prepared = l.rep.Prepare();
        report::SavePdf(*prepared, path);
        pages += prepared->PageCount();
    }
    std::remove(path.c_str());
    state.counters["pages_per_second"] =
        benchmark::Counter(static_cast<double>(pages), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_ReportToPdf)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ReportLayoutOnly(benchmark::State& state) {
    Listing l;
    std::int64_t pages = 0;
    for (auto _ : state)
        pages += l.rep.Prepare()->PageCount();
    state.counters["pages_per_second"] =
        benchmark::Counter(static_cast<double>(pages), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_ReportLayoutOnly)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
