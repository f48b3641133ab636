// The Kaufland delivery note in both band sets with its continuation header and the session's
// logo, and the English export invoice, which prints its head and summary over no rows and
// numbers pages from 2.
#include <gtest/gtest.h>

#include "common/ClientSession.h"
#include "platform/core/Paths.h"
#include "platform/ui/Application.h"
#include "printing/DeliveryAndExportNotes.h"
#include "printing/tests/LayoutFixture.h"

namespace printing {
namespace delivery_export_notes_test {

using layouttest::PrintRow;

// Builds on the print job tables of the layout fixture. A test gets its job from NoteJob, passes
// the head and rows table names to a form's OpenPrintTables, and then previews the document.
class DeliveryNotes : public layouttest::LayoutTest {
protected:
    // Rows with the fields of the delivery notes that the invoice rows lack.
    const PrintJobTables& NoteJob(int rows) {
        const PrintJobTables& job = Job(Goods(rows));
        auto& db = common::WorkSession().Db();
        // The tables are in the temp schema of the session's connection, so the columns must be
        // added through that same connection and before a form opens the tables. With zero rows
        // the UPDATE changes nothing, but the columns still exist.
        db.Execute("ALTER TABLE temp.\"" + job.RowsTable() + "\" ADD COLUMN OtsGrp TEXT");
        db.Execute("UPDATE temp.\"" + job.RowsTable() + "\" SET OtsGrp = '31.12.2027', Kol2 = 2");
        // Zip gets no value, so it stays NULL in the head row.
        db.Execute("ALTER TABLE temp.\"" + job.HeadTable() + "\" ADD COLUMN Zip TEXT");
        return job;
    }
};

TEST_P(DeliveryNotes, KauflandAndCarrefourBandSets) {
    const PrintJobTables& job = NoteJob(45);
    auto l = ui::MakeForm<TPrnSklKaufland_Frm>();
    l->OpenPrintTables(job.HeadTable(), job.RowsTable());
    ASSERT_TRUE(l->PreviewDocument());
    // The continuation header can only be checked when the rows spill over; 45 of them fill
    // exactly two pages. Page indexes start at 0, so index 1 is the second page, whose header
    // names page 1.
    ASSERT_EQ(preview_->PageCount(), 2);
    EXPECT_TRUE(Texts(*preview_, 0, "ProdLB").empty());
    EXPECT_EQ(Texts(*preview_, 1, "ProdLB"),
              std::vector<std::string>{"Продължение от страница №1"});
    EXPECT_EQ(Texts(*preview_, 0, "Mat").front(), "Артикул 1");
    // 45 rows at a quantity of 2 make 90.00, printed on the last page.
    EXPECT_EQ(Texts(*preview_, 1, "KolSum"), std::vector<std::string>{"90.00"});
    EXPECT_TRUE(preview_->FindItems(0, "KText").empty());
    KeepPng(*preview_, "TPrnSklKaufland_Frm");

    // The same form with the same open tables is switched to the other band set. Prepare returns
    // its own pages, so the checks below read those and not preview_. Mat must vanish and KText
    // appear, the reverse of the first print.
    l->UseCarrefourBands(true);
    const auto pages = l->QRep.Prepare();
    EXPECT_TRUE(pages->FindItems(0, "Mat").empty());
    EXPECT_EQ(Texts(*pages, 0, "KText").front(), "Артикул 1");
    EXPECT_EQ(Texts(*pages, 0, "KKoef").front(), "1.00");
    const auto pdf = PdfPages(*pages, "carrefour");
    ASSERT_FALSE(pdf.empty());
    EXPECT_NE(pdf.back().find("Декларирам, че доставените продукти"), std::string::npos);
}

// The firm's logo of the session prints on both roads; without one the note has none.
TEST_P(DeliveryNotes, TheKauflandNotePrintsTheSessionsLogoOnBothRoads) {
    const PrintJobTables& job = NoteJob(2);
    const std::string bmp = dir_.File("session-logo.bmp");
    WriteBmp(bmp);
    common::ClientSession& s = common::CurrentSession();
    // s refers to the session itself, so the logo assigned in the loop is seen by whatever reads
    // the session. The old value is kept to be put back after the loop.
    const std::string kept = s.Logo1;
    for (const bool withLogo : {true, false}) {
        // Logo1 holds the bytes of the image file, not its path; an empty string means no logo.
        s.Logo1 = withLogo ? *core::ReadWholeFile(bmp) : std::string();
        // A new form for each pass, so nothing of the first print carries over into the one
        // without a logo.
        auto l = ui::MakeForm<TPrnSklKaufland_Frm>();
        l->OpenPrintTables(job.HeadTable(), job.RowsTable());
        ASSERT_TRUE(l->PreviewDocument());
        EXPECT_EQ(preview_->FindItems(0, "Logo").size(), withLogo ? 1u : 0u);
    }
    s.Logo1 = kept;
}

TEST_P(DeliveryNotes, TheKauflandNoteFreesItselfAndItsPreviewWhenClosed) {
    const PrintJobTables& job = NoteJob(2);
    // A stand-in preview window, owned by the layout as the program's is.
    report::SetPreviewWindowFactory([](ui::Component& owner, report::PageSource&) {
        ui::CreateForm<ui::Form>(owner, "Preview_form");
    });
    // The application owns this form, unlike the MakeForm ones, so no local owner would delete it
    // at the end of the test. It has to go through its own closing.
    auto& l = ui::CreateForm<TPrnSklKaufland_Frm>(ui::App());
    ui::Ref<ui::Form> layout(&l);
    l.OpenPrintTables(job.HeadTable(), job.RowsTable());
    ASSERT_TRUE(l.PreviewDocument());
    // The lookup on the layout succeeds only because the factory made the window with the layout
    // as its owner.
    auto* window = dynamic_cast<ui::Form*>(l.FindComponent("Preview_form"));
    ASSERT_NE(window, nullptr);
    // The references are taken while both forms are alive. They turn false when their form is
    // destroyed, which plain pointers could not show.
    ui::Ref<ui::Form> preview(window);
    l.Close();
    // The forms are checked after the pending messages have run, so a deletion that is queued by
    // Close has taken place by then. l must not be used past this point.
    driver_.ProcessMessages();
    EXPECT_FALSE(layout);
    EXPECT_FALSE(preview);
}

TEST_P(DeliveryNotes, TheExportInvoicePrintsItsHeadOverNoRows) {
    {
        // The inner block destroys the first form before the tables for the 60-row job are made.
        const PrintJobTables& job = NoteJob(0);
        auto l = ui::MakeForm<TPrnInvoice_Frm>();
        l->OpenPrintTables(job.HeadTable(), job.RowsTable());
        // The bank details are set on the form by its caller and not read from the tables, so this
        // has to happen before the preview is prepared.
        l->BankDetailL.SetCaption("IBAN BG80BNBG96611020345678");
        ASSERT_TRUE(l->PreviewDocument());
        EXPECT_EQ(Texts(*preview_, 0, "InvoiceNo"),
                  std::vector<std::string>{"0000000042 / 15.12.2026"});
        EXPECT_EQ(Texts(*preview_, 0, "BankDetailL"),
                  std::vector<std::string>{"IBAN BG80BNBG96611020345678"});
        EXPECT_TRUE(preview_->FindItems(0, "Text").empty());
    }
    const PrintJobTables& job = NoteJob(60);
    auto l = ui::MakeForm<TPrnInvoice_Frm>();
    l->OpenPrintTables(job.HeadTable(), job.RowsTable());
    ASSERT_TRUE(l->PreviewDocument());
    // Index 1 is read below, so a second page must exist.
    ASSERT_GE(preview_->PageCount(), 2);
    EXPECT_TRUE(Texts(*preview_, 0, "PageNoExpr").empty());
    EXPECT_EQ(Texts(*preview_, 1, "PageNoExpr"), std::vector<std::string>{"Page No. 2"});
    // The summary stands on the last page, whose number depends on how the rows break, so its
    // index is taken from the page count.
    const int last = preview_->PageCount() - 1;
    EXPECT_EQ(Texts(*preview_, last, "GrossWeight"), std::vector<std::string>{"120KG"});
    // 60 rows at 10.00 each give 600.00, and 20% VAT on top gives the 720.00 below.
    EXPECT_EQ(Texts(*preview_, last, "TotalValue"), std::vector<std::string>{"600.00"});
    EXPECT_EQ(Texts(*preview_, last, "WithVat"), std::vector<std::string>{"720.00"});
    KeepPng(*preview_, "TPrnInvoice_Frm");
}

PELVA_BOTH_MODES(DeliveryNotes);

} // namespace delivery_export_notes_test
} // namespace printing
