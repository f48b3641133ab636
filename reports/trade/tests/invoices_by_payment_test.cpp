// The invoices by kind of payment: sales invoices of customers (799) and purchase invoices of
// suppliers (346) through the steps to the preview, in both modes.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/CatalogLookupImpl.h"
#include "common/ClientSession.h"
#include "common/Settings.h"
#include "platform/report/Output.h"
#include "platform/report/PreparedPages.h"
#include "purchases/posting/PurchaseInvoiceRowViews.h"
#include "reporting/TPreview_form.h"
#include "reports/trade/invoices/InvoicesByPaymentReport.h"
#include "sales/posting/InvoiceRowViews.h"
#include "testing/FirmModes.h"
#include "testing/PreviewPages.h"
#include "testing/ReportTestUtil.h"
#include "testing/StoredDocumentRows.h"

namespace trade {
namespace invoices_by_payment_test {

using Texts = std::vector<std::string>;
namespace sr = sales::invoice_rows;
namespace pr = purchases::invoice_rows;

// Runs the report as a user would: SetUp seeds three sales invoices and one purchase invoice,
// Steps queues an answer for each dialog, and Run starts the report, which uses up those answers.
// The caught pages land in pages_, and the tests compare their printed texts by item name. Steps
// must come before Run, because the dialogs are answered while the report call is still running.
// Run also fails a test when a queued answer was never asked for, so the expected dialogs are part
// of what is checked.
class InvoicesByPayment : public testkit::FirmModes {
protected:
    void SetUp() override {
        FirmModes::SetUp();
        // Two fixed decimals, so that 20 prints as "20.00"; the expected texts rely on it.
        common::CurrentSession().AmountMask = "0.00";
        // The lookup is registered by address and belongs to this fixture, so TearDown has to
        // withdraw it before the fixture goes.
        common::SetCatalogLookup(&lookup_);
        // Suppliers and customers share Klienty. The purchase invoice carries no kind of payment
        // of its own: its code 7 leads through NachPr to kind 2, which is why it prints under "По
        // банков път".
        Exec("INSERT OR REPLACE INTO DBKart.NachPl (Id, Text_Text) VALUES ('1', 'В брой'),"
             " ('2', 'По банков път');"
             "INSERT INTO DBKart.NachPr (Id, Text_Text, NachPl) VALUES ('7', 'Стоки', '2');"
             "INSERT INTO DBKart.Klienty (Id, Text_Text) VALUES ('15', 'Бета ООД'),"
             " ('16', 'Гама ЕТ'), ('20', 'Доставчик ЕООД')");
        // The setting lists the document kinds taken as sales; 789 is the kind AddSale stores.
        // SalesKindsSetting overwrites this same entry.
        common::SetNastr(1, 313, 3139, 1, "789");
        // Two cash invoices and one by transfer; a purchase invoice paid by transfer.
        AddSale(11, "1500", "15", "1", 20, 4);
        AddSale(12, "1501", "16", "1", 10, 2);
        AddSale(13, "1502", "15", "2", 50, 10);
        pr::HeaderWriter h;
        h.SetSchDate("07.03.2012").SetDocDate("07.03.2012").SetNDoc("88").SetNDost("20");
        h.SetSum(100).SetDDS(20).SetSumDDS(120).SetKodPrid("7").SetDescription("Материали");
        testkit::AddStoredDocument(Server().OpenFirm()->Db(), 725, 2012, 3, 21, 21, "2012-03-07",
                                   {{h.TipRec(), data::SudValues(h.Sud())}});
    }

    void TearDown() override {
        common::SetCatalogLookup(nullptr);
        FirmModes::TearDown();
    }

    // The sum is without VAT and the total is worked out here: 20 and 4 give 24. The date is fixed
    // at 05.03.2012, inside the period that Steps types, so a new sale is always within the
    // report.
    void AddSale(std::int64_t sar, const std::string& number, const std::string& customer,
                 const std::string& payment, double sum, double vat) {
        sr::HeaderWriter h;
        h.SetSchDate("05.03.2012").SetDocDate("05.03.2012").SetENDoc(number);
        h.SetCustId(customer).SetSum(sum).SetDDS(vat).SetSumDDS(sum + vat).SetNachPl(payment);
        testkit::AddStoredDocument(Server().OpenFirm()->Db(), 789, 2012, 3, sar, sar, "2012-03-05",
                                   {{h.TipRec(), data::SudValues(h.Sud())}});
    }

    // The steps for March with the counterparty, the filter (1 all, 2 chosen) and the boxes
    // ticked with it.
    // Without preview the report ends in a message, in a box answered "OK" when box.
    void Steps(const std::string& partner, int filter, const std::vector<int>& ticked = {},
               bool preview = true, bool box = true) {
        const auto ok = driver_.PressButton("BitBtn1");
        driver_.OnModal("TFormPeriodi", [this, ok](ui::Form& f) {
            driver_.SetText(*f.FindControl("Start"), "01.03.2012");
            driver_.SetText(*f.FindControl("Fin"), "31.03.2012");
            ok(f);
        });
        // An empty partner leaves the report open to all counterparties.
        driver_.OnModal("TNDostForm", [this, ok, partner](ui::Form& f) {
            driver_.SetText(*f.FindControl("NIzpE"), partner);
            ok(f);
        });
        driver_.OnModal("TWidDnevnikForm", [this, ok, filter](ui::Form& f) {
            // The radio group counts from zero, so filter 1 selects item 0 and filter 2 item 1.
            driver_.Select(*f.FindControl("RedRG"), filter - 1);
            ok(f);
        });
        // The box with the kinds comes up only for the chosen filter. An answer queued for it with
        // filter 1 would stay unused and fail the check in Run.
        if (filter == 2)
            driver_.OnModal("TCheckBox_Frm", [this, ok, ticked](ui::Form& f) {
                // The numbers are those of the check boxes, so 2 clicks "CheckBox2". This form is
                // confirmed with BitBtn3, not with the button the other dialogs use.
                for (int box : ticked)
                    driver_.Click(*f.FindControl("CheckBox" + std::to_string(box)));
                driver_.Click(*f.FindControl("BitBtn3"));
            });
        driver_.OnModal("TFormSprCr", ok);
        // Drops the pages of an earlier run in the same test, so that a run without a preview
        // cannot be compared with old output.
        pages_.reset();
        if (!preview) {
            // With box false the message is expected without a form to close, so queuing an "OK"
            // would leave an answer over.
            if (box)
                driver_.OnModal("MessageForm", driver_.PressButton("OK"));
            return;
        }
        reporting::InstallPreviewWindow();
        // Only arranges the catch; pages_ is filled later, while Run shows the preview.
        testkit::CatchPreviewPages(driver_, pages_);
    }

    // Zero runs the sales report and any other kind the purchases; the title passed must match,
    // since it is printed in the path line.
    void Run(int kind) {
        ReportInvoicesByPaymentKind(kind ? "346. Фактури за покупки по начин на плащане"
                                         : "799. Фактури за продажба по начин на плащане",
                                    kind);
        EXPECT_EQ(driver_.PendingAnswers(), 0) << driver_.LastMessage();
    }

    // One text per printed row, its items joined by "|": number, sum without VAT, VAT and total.
    Texts Lines() const {
        return testkit::PrintedRows(pages_, {"ColText1", "ColText4", "ColText5", "ColText6"});
    }

    common::CatalogLookupImpl lookup_;
    std::shared_ptr<report::PreparedPages> pages_;
};

TEST_P(InvoicesByPayment, AllKindsGroupedByKindAndCustomer) {
    Steps("", 1);
    Run(0);
    // Stops the test here, because the next statement dereferences pages_.
    ASSERT_NE(pages_, nullptr);
    // Kept for a look at the page.
    report::SavePdf(*pages_, reporttest::OutputDir() + "/invoices-by-payment.pdf");
    EXPECT_TRUE(driver_.Messages().empty()) << driver_.LastMessage();
    // Payment is the outer group and the counterparty the inner one, so customer 15 heads two
    // groups: 1500 in cash and 1502 by transfer.
    EXPECT_EQ(testkit::PrintedRows(pages_, {"PaymentL"}),
              (Texts{"Начин на плащане : 1 - В брой", "Начин на плащане : 2 - По банков път"}));
    EXPECT_EQ(
        testkit::PrintedRows(pages_, {"PartnerCap", "PartnerL"}),
        (Texts{"№ клиент:|15 - Бета ООД", "№ клиент:|16 - Гама ЕТ", "№ клиент:|15 - Бета ООД"}));
    EXPECT_EQ(Lines(),
              (Texts{"1500|20.00|4.00|24.00", "1501|10.00|2.00|12.00", "1502|50.00|10.00|60.00"}));
    // Cash adds 1500 and 1501: 20 + 10 = 30, 4 + 2 = 6 and 24 + 12 = 36. The grand total below
    // adds the transfer: 30 + 50 = 80 and 36 + 60 = 96.
    EXPECT_EQ(
        testkit::PrintedRows(pages_,
                             {"PaymentTotalL", "PaymentSum1", "PaymentSum2", "PaymentSum3"}),
        (Texts{"Общо - В брой:|30.00|6.00|36.00", "Общо - По банков път:|50.00|10.00|60.00"}));
    EXPECT_EQ(testkit::PrintedRows(pages_, {"TotalSum1", "TotalSum3"}), Texts{"80.00|96.00"});
    EXPECT_EQ(testkit::PrintedRows(pages_, {"TitleLabel", "OtDoLabel"}),
              Texts{"Издадени фактури за продажба |За периода от 01.03.2012 до 31.03.2012 г."});
    EXPECT_EQ(testkit::PrintedRows(pages_, {"PathL"}).at(0),
              "(3-313)№799. Фактури за продажба по начин на плащане");
}

// The chosen kinds only, and one customer; nothing that passes says so.
TEST_P(InvoicesByPayment, ChosenKindsAndCustomer) {
    Steps("", 2, {2});
    Run(0);
    EXPECT_EQ(Lines(), Texts{"1502|50.00|10.00|60.00"});

    Steps("16", 1);
    Run(0);
    EXPECT_EQ(Lines(), Texts{"1501|10.00|2.00|12.00"});

    // Customer 16 has only the cash invoice 1501, so asking for transfers leaves no rows and the
    // report ends in its message.
    Steps("16", 2, {2}, false);
    Run(0);
    EXPECT_EQ(driver_.LastMessage(), "Няма  данни");
}

// The purchase invoices print with the suppliers' captions and their own title.
TEST_P(InvoicesByPayment, SuppliersWithTheirCaptions) {
    Steps("", 1);
    Run(1);
    EXPECT_TRUE(driver_.Messages().empty()) << driver_.LastMessage();
    EXPECT_EQ(testkit::PrintedRows(pages_, {"PaymentL"}),
              Texts{"Начин на плащане : 2 - По банков път"});
    EXPECT_EQ(testkit::PrintedRows(pages_, {"PartnerCap", "PartnerL"}),
              Texts{"№ доставчик:|20 - Доставчик ЕООД"});
    // The supplier's total includes VAT: 100 + 20 = 120.
    EXPECT_EQ(testkit::PrintedRows(pages_, {"PartnerTotalL", "PartnerSum3"}),
              Texts{"За доставчика:|120.00"});
    EXPECT_EQ(testkit::PrintedRows(pages_, {"TitleLabel"}), Texts{"Получени фактури за покупка "});
    EXPECT_EQ(testkit::PrintedRows(pages_, {"PathL"}).at(0),
              "(3-330)№346. Фактури за покупки по начин на плащане");
}

// Without the sales kinds' setting the report says so; a setting that is no list of numbers
// is refused with its message.
TEST_P(InvoicesByPayment, SalesKindsSetting) {
    // Box tells Steps whether the message comes in a form that has to be answered.
    struct Case {
        std::string Setting, Message;
        bool Box;
    } cases[] = {
        {"", "Липсва настроика за справката!!!", true},
        {"789);DROP TABLE Mat;--", "Невалиден вид документ: 789);DROP TABLE Mat;--", false}};
    // Both cases run on the same fixture, each replacing the setting before its steps. Every
    // dialog is still answered first, so the setting's message comes after them.
    for (const Case& c : cases) {
        common::SetNastr(1, 313, 3139, 1, c.Setting);
        Steps("", 1, {}, false, c.Box);
        Run(0);
        EXPECT_EQ(driver_.LastMessage(), c.Message);
        EXPECT_EQ(pages_, nullptr);
    }
}

// googletest runs TEST_P bodies only through an instantiation, so the suite needs this line.
PELVA_BOTH_MODES(InvoicesByPayment);

} // namespace invoices_by_payment_test
} // namespace trade
