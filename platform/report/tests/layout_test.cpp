// The base report layout TFormR_M and the preview's page model: a derived layout previews
// through the program's preview window, pages, zooms, prints as a new run and exports.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>

#include "platform/core/Error.h"
#include "platform/core/Paths.h"
#include "platform/core/Text.h"
#include "platform/data/MemTable.h"
#include "platform/report/LayoutSession.h"
#include "platform/report/Output.h"
#include "platform/report/PreviewModel.h"
#include "platform/report/TFormR_M.h"
#include "platform/report/tests/SalesLayout.h"
#include "testing/ReportTestUtil.h"

namespace report {
namespace layout_test {

// A turnover sheet as the report forms of other subsystems derive it.
class TTurnoverSheet : public TFormR_M {
public:
    // The body runs after the member components below are built, so the band and its texts already
    // exist when bounds and fields are set. The field definitions come before CreateDataSet, which
    // makes the table from them, and the table is then given to the inherited R833.
    explicit TTurnoverSheet(ui::Component* owner) : TFormR_M(owner, "TurnoverSheet") {
        Rows.Name = "Rows";
        Rows.AddFieldDef("Smetka", data::FieldType::String, 10);
        Rows.AddFieldDef("Suma", data::FieldType::Float);
        Rows.CreateDataSet();
        R833.SetDataSet(&Rows);
        Detail.SetHeight(18);
        Smetka.SetDataField("Smetka");
        Smetka.SetBounds(10, 1, 100, 16);
        Suma.SetDataField("Suma");
        // The space in the mask separates thousands: the third row's 1000.5 * 3 = 3001.5 is looked
        // for as "3 001.50".
        Suma.SetMask("# ##0.00");
        Suma.SetBounds(200, 1, 100, 16);
    }
    data::MemTable Rows;
    // Declaration order matters here: the texts below take the address of Detail as their parent,
    // and R833 comes from the base class, so it is built before all of them.
    QRBand Detail{this, "Detail", &R833};
    QRDBText Smetka{this, "Smetka", &Detail};
    QRDBText Suma{this, "Suma", &Detail};
};

// The factory is shared by the whole program, and the one installed below captures locals by
// reference. Clearing it in a destructor works even when an ASSERT leaves the test early, so no
// later preview calls into dead variables.
struct PreviewFactoryGuard {
    ~PreviewFactoryGuard() { SetPreviewWindowFactory(nullptr); }
};

// Without the program's preview window a preview is refused aloud, never dropped.
TEST(LayoutTest, APreviewWithoutThePreviewWindowIsRefusedWithAMessage) {
    // Cleared explicitly so the result does not depend on a factory left by another test.
    SetPreviewWindowFactory(nullptr);
    auto form = ui::MakeForm<TTurnoverSheet>();
    form->Rows.AppendRecord({"501", 10.0});
    try {
        form->R833.Preview();
        // ADD_FAILURE records the failure without throwing, so the catch below is entered only by
        // an exception from Preview.
        ADD_FAILURE() << "the preview went nowhere without a word";
    } catch (const core::Error& e) {
        EXPECT_STREQ(e.what(), "Прозорецът за преглед на справки не е наличен");
    }
}

TEST(LayoutTest, BaseLayoutCarriesFirmHeaderTitleAndPreviewsInTheProgramsWindow) {
    // The session values are set before the form is made, because the captions are checked
    // straight after construction.
    LayoutSession().FirmName = "Фирма ООД";
    LayoutSession().SupportPhone = "тел. 02 000 0000";
    PreviewFactoryGuard guard;
    ui::Component* shownOwner = nullptr;
    PageSource* shownSource = nullptr;
    // The factory opens nothing; it notes the addresses it was given, which are compared later
    // with the form and its report.
    SetPreviewWindowFactory([&](ui::Component& owner, PageSource& source) {
        shownOwner = &owner;
        shownSource = &source;
    });

    auto form = ui::MakeForm<TTurnoverSheet>();
    EXPECT_EQ(form->F_Text.Caption(), "Фирма ООД");
    EXPECT_EQ(form->Telefon.Caption(), "тел. 02 000 0000");
    EXPECT_EQ(form->PelvaLogo.GetColor(), ui::clBlack);
    EXPECT_EQ(form->PelvaLogo.GetFont().FontColor, ui::clWhite);
    EXPECT_FALSE(form->Label1.Visible());
    EXPECT_EQ(form->FindComponent("QRL"), &form->QRL);
    // The report's own lookup is given the name in lower case and still has to find QRSysData2.
    EXPECT_EQ(form->R833.Find("qrsysdata2"), &form->QRSysData2);

    // Rows is still empty. The preview must leave a prepared result behind with zero pages, not a
    // null one, since Prepared() is dereferenced on the next line.
    form->R833.Preview();
    EXPECT_EQ(form->R833.Prepared()->PageCount(), 0) << "nothing prints without data";

    form->QRL.SetCaption("ОБОРОТНА ВЕДОМОСТ НА СМЕТКИТЕ");
    form->Year.SetCaption("2019");
    form->Mon.SetCaption("05");
    form->PathL.SetCaption("Счетоводство / Оборотни ведомости");
    // Makes accounts 500, 501 and 502 with the sums 1000.5, 2001 and 3001.5.
    for (int i = 0; i < 3; ++i)
        form->Rows.AppendRecord({"50" + std::to_string(i), 1000.5 * (i + 1)});
    form->R833.Preview();
    EXPECT_EQ(shownOwner, form.get());
    EXPECT_EQ(shownSource, &form->R833);

    auto pages = form->R833.Prepared();
    ASSERT_EQ(pages->PageCount(), 1);
    SavePagePng(*pages, 0, reporttest::OutputDir() + "/formr_m_page1.png", 96);
    // 297 by 210 mm is A4 in landscape.
    EXPECT_NEAR(pages->PageWidthMm(0), 297, 0.01);
    EXPECT_NEAR(pages->PageHeightMm(0), 210, 0.01);
    const std::string text = pages->PageText(0);
    for (const char* part : {"Фирма ООД", "стр.", "ОБОРОТНА ВЕДОМОСТ НА СМЕТКИТЕ",
                             "Година:", "2019", "Месец:", "05", "Счетоводство / Оборотни ведомости",
                             " Pelva v.98W ", "тел. 02 000 0000", "Печат", "3 001.50"})
        EXPECT_NE(text.find(part), std::string::npos) << part;
    // The page header sits at the 22 mm top margin, the title below it.
    EXPECT_NEAR(pages->FindItems(0, "F_Text")[0]->Top, MmToPixels(22) + 4, 0.01);
    // The title lies 31 + 10 = 41 pixels under the margin, which is 37 below the firm name's 4.
    EXPECT_NEAR(pages->FindItems(0, "QRL")[0]->Top, MmToPixels(22) + 31 + 10, 0.01);
    EXPECT_EQ(pages->FindItems(0, "QRSysData2")[0]->Text, "1");
    // The path label ends before the page number.
    const PageItem* path = pages->FindItems(0, "PathL")[0];
    EXPECT_LE(path->Left + path->Width, pages->FindItems(0, "QRLabel3")[0]->Left);
}

TEST(LayoutTest, PreviewModelPagesZoomsPrintsAsANewRunAndExportsWhatItShows) {
    auto layout = ui::MakeForm<reporttest::TSalesLayout>();
    Report& r = layout->QRep;
    // The pages are prepared before the model is attached, so the model starts on page 1 of a
    // finished run.
    r.Prepare();
    PreviewModel m;
    int changes = 0;
    m.OnChange = [&](PreviewModel&) { ++changes; };
    m.Attach(&r);
    const int n = m.PageCount();
    // Two steps forward from page 1 must reach page 3, so a shorter report would make the checks
    // below meaningless.
    ASSERT_GE(n, 3);
    EXPECT_EQ(m.CurrentPage(), 1);
    m.NextPage();
    m.NextPage();
    EXPECT_EQ(m.CurrentPage(), 3);
    m.LastPage();
    // A step past the last page is ignored, and so is the step before the first page below.
    m.NextPage();
    EXPECT_EQ(m.CurrentPage(), n);
    m.FirstPage();
    m.PriorPage();
    EXPECT_EQ(m.CurrentPage(), 1);
    EXPECT_GT(changes, 3);

    m.SetZoom(5000);
    // Zoom is in percent and is capped at 800.
    EXPECT_EQ(m.Zoom(), 800);
    // An A4 page is 794 pixels wide at 100 percent, so 397 pixels give 50.
    m.ZoomToWidth(397);
    EXPECT_NEAR(m.Zoom(), 50, 0.1);
    // The width alone would allow 794 / 794 = 100 percent, but the height allows 561 / 1123, about
    // 49.96. The smaller of the two wins, so the whole page fits.
    m.ZoomToFit(794, 561); // half the height of an A4 page
    EXPECT_NEAR(m.Zoom(), 50, 0.1);
    const std::vector<std::uint8_t> png = m.RenderCurrentPage();
    // A PNG keeps its width in bytes 16 to 19, highest byte first; half of 794 is 397.
    EXPECT_EQ((png[16] << 24) | (png[17] << 16) | (png[18] << 8) | png[19], 397);

    reporttest::TempDir dir;
    // The generation grows with each run of the report, so comparing it tells whether an action
    // laid the pages out again or reused those shown.
    const int generation = r.Generation();
    m.Export(dir.File("shown.pdf"), ExportFormat::Pdf);
    m.Export(dir.File("shown.xlsx"), ExportFormat::Xlsx);
    m.Export(dir.File("shown.txt"), ExportFormat::Text);
    m.Export(dir.File("shown.csv"), ExportFormat::Csv);
    EXPECT_EQ(r.Generation(), generation) << "exports write the pages shown";
    for (const char* f : {"shown.pdf", "shown.xlsx", "shown.txt", "shown.csv"})
        EXPECT_TRUE(core::FileExists(dir.File(f))) << f;
    // The last argument asks for a fresh run before the export, which adds one to the generation.
    m.Export(dir.File("again.pdf"), ExportFormat::Pdf, true);
    EXPECT_EQ(r.Generation(), generation + 1);

    PrintOptions none;
    // Without a queue name printing stops before any run, so the generation stays where it was.
    EXPECT_EQ(m.Print(none), PrintStatus::NoPrinter);
    EXPECT_EQ(r.Generation(), generation + 1);
    const std::string fake = dir.File("fake-lp");
    // The temporary stream is closed at the end of this statement, so the script is complete on
    // disk before it is made executable and started.
    std::ofstream(fake) << "#!/bin/sh\nexit 0\n";
    std::filesystem::permissions(fake, std::filesystem::perms::owner_all);
    PrintOptions opt;
    opt.Queue = "Office";
    opt.Program = fake;
    // A print is a run of its own, written as it is laid out: the layout prints its page
    // count, so one run counts the pages and one writes them.
    EXPECT_EQ(m.Print(opt), PrintStatus::Sent);
    EXPECT_EQ(r.Generation(), generation + 3);
    // Printing directly from the report costs the same two runs as printing through the model:
    // generation + 3 becomes generation + 5.
    EXPECT_EQ(r.Print(opt), PrintStatus::Sent);
    EXPECT_EQ(r.Generation(), generation + 5);

    // A model with no report attached shows page 0, and rendering throws instead of returning an
    // empty picture.
    PreviewModel empty;
    EXPECT_EQ(empty.CurrentPage(), 0);
    EXPECT_THROW(empty.RenderCurrentPage(), core::Error);
}

TEST(LayoutTest, ALongReportPrintsHoldingOnlyThePageBeingLaidOut) {
    auto layout = ui::MakeForm<reporttest::TSalesLayout>();
    Report& r = layout->QRep;
    layout->Sales.EmptyDataSet();
    // Gives 8 warehouses of 400 rows, split into two groups of 200. Row 650 falls in warehouse 1 +
    // 650 / 400 = 2, and 650 % 400 = 250 puts it in group "Б".
    for (int i = 0; i < 3200; ++i)
        layout->Sales.AppendRecord({"Склад " + std::to_string(1 + i / 400),
                                    i % 400 < 200 ? "А" : "Б", "Артикул " + std::to_string(i), 1.0,
                                    2.5 * i});
    // Raised at the end of each page to the highest number of pages the report held at once during
    // the run.
    int mostHeld = 0;
    r.OnEndPage = [&](Report& sender) { mostHeld = std::max(mostHeld, sender.HeldPages()); };

    // Prepared for the preview, every page stays.
    const int pages = r.Prepare()->PageCount();
    ASSERT_GE(pages, 50);
    EXPECT_EQ(mostHeld, pages);
    // Once the run is over the pages belong to the prepared result, and the report itself holds
    // none.
    EXPECT_EQ(r.HeldPages(), 0);

    reporttest::TempDir dir;
    const std::string fake = dir.File("fake-lp");
    // The loop leaves the last argument in f, which is the PDF. The script copies it because the
    // file handed to the program is temporary and could not be read after printing.
    std::ofstream(fake) << "#!/bin/sh\nfor a; do f=$a; done\ncp \"$f\" '" << dir.File("printed.pdf")
                        << "'\n";
    std::filesystem::permissions(fake, std::filesystem::perms::owner_all);
    PrintOptions opt;
    opt.Queue = "Office";
    opt.Program = fake;
    PreviewModel m;
    m.Attach(&r);
    // Both ways of printing go through the same checks, in one test so they share the long data
    // set.
    for (const auto& [name, print] : std::vector<std::pair<const char*, std::function<void()>>>{
             {"report", [&] { EXPECT_EQ(r.Print(opt), PrintStatus::Sent); }},
             {"preview", [&] { EXPECT_EQ(m.Print(opt), PrintStatus::Sent); }}}) {
        SCOPED_TRACE(name);
        // The copy from the previous round is removed, otherwise it would satisfy the existence
        // check below even if this round printed nothing.
        std::filesystem::remove(dir.File("printed.pdf"));
        mostHeld = 0;
        print();
        EXPECT_GE(mostHeld, 1);
        // The limit is two pages however long the report is, in contrast to the preview above,
        // which held them all.
        EXPECT_LE(mostHeld, 2);
        EXPECT_EQ(m.PageCount(), pages) << "the preview keeps its pages";
        ASSERT_TRUE(core::FileExists(dir.File("printed.pdf")));
        const auto text = reporttest::SplitPages(reporttest::PdfText(dir.File("printed.pdf")));
        if (text.empty())
            continue; // no pdftotext
        ASSERT_EQ(static_cast<int>(text.size()), pages);
        // The last page must read "page N of N". Since pages are written as they are laid out, the
        // total has to be known before the writing run starts.
        EXPECT_NE(
            text.back().find("Страница " + std::to_string(pages) + " от " + std::to_string(pages)),
            std::string::npos);
    }
}

} // namespace layout_test
} // namespace report
