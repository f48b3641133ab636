// The multi-column invoice layouts: the page count learned in the preview and printed as
// "Страница X от Y" on the pages printed from it, the logo beside the program, the copy
// marker's colour, and the excise layout over a row without quantity.
#include <gtest/gtest.h>

#include "common/ClientSession.h"
#include "common/Settings.h"
#include "printing/LayoutPatterns.h"
#include "printing/PageCountInvoices.h"
#include "printing/tests/LayoutFixture.h"

namespace printing {
namespace page_count_invoices_test {

using layouttest::PrintRow;

// The logo folders are state shared by the whole process, so the fixture points the program folder
// at the test's own directory and puts the old folders back afterwards. Forms must be made after
// SetUp to see that directory.
class PageCount : public layouttest::LayoutTest {
protected:
    void SetUp() override {
        LayoutTest::SetUp();
        // The folders are copied before the next line overwrites them; in the other order TearDown
        // would restore the test's directory.
        keptFolders_ = LogoPaths();
        LogoPaths().Program = dir_.Path(); // no FLOGO.BMP there unless a test puts one
    }
    void TearDown() override {
        LogoPaths() = keptFolders_;
        LayoutTest::TearDown();
    }
    // Gathers the page-number texts of all pages in page order. A page without the item adds
    // nothing, so an empty result means that no page shows a page number.
    std::vector<std::string> PageTexts(const report::PreparedPages& p) {
        std::vector<std::string> out;
        for (int pg = 0; pg < p.PageCount(); ++pg)
            for (const std::string& t : Texts(p, pg, "QRLabel55"))
                out.push_back(t);
        return out;
    }
    LogoFolders keptFolders_;
};

// Number of goods rows that fills three pages of this layout. The tests check the page count
// themselves, so a change of row height or page size shows up there first.
constexpr int kThreePages = 100;

TEST_P(PageCount, PagesPrintedFromThePreviewCountThemselves) {
    const PrintJobTables& job = Job(Goods(kThreePages));
    auto l = ui::MakeForm<TFmPrnFakt>();
    l->OpenPrintTables(job.HeadTable(), job.RowsTable());
    ASSERT_TRUE(l->PreviewDocument());
    ASSERT_EQ(preview_->PageCount(), 3);
    // The total is known only once the preview has been laid out, so the preview's own pages carry
    // no page text. BroiStr then keeps the total for later prints from the same form.
    EXPECT_TRUE(PageTexts(*preview_).empty());
    EXPECT_EQ(l->BroiStr(), 3);
    // The page header starts on page 2.
    EXPECT_TRUE(preview_->FindItems(0, "PhNoDoc").empty());
    EXPECT_EQ(Texts(*preview_, 1, "PhNoDoc"), std::vector<std::string>{"0000000042"});
    // A second print must repeat the same total: if each pass added its pages to the stored 3, the
    // second would no longer say "от 3".
    for (int print = 0; print < 2; ++print) {
        const auto pages = l->QuickRep1.Prepare();
        EXPECT_EQ(PageTexts(*pages), (std::vector<std::string>{"Страница 1 от 3", "Страница 2 от 3",
                                                               "Страница 3 от 3"}));
        if (print == 1) {
            const auto pdf = PdfPages(*pages, "prnfakt");
            ASSERT_EQ(pdf.size(), 3u);
            EXPECT_NE(pdf[1].find("Страница 2 от 3"), std::string::npos);
        }
    }
    KeepPng(*preview_, "TFmPrnFakt");
}

// From 2007 on the VAT numbers stand under "ИН по ЗДДС" and the tax-event date prints; before,
// the layout is as designed.
TEST_P(PageCount, TheLayoutOf2007ShowsTheVatNumbersAndTheTaxEventDate) {
    const PrintJobTables& job = Job(Goods(1));
    for (bool from2007 : {false, true}) {
        // A new form for each pass, so that both start from the layout as designed. SetLayout2007
        // has to come before the preview, which lays out the pages checked below.
        auto l = ui::MakeForm<TFmPrnFakt>();
        l->OpenPrintTables(job.HeadTable(), job.RowsTable());
        if (from2007)
            l->SetLayout2007();
        ASSERT_TRUE(l->PreviewDocument());
        const std::string text = PdfPages(*preview_, from2007 ? "fakt2007" : "fakt2006").at(0);
        // Comparing two booleans checks both layouts in one line: the old caption must be present
        // when from2007 is false and absent when it is true.
        EXPECT_EQ(text.find("НДР") == std::string::npos, from2007) << text;
        EXPECT_EQ(text.find("ИН по ЗДДС") != std::string::npos, from2007) << text;
        EXPECT_EQ(text.find("Дата на данъчното събитие:") != std::string::npos, from2007) << text;
    }
}

TEST_P(PageCount, OnePageOrADirectPrintShowsNoPageText) {
    {
        const PrintJobTables& job = Job(Goods(3));
        auto l = ui::MakeForm<TFmPrnFakt>();
        l->OpenPrintTables(job.HeadTable(), job.RowsTable());
        ASSERT_TRUE(l->PreviewDocument());
        EXPECT_TRUE(PageTexts(*l->QuickRep1.Prepare()).empty());
    }
    const PrintJobTables& job = Job(Goods(kThreePages));
    auto l = ui::MakeForm<TFmPrnFakt>();
    l->OpenPrintTables(job.HeadTable(), job.RowsTable());
    // Three pages are prepared, but no preview has supplied the total, so the page text stays off
    // instead of showing a wrong count.
    const auto pages = l->QuickRep1.Prepare(); // printed without a preview
    EXPECT_EQ(pages->PageCount(), 3);
    EXPECT_TRUE(PageTexts(*pages).empty());
}

TEST_P(PageCount, TheLogoBesideTheProgramNarrowsTheSuppliersName) {
    const PrintJobTables& job = Job(Goods(2));
    {
        auto l = ui::MakeForm<TFmPrnFakt>();
        const int initial = l->Nm2.Width();
        EXPECT_FALSE(l->QRLogo.Enabled());
        EXPECT_EQ(l->Nm2.Width(), initial);
        l->OpenPrintTables(job.HeadTable(), job.RowsTable());
        ASSERT_TRUE(l->PreviewDocument());
        EXPECT_TRUE(preview_->FindItems(0, "QRLogo").empty());
        // Makes the check for 233 below meaningful: the designed width differs, so 233 can only
        // come from the logo being found.
        EXPECT_NE(initial, 233);
    }
    // The file must exist before the form is made, because QRLogo is already enabled and Nm2
    // already resized when MakeForm returns.
    WriteBmp(dir_.File("FLOGO.BMP"));
    auto l = ui::MakeForm<TFmPrnFakt>();
    EXPECT_TRUE(l->QRLogo.Enabled());
    EXPECT_EQ(l->Nm2.Width(), 233);
    l->OpenPrintTables(job.HeadTable(), job.RowsTable());
    ASSERT_TRUE(l->PreviewDocument());
    EXPECT_EQ(preview_->FindItems(0, "QRLogo").size(), 1u);
}

TEST_P(PageCount, TheCopyMarkerPrintsInBlackWhenTheWorkstationSaysSo) {
    const PrintJobTables& job = Job(Goods(2));
    common::CurrentSession().FirmData["fddssm"] = "BG80BNBG96611020345678";
    auto l = ui::MakeForm<TFmPrnFakt>();
    l->OpenPrintTables(job.HeadTable(), job.RowsTable());
    ASSERT_TRUE(l->PreviewDocument());
    EXPECT_EQ(preview_->FindItems(0, "QRDBText35").at(0)->Font.FontColor, ui::clGray);
    EXPECT_EQ(Texts(*preview_, 0, "DDSSmetkaL"),
              std::vector<std::string>{"BG80BNBG96611020345678"});
    // Set after the preview on purpose: the same form showed the marker in grey, and the next
    // Prepare reads the setting afresh and prints it in black.
    common::SetNastrLocalTable(3, 313, 791, 666, "1");
    const auto pages = l->QuickRep1.Prepare();
    // Cleared before the check, so that an exception from at(0) cannot leave the setting on for
    // later tests.
    common::SetNastrLocalTable(3, 313, 791, 666, "");
    EXPECT_EQ(pages->FindItems(0, "QRDBText35").at(0)->Font.FontColor, ui::clBlack);
}

TEST_P(PageCount, AnExciseRowWithoutQuantityPrintsNoUnitPrices) {
    PrintRow a;
    a.No = 1;
    a.Id = "1";
    a.Text = "Цигари";
    a.Kol1 = 10;
    a.Suma = 50;
    // The copy keeps the amount of 50, so the second row has money but no quantity, and a unit
    // price would mean dividing by zero.
    PrintRow b = a;
    b.No = 2;
    b.Id = "2";
    b.Text = "Тютюн";
    b.Kol1 = 0;
    const PrintJobTables& job = Job({a, b});
    // Excise is written into the temporary rows table after Job has built it and before the form
    // opens it. The statement has no condition, so both rows get 20.
    common::WorkSession().Db().Execute("UPDATE temp.\"" + job.RowsTable() + "\" SET Akciz = 20");
    auto l = ui::MakeForm<TFmPrnFaktAkciz>();
    l->OpenPrintTables(job.HeadTable(), job.RowsTable());
    ASSERT_TRUE(l->PreviewDocument());
    // For the first row 50 / 10 gives 5.00 and 20 / 10 gives 2.00. The row without quantity leaves
    // both prices empty but still totals 50 + 20 = 70.00.
    EXPECT_EQ(Texts(*preview_, 0, "EdCenaObshto"), (std::vector<std::string>{"5.00", ""}));
    EXPECT_EQ(Texts(*preview_, 0, "EdCenaAkciz"), (std::vector<std::string>{"2.00", ""}));
    EXPECT_EQ(Texts(*preview_, 0, "ObshtaSuma"), (std::vector<std::string>{"70.00", "70.00"}));
    EXPECT_EQ(Texts(*preview_, 0, "Text"), (std::vector<std::string>{"Цигари", "Тютюн"}));
    EXPECT_EQ(Texts(*preview_, 0, "AllDoc"), std::vector<std::string>{"120.00"});
    const auto pdf = PdfPages(*preview_, "akciz");
    ASSERT_EQ(pdf.size(), 1u);
    EXPECT_NE(pdf[0].find("В това число Акциз"), std::string::npos);
    KeepPng(*preview_, "TFmPrnFaktAkciz");
}

PELVA_BOTH_MODES(PageCount);

} // namespace page_count_invoices_test
} // namespace printing
