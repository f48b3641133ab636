// Pages per second of a 10,000-row detail report laid out and written to PDF, and of the
// layout alone; then the peak memory of a 2,000-page report written to PDF, prepared whole
// first or written as it is laid out, beside bare cairo and pango drawing the same texts, and
// of the same report opened in the preview's page model and paged through from start to end,
// every page in memory or a window of them with the rest in a spool file.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cairo-pdf.h>
#include <cairo.h>
#include <pango/pangocairo.h>

#include <cstdio>
#include <optional>
#include <string>

#include "bench/BenchUtil.h"
#include "platform/core/Paths.h"
#include "platform/data/MemTable.h"
#include "platform/report/Output.h"
#include "platform/report/PreparedPages.h"
#include "platform/report/PreviewModel.h"
#include "platform/report/Report.h"

namespace {

constexpr int kRows = 10000;

// An invoice-like list: page header, column header, a detail row of five fields, a summary
// with totals and "Страница X от Y" in the page footer.
struct Listing {
    explicit Listing(int count = kRows) {
        rows.Name = "Rows";
        rows.AddFieldDef("No", data::FieldType::Integer);
        rows.AddFieldDef("Id", data::FieldType::String, 20);
        rows.AddFieldDef("Text", data::FieldType::String, 80);
        rows.AddFieldDef("Kol", data::FieldType::Float);
        rows.AddFieldDef("Suma", data::FieldType::Float);
        rows.CreateDataSet();
        for (int i = 0; i < count; ++i)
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

void BM_ReportWrittenAsLaidOut(benchmark::State& state) {
    Listing l;
    const std::string path =
        core::TempRoot() + "/pelva-bench-report-w-" + std::to_string(::getpid()) + ".pdf";
    std::int64_t pages = 0;
    for (auto _ : state) {
        auto pdf = report::PdfPageWriter(path);
        pages += l.rep.WriteTo(*pdf);
    }
    std::remove(path.c_str());
    state.counters["pages_per_second"] =
        benchmark::Counter(static_cast<double>(pages), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_ReportWrittenAsLaidOut)->Unit(benchmark::kMillisecond)->UseRealTime();

// The listing opened in a preview model and shown page by page (the part a window shows), with
// every page in memory (0) or a window of pages and the rest in a spool file (1).
void BM_PreviewPaging(benchmark::State& state) {
    const bool spooled = state.range(0) == 1;
    if (spooled)
        report::SetPageSpool([] {
            report::PageSpool spool;
            spool.Folder = core::TempRoot();
            return std::optional<report::PageSpool>(spool);
        });
    Listing l;
    std::int64_t pages = 0;
    for (auto _ : state) {
        report::PreviewModel m;
        l.rep.Prepare();
        m.Attach(&l.rep);
        m.ZoomToWidth(1000);
        for (int p = 1; p <= m.PageCount(); ++p) {
            m.GoToPage(p);
            benchmark::DoNotOptimize(m.RenderCurrentView(0, 0, 1000, 700));
        }
        pages += m.PageCount();
        m.Detach();
        l.rep.ReleasePrepared();
    }
    report::SetPageSpool(nullptr);
    state.counters["pages_per_second"] =
        benchmark::Counter(static_cast<double>(pages), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_PreviewPaging)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// The rows that fill about 2,000 pages.
constexpr int kLongRows = 2000 * 55;

// Bare cairo and pango: each page's texts where the listing puts them, one layout a text.
int BareCairoPages(const std::string& path, int rows) {
    cairo_surface_t* s = cairo_pdf_surface_create(path.c_str(), 595.3, 841.9);
    cairo_t* cr = cairo_create(s);
    PangoLayout* layout = pango_cairo_create_layout(cr);
    PangoFontDescription* font = pango_font_description_from_string("DejaVu Sans 9");
    pango_layout_set_font_description(layout, font);
    const int lefts[] = {0, 50, 150, 500, 600};
    const auto text = [&](double x, double y, const std::string& t) {
        cairo_move_to(cr, 28 + x * 0.75, 28 + y * 0.75);
        pango_layout_set_text(layout, t.c_str(), static_cast<int>(t.size()));
        pango_cairo_show_layout(cr, layout);
    };
    int pages = 0;
    for (int i = 0; i < rows;) {
        ++pages;
        text(0, 4, "СПИСЪК НА СТОКИТЕ");
        const char* caps[] = {"№", "Шифър", "Наименование", "Количество", "Сума"};
        for (int c = 0; c < 5; ++c)
            text(lefts[c], 32, caps[c]);
        for (int line = 0; line < 55 && i < rows; ++line, ++i) {
            const double y = 52 + line * 18;
            text(lefts[0], y, std::to_string(i + 1));
            text(lefts[1], y, "M" + std::to_string(100000 + i));
            text(lefts[2], y, "Стока номер " + std::to_string(i) + " с описание на кирилица");
            text(lefts[3], y, std::to_string(i % 13 + 1) + ",00");
            text(lefts[4], y, std::to_string(i % 997) + ",50");
        }
        text(500, 1060, "Страница " + std::to_string(pages));
        cairo_show_page(cr);
    }
    pango_font_description_free(font);
    g_object_unref(layout);
    cairo_destroy(cr);
    cairo_surface_finish(s);
    cairo_surface_destroy(s);
    return pages;
}

// Opens the listing's run in a preview model and shows every page in turn as the preview's view
// does (the part of the page a window shows); returns the pages.
int PreviewPagedThrough(Listing& l) {
    report::PreviewModel m;
    l.rep.Prepare();
    m.Attach(&l.rep);
    m.ZoomToWidth(1000);
    std::size_t bytes = 0;
    for (int p = 1; p <= m.PageCount(); ++p) {
        m.GoToPage(p);
        bytes += m.RenderCurrentView(0, 0, 1000, 700).size();
    }
    if (bytes == 0)
        std::fprintf(stderr, "no pictures\n");
    const int pages = m.PageCount();
    m.Detach();
    l.rep.ReleasePrepared();
    return pages;
}

void MemorySummary() {
    const std::string path =
        core::TempRoot() + "/pelva-bench-report-m-" + std::to_string(::getpid()) + ".pdf";
    int pages = 0;
    int fds[2];
    if (::pipe(fds) != 0)
        return;
    const auto send = [&](int n) {
        if (::write(fds[1], &n, sizeof n) != sizeof n)
            std::fprintf(stderr, "no page count\n");
    };
    const double prepared = benchutil::PeakMegabytesInChild([&] {
        Listing l(kLongRows);
        auto p = l.rep.Prepare();
        report::SavePdf(*p, path);
        send(p->PageCount());
    });
    if (::read(fds[0], &pages, sizeof pages) != sizeof pages)
        pages = 0;
    const double written = benchutil::PeakMegabytesInChild([&] {
        Listing l(kLongRows);
        auto pdf = report::PdfPageWriter(path);
        send(l.rep.WriteTo(*pdf));
    });
    int writtenPages = 0;
    if (::read(fds[0], &writtenPages, sizeof writtenPages) != sizeof writtenPages)
        writtenPages = 0;
    // Printed: "true" stands in for lp, so only the run and its PDF count.
    const double printed = benchutil::PeakMegabytesInChild([&] {
        Listing l(kLongRows);
        report::PrintOptions options;
        options.Queue = "bench";
        options.Program = "true";
        l.rep.Print(options);
    });
    const double bare = benchutil::PeakMegabytesInChild([&] { BareCairoPages(path, kLongRows); });
    const double previewWhole = benchutil::PeakMegabytesInChild([&] {
        Listing l(kLongRows);
        send(PreviewPagedThrough(l));
    });
    int previewPages = 0;
    if (::read(fds[0], &previewPages, sizeof previewPages) != sizeof previewPages)
        previewPages = 0;
    report::PageSpool spool;
    spool.Folder = core::TempRoot();
    const double previewSpooled = benchutil::PeakMegabytesInChild([&] {
        report::SetPageSpool([&] { return std::optional<report::PageSpool>(spool); });
        Listing l(kLongRows);
        send(PreviewPagedThrough(l));
    });
    int spooledPages = 0;
    if (::read(fds[0], &spooledPages, sizeof spooledPages) != sizeof spooledPages)
        spooledPages = 0;
    // What the process holds before any page: the listing's rows and the libraries.
    const double base = benchutil::PeakMegabytesInChild([&] { Listing l(kLongRows); });
    std::remove(path.c_str());
    ::close(fds[0]);
    ::close(fds[1]);
    std::printf("\nPeak memory, %d-row listing to PDF (%d pages prepared, %d written):\n",
                kLongRows, pages, writtenPages);
    std::printf("  rows and libraries only          %8.1f MB\n", base);
    std::printf("  bare cairo + pango, same texts   %8.1f MB\n", bare);
    std::printf("  Prepare, then SavePdf            %8.1f MB\n", prepared);
    std::printf("  WriteTo(PdfPageWriter)           %8.1f MB   (ratio to bare cairo %.2f)\n",
                written, written / bare);
    std::printf("  Print                            %8.1f MB   (ratio to bare cairo %.2f)\n",
                printed, printed / bare);
    std::printf("Peak memory, the same listing in the preview, paged through (%d and %d pages):\n",
                previewPages, spooledPages);
    std::printf("  every page in memory             %8.1f MB\n", previewWhole);
    std::printf("  %d pages held, the rest spooled   %8.1f MB   (ratio to bare cairo %.2f)\n",
                spool.Window + 1, previewSpooled, previewSpooled / bare);
}

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    MemorySummary();
    benchmark::Shutdown();
    return 0;
}
