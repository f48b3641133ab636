// The issued invoices with their payment status at a date (798): the server's rows in both
// modes and the steps to the preview.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/ClientSession.h"
#include "platform/report/Output.h"
#include "platform/report/PreparedPages.h"
#include "reporting/TPreview_form.h"
#include "reports/trade/invoices/IssuedInvoicesStatusReport.h"
#include "testing/FirmModes.h"
#include "testing/PostingLines.h"
#include "testing/PreviewPages.h"
#include "testing/ReportTestUtil.h"

namespace trade {
namespace issued_invoices_status_test {

using Texts = std::vector<std::string>;

// Checks how much of each invoice was paid by a chosen date and in which way. SetUp writes the
// invoices to the register F_PROD and their debits and payments as posting lines; the report joins
// the two by invoice number. Steps queues the period, which is always March 2012, and the status
// date, then Run starts the report and Rows reads the pages caught in pages_. The period picks the
// invoices while the status date limits the payments, so one invoice can print differently at two
// dates.
class IssuedInvoicesStatus : public testkit::FirmModes {
protected:
    void SetUp() override {
        FirmModes::SetUp();
        common::CurrentSession().AmountMask = "0.00";
        // An invoice needs a row here to be listed; the posting lines alone do not bring it in.
        // 1600 is dated in April and so stays outside the period.
        Exec(
            "INSERT OR REPLACE INTO DBKart.ForFakt (Nom, Formula) VALUES (4, '411:1,2');"
            "INSERT INTO DBKart.Klienty (Id, Text_Text) VALUES ('15', 'Бета ООД'),"
            " ('16', 'Гама ЕТ');"
            "INSERT INTO DBSys.F_PROD (NDoc, NCUST, Godina, Mesec, OtData, ObSuma) VALUES"
            " ('1500', '15', 2012, 3, '2012-03-05', 120), ('1501', '16', 2012, 3, '2012-03-06',"
            " 30), ('1502', '15', 2012, 3, '2012-03-07', 60), ('1503', '16', 2012, 3, '2012-03-08',"
            " 40), ('1600', '15', 2012, 4, '2012-04-02', 10)");
        // 1500 paid 50.00 in cash on 10.03 and 70.00 by payment order on 05.04; 1501 unpaid;
        // 1502 paid 10.00 each way in March; another account's line of 1500 does not count.
        Invoice("1500", "15", "2012-03-05", 120);
        Invoice("1501", "16", "2012-03-06", 30);
        Invoice("1502", "15", "2012-03-07", 60);
        Invoice("1600", "15", "2012-04-02", 10);
        // 1503 sold for cash: the invoice itself credits the customer.
        Invoice("1503", "16", "2012-03-08", 40);
        // A credit of 40 on 411 under the invoice's own kind and number. The report shows it as
        // paid in cash, with the invoice as the paying document: "1503/08.03.2012".
        testkit::PostingLine cash{"411", "16", "1503", "", "", "", "2012-03-08", 0, 40};
        cash.Ned = 789;
        cash.Doc = "1503";
        Add(cash);
        // The kind of document decides the column: 7073 counts as cash, 7091 and 7095 as payment
        // by order.
        Pay("1500", "2012-03-10", 50, 7073, "12");
        Pay("1500", "2012-04-05", 70, 7091, "5");
        Pay("1502", "2012-03-15", 10, 7073, "13");
        Pay("1502", "2012-03-20", 10, 7095, "6");
        // Were the 99 on account 412 counted, 1500 would show more paid than its 70.00 remainder
        // allows.
        Add({"412", "15", "1500", "", "", "", "2012-03-11", 0, 99});
    }

    void Add(const testkit::PostingLine& l) {
        testkit::AddPostingLine(Server().OpenFirm()->Db(), l);
    }

    // Debits the customer on 411 with the full sum, under the same number as the register row.
    void Invoice(const std::string& number, const std::string& customer, const std::string& day,
                 double sum) {
        testkit::PostingLine l{"411", customer, number, "", "", "", day, sum, 0};
        l.Ned = 789;
        l.Doc = number;
        Add(l);
    }

    // Credits customer 15 whatever the invoice, so it fits only 1500, 1502 and 1600; a payment by
    // customer 16 has to be built by hand, as for 1503.
    void Pay(const std::string& number, const std::string& day, double sum, int ned,
             const std::string& doc) {
        testkit::PostingLine l{"411", "15", number, "", "", "", day, 0, sum};
        l.Ned = ned;
        l.Doc = doc;
        // The dates compare as text: "2012-03-10" sorts before "2012-04", "2012-04-05" after it.
        // So 1500 has one payment flagged as archive and one not.
        l.Archive = day < "2012-04";
        Add(l);
    }

    void Steps(const std::string& at, bool preview = true) {
        const auto ok = driver_.PressButton("BitBtn1");
        driver_.OnModal("TFormPeriodi", [this, ok](ui::Form& f) {
            driver_.SetText(*f.FindControl("Start"), "01.03.2012");
            driver_.SetText(*f.FindControl("Fin"), "31.03.2012");
            ok(f);
        });
        driver_.OnModal("TFormData", [this, ok, at](ui::Form& f) {
            driver_.SetText(*f.FindControl("kasData"), at);
            ok(f);
        });
        driver_.OnModal("TFormSprCr", ok);
        pages_.reset();
        // Without a preview the report is expected to end in a message form, which must be
        // answered for the call to return.
        if (!preview) {
            driver_.OnModal("MessageForm", driver_.PressButton("OK"));
            return;
        }
        reporting::InstallPreviewWindow();
        testkit::CatchPreviewPages(driver_, pages_);
    }

    void Run() {
        ReportIssuedInvoicesPaymentStatus("798. Издадени фактури и плащания към дата");
        EXPECT_EQ(driver_.PendingAnswers(), 0) << driver_.LastMessage();
    }

    // Number, customer, paid in cash, paid by order, remainder and the paying documents.
    Texts Rows() const {
        return testkit::PrintedRows(
            pages_, {"ColText1", "ColText3", "ColText4", "ColText5", "ColText6", "ColText7"});
    }

    std::shared_ptr<report::PreparedPages> pages_;
};

TEST_P(IssuedInvoicesStatus, PaidPartsAndRemaindersAtTheDate) {
    Steps("31.03.2012");
    Run();
    ASSERT_NE(pages_, nullptr);
    // Kept for a look at the page.
    report::SavePdf(*pages_, reporttest::OutputDir() + "/issued-invoices-status.pdf");
    EXPECT_TRUE(driver_.Messages().empty()) << driver_.LastMessage();
    // At 31.03 the April payment of 1500 is not yet counted: 120 - 50 = 70 remains. For 1502 both
    // March payments are: 60 - 10 - 10 = 40.
    EXPECT_EQ(Rows(), (Texts{"1500|15 - Бета ООД|50.00|0.00|70.00|12/10.03.2012",
                             "1501|16 - Гама ЕТ|0.00|0.00|30.00|",
                             "1502|15 - Бета ООД|10.00|10.00|40.00|13/15.03.2012, 6/20.03.2012",
                             "1503|16 - Гама ЕТ|40.00|0.00|0.00|1503/08.03.2012"}));
    // Cash is 50 + 10 + 40 = 100, orders 10, and the remainders 70 + 30 + 40 = 140. The 110
    // further down is 70 + 40, from 1500 and 1502.
    EXPECT_EQ(testkit::PrintedRows(pages_, {"TotalBroi", "TotalPN", "TotalOstatak"}),
              Texts{"100.00|10.00|140.00"});
    // A remainder counts where something was paid that way; 1501 paid nothing counts in neither.
    EXPECT_EQ(testkit::PrintedRows(pages_, {"OstBrojL", "OstatakPNL"}),
              Texts{"Остатък за плащане в брой :110.00|Остатък за плащане с ПН :40.00"});
    EXPECT_EQ(testkit::PrintedRows(pages_, {"OtDoLabel"}), Texts{"От 01.03.2012 до 31.03.2012 г."});

    // Same period, later date: the 70 of 05.04 now counts, 120 - 50 - 70 = 0, and its document
    // joins the list.
    Steps("30.04.2012");
    Run();
    EXPECT_EQ(Rows().at(0), "1500|15 - Бета ООД|50.00|70.00|0.00|12/10.03.2012, 5/05.04.2012");
}

TEST_P(IssuedInvoicesStatus, NoInvoicesInThePeriod) {
    // The April row of 1600 stays, so the message comes from the period having no invoices and not
    // from an empty register.
    Exec("DELETE FROM DBSys.F_PROD WHERE Mesec = 3");
    Steps("31.03.2012", false);
    Run();
    EXPECT_EQ(driver_.LastMessage(), "Няма  данни");
    EXPECT_EQ(pages_, nullptr);
}

PELVA_BOTH_MODES(IssuedInvoicesStatus);

} // namespace issued_invoices_status_test
} // namespace trade
