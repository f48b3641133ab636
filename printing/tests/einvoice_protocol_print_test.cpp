// The print of the e-invoice protocol on both roads: the protocol of an export made on
// 03.03.2014 for February prints its number line, its author and the exported invoice read from
// its stored file; the pick list offers the posted protocols; a damaged row prints as such and
// the others follow.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/ServerAccess.h"
#include "exchange/posting/EInvoiceExport.h"
#include "platform/core/Clock.h"
#include "platform/data/Database.h"
#include "platform/data/Session.h"
#include "platform/data/Stream.h"
#include "platform/report/Output.h"
#include "platform/report/PreviewModel.h"
#include "printing/EInvoiceProtocolPrint.h"
#include "server/TServerMethods1Client.h"
#include "testing/EInvoices.h"
#include "testing/FirmModes.h"
#include "testing/PickLists.h"
#include "testing/PreviewPages.h"
#include "testing/ReportTestUtil.h"

namespace printing {
namespace einvoice_protocol_print_test {

// Every test starts from a fresh export of two invoices, whose decoded run_ supplies the key that
// Print hands back to the protocol printing. Nothing is shown on screen: the preview factory keeps
// the prepared pages in preview_.
class EInvoiceProtocolPrint : public testkit::FirmModes {
protected:
    void SetUp() override {
        FirmModes::SetUp();
        report::SetPreviewWindowFactory(
            [this](ui::Component&, report::PageSource& source) { preview_ = source.Prepared(); });
        // The clock has to stand before the export runs, as the run takes its year, month and date
        // from it: 2014, 3 and 03.03.2014.
        core::SetClock(&clock_);
        testkit::PrepareEInvoiceFirm(Server().OpenFirm()->Db());
        testkit::AddEInvoice(Server().OpenFirm()->Db(), {});
        // Only number and day differ from the sample's defaults, so both expected rows share
        // customer K1 and the sum 240.00.
        testkit::EInvoiceSample later;
        later.NDoc = "323";
        later.Day = "20.02.2014";
        testkit::AddEInvoice(Server().OpenFirm()->Db(), later);
        std::unique_ptr<data::Stream> stream;
        std::int64_t size = 0;
        ASSERT_TRUE(
            common::ConnectedServer().ExportToEFaktura("01.02.2014", "28.02.2014", stream, size));
        // The export reports the length in size, so the buffer is made only after the call
        // succeeded; a failed ASSERT_TRUE leaves SetUp before this point.
        data::Bytes bytes(static_cast<std::size_t>(size));
        // Reading starts at the first byte, wherever the export left the stream's position.
        stream->Rewind();
        stream->Read(bytes.data(), size);
        run_ = exchange::ReadEInvoiceRunStream(bytes);
    }
    void TearDown() override {
        // The clock pointer and the factory's captured this both refer to the fixture, so they are
        // withdrawn before it is destroyed.
        core::SetClock(nullptr);
        report::SetPreviewWindowFactory(nullptr);
        FirmModes::TearDown();
    }
    testkit::PreviewPages Print(int year, int month, std::int64_t sar1, std::int64_t sar2) {
        // Without the reset, a print that shows nothing would return the pages of the print before
        // it.
        preview_.reset();
        PrintEInvoiceExportProtocol(year, month, sar1, sar2);
        return preview_;
    }
    std::vector<std::string> Lines(const testkit::PreviewPages& pages) {
        // Each row becomes one string with bars between the fields; an empty field leaves two bars
        // side by side.
        return testkit::PrintedRows(pages,
                                    {"Rnum", "NFakt", "OtData", "CustID", "CustName", "Suma"});
    }

    core::ManualClock clock_{core::EncodeDateTime(2014, 3, 3, 10, 0, 0)};
    exchange::EInvoiceRun run_;
    testkit::PreviewPages preview_;
};

TEST_P(EInvoiceProtocolPrint, ProtocolLineAuthorAndInvoices) {
    ASSERT_EQ(run_.Godina, 2014);
    // The run is filed under March, the month of the export, though its invoices and the printed
    // period are of February.
    ASSERT_EQ(run_.Mesec, 3);
    const auto pages = Print(run_.Godina, run_.Mesec, run_.Sar1, run_.Sar2);
    ASSERT_TRUE(pages);
    EXPECT_EQ(testkit::PrintedTexts(pages, "PrNom"),
              std::vector<std::string>{
                  "№ 1 от 03.03.2014 г.  за периода: 01.02.2014 г. - 28.02.2014 г."});
    const auto author = testkit::PrintedTexts(pages, "Sustavil");
    ASSERT_EQ(author.size(), 1u);
    // rfind with position 0 matches only at the very start. The size check after it proves that
    // some name follows the caption without fixing which one.
    EXPECT_EQ(author[0].rfind("Съставител: ", 0), 0u);
    EXPECT_GT(author[0].size(), std::string("Съставител: ").size());
    EXPECT_EQ(Lines(pages),
              (std::vector<std::string>{"1|0000000318|14.02.2014|K1|Клиент Едно ООД|240.00",
                                        "2|0000000323|20.02.2014|K1|Клиент Едно ООД|240.00"}));
    const std::string pdf = Server().Dir() + "/protocol.pdf";
    report::SavePdf(*pages, pdf);
    const std::string text = reporttest::PdfText(pdf);
    // When no text could be read from the PDF these checks are skipped; the page checks above have
    // already run.
    if (!text.empty()) {
        // pdftotext joins the title's spaced letters and collapses double blanks.
        for (const char* t :
             {"ПРОТОКОЛ", "За експортирани документи в xml формат",
              "№ 1 от 03.03.2014 г. за периода: 01.02.2014 г. - 28.02.2014 г.", "0000000318",
              "14.02.2014", "Клиент Едно ООД", "240.00", "Съставител: "})
            EXPECT_NE(text.find(t), std::string::npos) << t << "\n" << text;
    }
}

TEST_P(EInvoiceProtocolPrint, PickedFromThePostedProtocols) {
    std::vector<std::string> offered;
    testkit::AnswerPickList(driver_, "NDoc", offered, data::Value("1"));
    // Zeros in place of a run's key make the print ask; the answer "1" then leads to the same two
    // invoice rows.
    const auto pages = Print(0, 0, 0, 0);
    EXPECT_EQ(offered, std::vector<std::string>{"1"});
    EXPECT_EQ(Lines(pages).size(), 2u);
}

TEST_P(EInvoiceProtocolPrint, DamagedRowPrintedAsSuchAndTheOthersFollow) {
    // Only the stored row with SARN 2 is overwritten, so the second invoice stays readable.
    Exec("UPDATE DbSysD.SYS_VR_D SET SUD = 'eJzLSM3JyVcozy/KSQEAGgQEXQ==' || char(13) || "
         "char(10) WHERE NED = 5567 AND BelR = 55671 AND SARN = 2");
    const auto pages = Print(run_.Godina, run_.Mesec, run_.Sar1, run_.Sar2);
    // The damaged row keeps its number 1 and carries its notice in the customer name column with
    // the other fields empty, so the intact invoice is still number 2.
    EXPECT_EQ(Lines(pages),
              (std::vector<std::string>{"1||||(повреден запис)|",
                                        "2|0000000323|20.02.2014|K1|Клиент Едно ООД|240.00"}));
}

// TEST_P cases run only for an instantiated suite, so a renamed fixture has to be renamed here
// too.
PELVA_BOTH_MODES(EInvoiceProtocolPrint);

} // namespace einvoice_protocol_print_test
} // namespace printing
