// Runs that keep only a window of pages in memory and the rest in a private spool file: the
// pages read back as they were laid out in any order, through the preview's paging, pictures,
// exports and prints; the window holds; the file is bounded and goes with the pages.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Error.h"
#include "platform/core/Paths.h"
#include "platform/report/DocumentOutput.h"
#include "platform/report/Output.h"
#include "platform/report/PreparedPages.h"
#include "platform/report/PreviewModel.h"
#include "platform/report/tests/SalesLayout.h"
#include "testing/ReportTestUtil.h"

namespace report {
namespace page_spool_test {

namespace fs = std::filesystem;

// Descriptors of this process open on a file of the folder (named or already unlinked).
int OpenFilesIn(const std::string& folder) {
    int n = 0;
    for (const auto& e : fs::directory_iterator("/proc/self/fd")) {
        std::error_code ec;
        const std::string target = fs::read_symlink(e.path(), ec).string();
        if (!ec && target.starts_with(folder + "/"))
            ++n;
    }
    return n;
}

// Entries the folder lists.
int EntriesIn(const std::string& folder) {
    return static_cast<int>(
        std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
}

class PageSpoolTest : public ::testing::Test {
protected:
    void SetUp() override {
        layout = ui::MakeForm<reporttest::TSalesLayout>();
        layout->Sales.EmptyDataSet();
        for (int i = 0; i < 2600; ++i)
            layout->Sales.AppendRecord({"Склад " + std::to_string(1 + i / 400),
                                        i % 400 < 200 ? "А" : "Б", "Артикул " + std::to_string(i),
                                        1.0, 2.5 * i});
        memory = layout->QRep.Prepare();
        ASSERT_FALSE(memory->Spooled());
        ASSERT_GE(memory->PageCount(), 40);
        ASSERT_LE(memory->PageCount(), 60);
    }
    void TearDown() override { SetPageSpool(nullptr); }

    // A run of the same report with a spool in the test's folder.
    std::shared_ptr<PreparedPages> Spooled(int window,
                                           std::uint64_t maxBytes = std::uint64_t{1} << 30) {
        SetPageSpool([this, window, maxBytes] {
            PageSpool spool;
            spool.Folder = dir.Path();
            spool.Window = window;
            spool.MaxBytes = maxBytes;
            return std::optional<PageSpool>(spool);
        });
        return layout->QRep.Prepare();
    }

    // Pages visited in the order of a reader paging forward, back and jumping.
    std::vector<int> Visits() const {
        const int n = memory->PageCount();
        std::vector<int> order;
        for (int p = 0; p < n; ++p)
            order.push_back(p);
        for (int p = n - 1; p >= 0; --p)
            order.push_back(p);
        for (int p : {0, n - 1, n / 2, 1, n - 2, n / 2, 0, 7, 3, n - 1})
            order.push_back(p);
        return order;
    }

    reporttest::TempDir dir;
    ui::Owned<reporttest::TSalesLayout> layout;
    std::shared_ptr<PreparedPages> memory;
};

TEST_F(PageSpoolTest, SpooledPagesReadBackAsLaidOutInAnyOrderWithinTheWindow) {
    constexpr int kWindow = 3;
    const auto spooled = Spooled(kWindow);
    ASSERT_TRUE(spooled->Spooled());
    ASSERT_EQ(spooled->PageCount(), memory->PageCount());
    const int n = spooled->PageCount();
    EXPECT_LE(spooled->HeldPages(), kWindow + 1);
    EXPECT_GT(spooled->SpoolBytes(), 0u);
    for (int p : Visits()) {
        SCOPED_TRACE("page " + std::to_string(p + 1));
        // The page-count texts were filled in after their pages went to the file.
        EXPECT_EQ(spooled->PageText(p), memory->PageText(p));
        EXPECT_EQ(spooled->FindItems(p, "PageOfPages")[0]->Text,
                  "Страница " + std::to_string(p + 1) + " от " + std::to_string(n));
        EXPECT_EQ(spooled->PageWidthMm(p), memory->PageWidthMm(p));
        EXPECT_LE(spooled->HeldPages(), kWindow + 1);
    }
    // A page held by a caller stays whole while others are read and let go.
    const auto first = spooled->Page(0);
    const auto rows = spooled->FindItems(1, "DetailName");
    for (int p = 2; p < n; ++p)
        spooled->Page(p);
    EXPECT_EQ(first->Items.size(), memory->Page(0)->Items.size());
    EXPECT_EQ(rows[0]->Text, memory->FindItems(1, "DetailName")[0]->Text);
    // Every page is written once: reading pages back does not grow the file.
    const std::uint64_t bytes = spooled->SpoolBytes();
    for (int p : Visits())
        spooled->Page(p);
    EXPECT_EQ(spooled->SpoolBytes(), bytes);
}

TEST_F(PageSpoolTest, PreviewPagesZoomsAndDrawsTheSameOverASpooledRun) {
    constexpr int kWindow = 2;
    PreviewModel shown, whole;
    whole.Attach(&layout->QRep, memory);
    const auto spooled = Spooled(kWindow);
    shown.Attach(&layout->QRep, spooled);
    ASSERT_EQ(shown.PageCount(), whole.PageCount());
    shown.ZoomToWidth(900);
    whole.ZoomToWidth(900);
    EXPECT_EQ(shown.Zoom(), whole.Zoom());
    const auto same = [&](const char* step) {
        SCOPED_TRACE(step);
        ASSERT_EQ(shown.CurrentPage(), whole.CurrentPage());
        EXPECT_EQ(shown.RenderCurrentView(40, 100, 400, 300),
                  whole.RenderCurrentView(40, 100, 400, 300));
        EXPECT_EQ(shown.Pages()->PageText(shown.CurrentPage() - 1),
                  whole.Pages()->PageText(whole.CurrentPage() - 1));
        EXPECT_LE(spooled->HeldPages(), kWindow + 1);
    };
    same("first");
    for (int i = 0; i < 5; ++i) {
        shown.NextPage();
        whole.NextPage();
        same("next");
    }
    shown.LastPage();
    whole.LastPage();
    same("last");
    shown.PriorPage();
    whole.PriorPage();
    same("prior");
    shown.GoToPage(20);
    whole.GoToPage(20);
    same("jump");
    shown.SetZoom(50);
    whole.SetZoom(50);
    EXPECT_EQ(shown.RenderCurrentPage(), whole.RenderCurrentPage());
}

TEST_F(PageSpoolTest, ExportsAndPrintsOfASpooledRunEqualThoseOfOneInMemory) {
    const auto spooled = Spooled(2);
    EXPECT_EQ(ExportText(*spooled), ExportText(*memory));
    EXPECT_EQ(ExportCsv(*spooled), ExportCsv(*memory));
    EXPECT_EQ(ExportHtml(*spooled), ExportHtml(*memory));

    PreviewModel shown, whole;
    shown.Attach(&layout->QRep, spooled);
    whole.Attach(&layout->QRep, memory);
    const std::string fake = dir.File("fake-lp");
    std::ofstream(fake) << "#!/bin/sh\nfor a; do f=$a; done\ncp \"$f\" \"$PELVA_PRINTED\"\n";
    fs::permissions(fake, fs::perms::owner_all);
    PrintOptions options;
    options.Queue = "Office";
    options.Program = fake;
    const auto pdfText = [&](const std::string& name, const std::function<void()>& write) {
        ::setenv("PELVA_PRINTED", dir.File(name).c_str(), 1);
        write();
        ::unsetenv("PELVA_PRINTED");
        EXPECT_TRUE(core::FileExists(dir.File(name))) << name;
        return reporttest::PdfText(dir.File(name));
    };
    const std::string exported =
        pdfText("shown.pdf", [&] { shown.Export(dir.File("shown.pdf"), ExportFormat::Pdf); });
    EXPECT_EQ(exported, pdfText("whole.pdf",
                                [&] { whole.Export(dir.File("whole.pdf"), ExportFormat::Pdf); }));
    shown.Export(dir.File("shown.xlsx"), ExportFormat::Xlsx);
    whole.Export(dir.File("whole.xlsx"), ExportFormat::Xlsx);
    // The cells, not the bytes: the workbook carries the time it was written.
    for (const char* entry : {"xl/worksheets/sheet1.xml", "xl/sharedStrings.xml"}) {
        const std::string cells = reporttest::ZipEntry(dir.File("shown.xlsx"), entry);
        EXPECT_FALSE(cells.empty()) << entry;
        EXPECT_EQ(cells, reporttest::ZipEntry(dir.File("whole.xlsx"), entry)) << entry;
    }
    EXPECT_EQ(pdfText("printed-shown.pdf", [&] { shown.Print(options); }),
              pdfText("printed-whole.pdf", [&] { whole.Print(options); }));
    EXPECT_EQ(pdfText("pages-shown.pdf", [&] { PrintPages(*spooled, options); }),
              pdfText("pages-whole.pdf", [&] { PrintPages(*memory, options); }));
    if (!exported.empty()) {
        const auto pages = reporttest::SplitPages(exported);
        ASSERT_EQ(static_cast<int>(pages.size()), memory->PageCount());
        EXPECT_NE(pages.back().find("Страница " + std::to_string(pages.size()) + " от "),
                  std::string::npos);
    }
}

TEST_F(PageSpoolTest, TheFileIsPrivateUnlistedAndGoesWithThePages) {
    ASSERT_EQ(OpenFilesIn(dir.Path()), 0);
    auto spooled = Spooled(2);
    // Open while the pages live, never listed in the folder, readable by its owner only.
    ASSERT_EQ(OpenFilesIn(dir.Path()), 1);
    EXPECT_EQ(EntriesIn(dir.Path()), 0);
    for (const auto& e : fs::directory_iterator("/proc/self/fd")) {
        std::error_code ec;
        if (fs::read_symlink(e.path(), ec).string().starts_with(dir.Path() + "/")) {
            const auto perms = fs::status(e.path()).permissions();
            EXPECT_EQ(perms & (fs::perms::group_all | fs::perms::others_all), fs::perms::none);
        }
    }
    // A preview over the run; once it and the report let go, so does the file.
    PreviewModel m;
    m.Attach(&layout->QRep);
    EXPECT_EQ(m.Pages(), spooled);
    spooled.reset();
    m.LastPage();
    m.Detach();
    EXPECT_EQ(OpenFilesIn(dir.Path()), 1) << "the report still keeps its pages";
    layout->QRep.ReleasePrepared();
    EXPECT_EQ(OpenFilesIn(dir.Path()), 0);
    // A few pages stay in memory alone: no file at all.
    layout->Sales.EmptyDataSet();
    layout->Sales.AppendRecord({"Склад 1", "А", "Артикул", 1.0, 2.5});
    EXPECT_EQ(layout->QRep.Prepare()->SpoolBytes(), 0u);
    EXPECT_EQ(OpenFilesIn(dir.Path()), 0);
}

TEST_F(PageSpoolTest, RunsBeyondTheLimitOrFailingMidwayLeaveNoFileBehind) {
    // Beyond the file's limit the run is refused with a clear message.
    try {
        Spooled(2, 64 * 1024);
        FAIL() << "a run beyond the spool's limit was accepted";
    } catch (const core::Error& e) {
        EXPECT_NE(std::string(e.what()).find("твърде голяма за преглед"), std::string::npos)
            << e.what();
        EXPECT_NE(std::string(e.what()).find("1 MB"), std::string::npos) << e.what();
    }
    EXPECT_EQ(OpenFilesIn(dir.Path()), 0);
    // A run that fails after pages went to the file.
    int pages = 0;
    layout->QRep.OnEndPage = [&](Report&) {
        if (++pages == 20)
            throw core::Error("прекъсната справка");
    };
    EXPECT_THROW(Spooled(2), core::Error);
    EXPECT_EQ(OpenFilesIn(dir.Path()), 0);
    // A folder that cannot hold the file.
    layout->QRep.OnEndPage = nullptr;
    SetPageSpool([this] {
        PageSpool spool;
        spool.Folder = dir.File("missing");
        spool.Window = 2;
        return std::optional<PageSpool>(spool);
    });
    try {
        layout->QRep.Prepare();
        FAIL() << "a spool without a folder was accepted";
    } catch (const core::Error& e) {
        EXPECT_NE(std::string(e.what()).find("временен файл"), std::string::npos) << e.what();
    }
}

TEST_F(PageSpoolTest, ADamagedSpoolFileIsRefusedWithAMessage) {
    const auto spooled = Spooled(2);
    std::string spool;
    for (const auto& e : fs::directory_iterator("/proc/self/fd")) {
        std::error_code ec;
        if (fs::read_symlink(e.path(), ec).string().starts_with(dir.Path() + "/"))
            spool = e.path().string();
    }
    ASSERT_FALSE(spool.empty());
    {
        std::ofstream damage(spool, std::ios::in | std::ios::out | std::ios::binary);
        damage << std::string(64, '\xff');
    }
    try {
        spooled->PageText(0);
        FAIL() << "a damaged page was read";
    } catch (const core::Error& e) {
        EXPECT_EQ(std::string(e.what()), "Страница 1 на справката във временния файл е повредена");
    }
    // The pages that were not touched still read back.
    const int last = spooled->PageCount() - 1;
    EXPECT_EQ(spooled->PageText(last), memory->PageText(last));
    EXPECT_EQ(spooled->PageText(last - 4), memory->PageText(last - 4));
}

} // namespace page_spool_test
} // namespace report
