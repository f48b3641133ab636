// On the firm a new installation seeds (no fixture rows), a service invoice 789 saved through
// the server prints the firm's EIK, VAT number and address in the supplier block, and prints the
// values entered in the firm data window once they are saved.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "admin/TFormFirma.h"
#include "common/ClientSession.h"
#include "platform/report/Output.h"
#include "platform/report/PreviewModel.h"
#include "platform/ui/TestDriver.h"
#include "printing/SalesDocumentPrint.h"
#include "sales/posting/InvoiceRowViews.h"
#include "testing/BothModes.h"
#include "testing/ReportTestUtil.h"
#include "testing/SavedDocuments.h"
#include "testing/TestServer.h"
#include "testing/Workstation.h"

namespace admin {
namespace fresh_install_print_test {

namespace ir = sales::invoice_rows;

// The tests read print output as plain text. SetUp swaps the preview window for a function that
// saves the prepared pages as PDF and puts the extracted text in shown_, and Printed hands that
// text back to the test.
class FreshInstallPrint : public ::testing::TestWithParam<testkit::Mode> {
protected:
    void SetUp() override {
        server_ = std::make_unique<testkit::TestServer>(
            "fresh-print", [](appserver::ServerOptions& o) { o.DemoRows = true; });
        ws_ = std::make_unique<testkit::Workstation>(*server_, GetParam());
        // The factory is global and captures this, so TearDown has to clear it before the fixture
        // is destroyed. Each preview overwrites both preview.pdf and shown_, so only the last one
        // can be read.
        report::SetPreviewWindowFactory([this](ui::Component&, report::PageSource& source) {
            const std::string pdf = dir_.File("preview.pdf");
            report::SavePdf(*source.Prepared(), pdf);
            shown_ = reporttest::PdfText(pdf);
        });
    }
    void TearDown() override {
        report::SetPreviewWindowFactory(nullptr);
        // The workstation was built on *server_, so it is released first, the reverse of SetUp.
        ws_.reset();
        server_.reset();
    }

    // A service invoice to the demo customer, dated in the seeded VAT periods: its archive
    // numbers.
    std::pair<std::int64_t, std::int64_t> SaveServiceInvoice(const std::string& number) {
        // Header, service row and VAT ledger row must agree: base 100 plus tax 20 gives 120, and
        // number goes into both the header and the ledger entry.
        ir::HeaderWriter h;
        h.SetSchDate("14.06.2019");
        h.SetSdel("1");
        h.SetWidDoc("1");
        h.SetENDoc(number);
        h.SetDocDate("14.06.2019");
        h.SetNachPl("2");
        h.SetGSmetka("411");
        h.SetGAn1("1");
        h.SetCustId("1");
        h.SetCustName("Демо клиент ООД");
        h.SetCustCity("София");
        h.SetCustAddr("ул. Примерна 1");
        h.SetCustVatNo("BG000000018");
        h.SetCustBulstat("000000018");
        h.SetSumText("100");
        h.SetDDSText("20");
        h.SetSumDDSText("120");
        h.SetTaxEventDate("14.06.2019");
        ir::ServiceWriter s;
        s.SetMat_Usl("1");
        s.SetKol1Text("1");
        s.SetEdCenaText("100");
        s.SetSumaText("100");
        s.SetDDSText("20");
        s.SetSmetka("703");
        s.SetOrdinal("1");
        ir::VatLedgerWriter v;
        v.SetSchDate("14.06.2019");
        v.SetOne("1");
        v.SetENDoc(number);
        v.SetBaseText("100");
        v.SetVATText("20");
        v.SetTotalText("120");
        v.SetVatAccount("4532");
        // The 100 and 20 here repeat the base and tax set above, so change them together.
        v.AddVatGroup("5#100#20");
        const data::Bytes stream = testkit::DocumentStream(std::vector<testkit::ScreenRow>{
            {1, ir::kHeader, h.Sud()}, {2, ir::kService, s.Sud()}, {3, ir::kVatLedger, v.Sud()}});
        std::int64_t sar1 = 0, sar2 = 0;
        std::string why;
        // EXPECT rather than ASSERT, because a gtest ASSERT cannot be used in a function that
        // returns a value. After a failed save the test goes on with whatever sar1 and sar2 hold.
        EXPECT_TRUE(testkit::SaveThroughSobra(ws_->Proxy(), 789, stream, sar1, sar2, &why)) << why;
        return {sar1, sar2};
    }
    // The original's preview as text.
    std::string Printed(std::pair<std::int64_t, std::int64_t> sar) {
        // Cleared first, so a print that never reaches the preview yields empty text instead of
        // the preceding invoice's.
        shown_.clear();
        EXPECT_TRUE(printing::PrintSalesDocument(
            sar.first, sar.second, 1, core::EncodeDate(2019, 6, 14), false, 0, 0, false, "", 0));
        return shown_;
    }
    // A byte-for-byte search, so case and spacing count, and a short text is also found inside a
    // longer one.
    static bool Has(const std::string& text, const std::string& what) {
        return text.find(what) != std::string::npos;
    }

    ui::TestDriver driver_;
    reporttest::TempDir dir_;
    std::unique_ptr<testkit::TestServer> server_;
    std::unique_ptr<testkit::Workstation> ws_;
    std::string shown_;
};

TEST_P(FreshInstallPrint, TheSupplierBlockShowsTheFirmsDataAsStored) {
    const std::string seeded = Printed(SaveServiceInvoice("1"));
    EXPECT_TRUE(Has(seeded, "ИЗПЪЛНИТЕЛ")) << seeded;
    EXPECT_TRUE(Has(seeded, "999999995")) << seeded;
    EXPECT_TRUE(Has(seeded, "BG999999995")) << seeded;
    EXPECT_TRUE(Has(seeded, "ул. Примерна 10")) << seeded;

    // ShowModal below returns only after the window has closed, so this handler and the next one
    // must be registered before it is called.
    driver_.OnModal("FormFirma", [this](ui::Form& f) {
        auto& w = static_cast<TFormFirma&>(f);
        driver_.SetText(w.F_BULSTAT, "121212121");
        driver_.SetText(w.F_DN, "BG121212121");
        driver_.SetText(w.FAddr_text, "бул. Витоша 2");
        driver_.Click(w.OkBtn);
    });
    driver_.OnModal("*", driver_.PressButton("OK"));
    // ASSERT stops the test here if the window did not close with OK, since the second print would
    // then say nothing about entered values.
    ASSERT_EQ(ui::MakeForm<TFormFirma>()->ShowModal(), ui::mrOk);
    const std::string entered = Printed(SaveServiceInvoice("2"));
    EXPECT_TRUE(Has(entered, "121212121")) << entered;
    EXPECT_TRUE(Has(entered, "BG121212121")) << entered;
    EXPECT_TRUE(Has(entered, "бул. Витоша 2")) << entered;
    // The bare digits are also part of "BG999999995", so this one check rules out both the old EIK
    // and the old VAT number.
    EXPECT_FALSE(Has(entered, "999999995")) << entered;
}

// The empty first argument leaves the suite without an instantiation prefix, and ParamName
// supplies the suffix that tells the two modes apart.
INSTANTIATE_TEST_SUITE_P(, FreshInstallPrint,
                         ::testing::Values(testkit::Mode::Local, testkit::Mode::Server),
                         testkit::ParamName);

} // namespace fresh_install_print_test
} // namespace admin
