// The e-invoice export report on both roads: kind 1 lists the invoices exported in the period
// whatever their date, kind 2 the bank-paid ones not exported, kind 3 the bank-paid ones of
// clients outside the export; Back at the invoice number asks the client again; nothing found
// is said in the Part's words.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/ServerAccess.h"
#include "exchange/EInvoiceExportReport.h"
#include "platform/data/Session.h"
#include "platform/data/Stream.h"
#include "platform/report/PreviewModel.h"
#include "server/TServerMethods1Client.h"
#include "testing/EInvoices.h"
#include "testing/FirmModes.h"
#include "testing/PreviewPages.h"
#include "testing/day/TestDay.h"

namespace exchange {
namespace einvoice_export_report_test {

class EInvoiceExportReport : public testkit::FirmModes {
protected:
    void SetUp() override {
        FirmModes::SetUp();
        report::SetPreviewWindowFactory(
            [this](ui::Component&, report::PageSource& source) { preview_ = source.Prepared(); });
        const auto firm = Server().OpenFirm();
        auto& db = firm->Db();
        testkit::PrepareEInvoiceFirm(db);
        testkit::AddEInvoice(db, {});
        std::unique_ptr<data::Stream> stream;
        std::int64_t size = 0;
        ASSERT_TRUE(
            common::ConnectedServer().ExportToEFaktura("01.02.2014", "28.02.2014", stream, size));
        testkit::EInvoiceSample waiting;
        waiting.NDoc = "324";
        testkit::AddEInvoice(db, waiting);
        testkit::EInvoiceSample cash;
        cash.NDoc = "325";
        cash.NachPl = "1";
        testkit::AddEInvoice(db, cash);
        testkit::EInvoiceSample outside;
        outside.NDoc = "326";
        outside.Client = "K2";
        testkit::AddEInvoice(db, outside);
    }
    void TearDown() override {
        report::SetPreviewWindowFactory(nullptr);
        FirmModes::TearDown();
    }
    void Period(const std::string& from, const std::string& to) {
        driver_.OnModal("TFormPeriodi", [this, from, to](ui::Form& f) {
            driver_.SetText(*f.FindControl("Start"), from);
            driver_.SetText(*f.FindControl("Fin"), to);
            driver_.Click(*f.FindControl("BitBtn1"));
        });
    }
    void Client(const std::string& code) {
        driver_.OnModal("TNDostForm", [this, code](ui::Form& f) {
            driver_.SetText(*f.FindControl("NIzpE"), code);
            driver_.Click(*f.FindControl("BitBtn1"));
        });
    }
    void Number(const std::string& button) {
        driver_.OnModal("TFormNomFakt", driver_.PressButton(button));
    }
    void Kind(int item) {
        driver_.OnModal("TStojnKolForm", [this, item](ui::Form& f) {
            EXPECT_EQ(f.FindControl("StKolRG")->Caption(), "Вид на справката");
            driver_.Select(*f.FindControlAs<ui::RadioGroup>("StKolRG"), item - 1);
            driver_.Click(*f.FindControl("BitBtn1"));
        });
    }
    std::vector<std::string> Run(int kind, const std::string& from = "01.02.2014",
                                 const std::string& to = "28.02.2014") {
        preview_.reset();
        Period(from, to);
        Client("");
        Number("BitBtn1");
        Kind(kind);
        RunEInvoiceExportReport();
        return testkit::PrintedRows(preview_, {"Rnum", "NFakt", "CustID", "Suma", "ExpDate"});
    }
    testkit::PreviewPages preview_;
};

TEST_P(EInvoiceExportReport, EachKindListsItsInvoices) {
    EXPECT_EQ(Run(2), std::vector<std::string>{"1|324|K1|240.00|"});
    EXPECT_EQ(testkit::PrintedTexts(preview_, "PrNom"),
              std::vector<std::string>{"За периода: 01.02.2014 - 28.02.2014"});
    EXPECT_EQ(testkit::PrintedTexts(preview_, "TitleLabel"),
              std::vector<std::string>{"С П Р А В К А"});
    EXPECT_EQ(Run(3), std::vector<std::string>{"1|326|K2|240.00|"});
    // By the export date: the February invoice exported today.
    const std::string today = testkit::TodayText();
    EXPECT_EQ(Run(1, today, today), std::vector<std::string>{"1|318|K1|240.00|" + today});
}

TEST_P(EInvoiceExportReport, BackAtTheNumberAsksTheClientAgain) {
    Period("01.02.2014", "28.02.2014");
    Client("K2");
    Number("BackBtn");
    Client("");
    Number("BitBtn1");
    Kind(3);
    RunEInvoiceExportReport();
    EXPECT_EQ(testkit::PrintedRows(preview_, {"NFakt"}), std::vector<std::string>{"326"});
}

TEST_P(EInvoiceExportReport, NothingFoundIsSaid) {
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    EXPECT_TRUE(Run(2, "01.01.2014", "31.01.2014").empty());
    EXPECT_EQ(driver_.LastMessage(), "Няма  данни за справката!");
}

PELVA_BOTH_MODES(EInvoiceExportReport);

} // namespace einvoice_export_report_test
} // namespace exchange
