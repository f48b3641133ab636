// The reprints of posted cash orders from their menu entries: the year and number asked, the
// order found in its own register by number and year, its print, and the orders not found.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cash/CashFeatures.h"
#include "cash/tests/CashReportModes.h"
#include "common/CatalogLookupImpl.h"
#include "common/ClientSession.h"
#include "documents/EntryWrappers.h"
#include "platform/report/Output.h"
#include "platform/report/PreparedPages.h"
#include "platform/report/PreviewModel.h"
#include "reporting/ReportStepInstall.h"
#include "reporting/TSpravkaInfoForm.h"
#include "testing/ReportTestUtil.h"
#include "testing/StoredDocumentRows.h"

namespace cash {
namespace cash_order_reprints_test {

// Queues answers to the modal windows, calls a reprint entry, then reads either the printed text
// from printed_ or the refusal from the driver's last message. Prepare fills the registers and
// stores one complete document, and SetUp swaps the preview window for a function that collects
// the pages as text. Answers must be queued before the entry is called, because its windows open
// inside that call.
class CashOrderReprints : public CashReportModes {
protected:
    void Prepare(testkit::TestServer& server) override {
        auto firm = server.OpenFirm();
        // The rows differ on purpose: 45 of 2012 can be printed, 46 exists only under 2011, and 12
        // is in the payment register.
        firm->Db().ExecuteScript(
            "INSERT INTO DBSys.PKOLv (Godina, NPKO, Mesec, SAR1, SAR2, Suma, ADate) VALUES "
            "(2012, '45', 3, 10, 1, 12.5, '2012-03-15'), (2011, '46', 3, 11, 1, 5, "
            "'2011-03-15');"
            "INSERT INTO DBSys.RKOLv (Godina, NRKO, Mesec, SAR1, SAR2, Suma, ADate) VALUES "
            "(2012, '12', 3, 20, 1, 30, '2012-03-15');");
        // The receipt order 45 as the store keeps it: its head and one line.
        std::vector<std::string> head = {
            "",       "45",         "15.03.2012", "K7",    "Иван Иванов", "София",
            "123456", "8001011234", "Аванс",      "12.50", "M1",          "Мария Касиерова"};
        // Fields not set below stay empty strings. Index 5 holds the text that the print test
        // looks for.
        std::vector<std::string> line(23);
        line[0] = "1";
        line[1] = line[3] = "12.50";
        line[2] = line[4] = "0";
        line[5] = "Аванс за командировка";
        line[11] = "501";
        line[17] = "411";
        // Year 2012, month 3 and the pair 10, 1 repeat the DBSys.PKOLv row of order 45, so the two
        // must be changed together.
        testkit::AddStoredDocument(firm->Db(), 7073, 2012, 3, 10, 1, "2012-03-15",
                                   {{707301, head}, {707311, line}});
    }
    void SetUp() override {
        CashReportModes::SetUp();
        // Set after the base SetUp, so that nothing it puts into the session overrides these
        // values.
        common::CurrentSession().AmountMask = "#,##0.00";
        common::CurrentSession().CashPrinterOn = false;
        report::SetPreviewWindowFactory([this](ui::Component&, report::PageSource& source) {
            // Pages the source has already prepared are reused; Prepare runs only when there are
            // none.
            auto pages = source.Prepared() ? source.Prepared() : source.Prepare();
            // Each print goes through the same order.pdf, so its text is kept here and not looked
            // up in the file later.
            printed_.push_back(PrintedText(*pages, dir_.File("order.pdf")));
        });
    }
    void TearDown() override {
        // The factory captured this fixture, so it is removed before the fixture goes away; left
        // in place, a later preview would call into a destroyed object.
        report::SetPreviewWindowFactory(nullptr);
        CashReportModes::TearDown();
    }
    // The year, the number and the confirmation, answered with OK.
    void Answer(const std::string& year, const std::string& number) {
        // The year and number are captured by value because the handlers run after Answer has
        // returned.
        driver_.OnModal("TFormGod", [this, year](ui::Form& f) {
            driver_.SetText(*f.FindControl("GodCB"), year);
            driver_.Click(*f.FindControl("OkBtn"));
        });
        driver_.OnModal("TUniBoxForm", [this, number](ui::Form& f) {
            driver_.SetText(*f.FindControl("Edit1"), number);
            driver_.Click(*f.FindControl("BitBtn1"));
        });
        driver_.OnModal("TFormSprCr",
                        [this](ui::Form& f) { driver_.Click(*f.FindControl("BitBtn1")); });
    }

    // One entry per preview, so an empty vector means that nothing reached the preview.
    std::vector<std::string> printed_;
};

TEST_P(CashOrderReprints, ReceiptOrderIsPrintedFromItsRegisterRow) {
    Answer("2012", "45");
    documents::CallReprintReceiptOrderLv("355. Повторен печат на приходен касов ордер в лева", 3,
                                         350, 355);
    // No answer left over shows that the year, number and confirmation windows all opened.
    EXPECT_EQ(driver_.PendingAnswers(), 0);
    ASSERT_EQ(printed_.size(), 1u) << driver_.LastMessage();
    EXPECT_NE(printed_[0].find("Аванс за командировка"), std::string::npos) << printed_[0];
    EXPECT_EQ(reporting::ReportInfoWindow(), nullptr);
}

TEST_P(CashOrderReprints, OrdersOutsideTheRegisterOrTheYearAreNotFound) {
    struct Case {
        std::function<void()> run;
        std::string year, number, message;
    } cases[] = {
        // A payment order posted directly is not among the preliminary ones.
        {[] { documents::CallReprintPaymentOrderLv("357. Повторен печат", 3, 350, 357, true); },
         "2012", "12", "Не е намерен ордер №:12 за година:2012"},
        // A number of another year.
        {[] { documents::CallReprintReceiptOrderLv("355. Повторен печат", 3, 350, 355); }, "2012",
         "46", "Не е намерен ордер №:46 за година:2012"},
        {[] { documents::CallReprintCurrencyReceiptOrder("352. Повторен печат", 3, 350, 352); },
         "2012", "7", "Не е намерен ордер № 7"},
    };
    // Each round queues three answers and an OK for the message. All must be used up, so the
    // refusal comes only after the confirmation.
    for (const auto& c : cases) {
        Answer(c.year, c.number);
        driver_.OnModal("MessageForm", driver_.PressButton("OK"));
        c.run();
        EXPECT_EQ(driver_.LastMessage(), c.message);
        EXPECT_EQ(driver_.PendingAnswers(), 0) << c.message;
    }
    EXPECT_TRUE(printed_.empty());
}

TEST_P(CashOrderReprints, CancellingTheNumberClosesTheSummary) {
    driver_.OnModal("TFormGod", [this](ui::Form& f) {
        driver_.SetText(*f.FindControl("GodCB"), "2012");
        driver_.Click(*f.FindControl("OkBtn"));
    });
    driver_.OnModal("TUniBoxForm", [this](ui::Form& f) {
        // The summary is open while the number is asked, so its absence after the call means it
        // was closed, not that it never appeared.
        EXPECT_NE(reporting::ReportInfoWindow(), nullptr);
        driver_.Click(*f.FindControl("BitBtn2"));
    });
    documents::CallReprintPaymentOrderLv("356. Повторен печат", 3, 350, 356, false);
    EXPECT_EQ(reporting::ReportInfoWindow(), nullptr);
    EXPECT_TRUE(printed_.empty());
}

PELVA_BOTH_MODES(CashOrderReprints);

} // namespace cash_order_reprints_test
} // namespace cash
