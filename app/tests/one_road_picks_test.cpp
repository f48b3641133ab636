// The invoice and open-item pickers of the payment windows on both roads, on the seeded firm: a
// service invoice on account entered in the 789 window, then the receipt order's invoice dialog
// (7073), the payment order's invoice dialog (7077) and the quick payment (7080) each offer its
// receivable and take the one chosen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/tests/DemoFirmDay.h"
#include "app/tests/InvoiceEntry.h"
#include "cash/InvoicePaymentDialogs.h"
#include "cash/TFormSprrazchet.h"
#include "cash/TFormSprrazchet_1.h"
#include "cash/TfmQuickPay.h"
#include "platform/core/Amount.h"
#include "platform/core/DateTime.h"
#include "platform/core/Format.h"
#include "testing/day/TestDay.h"

namespace app {
namespace one_road_picks_test {

using Texts = std::vector<std::string>;

class OneRoadPicks : public DemoFirmDay {
protected:
    void SetUp() override {
        DemoFirmDay::SetUp();
        // The demo customer owes 96.00 (80.00 and the VAT) on a service invoice on account.
        EnterInvoice(driver_, today_, {"1", "2", {{false, "1", "", "80"}}}, false);
    }
    // Answers the open-items window: its rows as "Id ost" into offered_, then OK on the row of
    // code.
    void AnswerOpenItems(const std::string& code) {
        driver_.OnModal("FormSprrazchet", [this, code](ui::Form& f) {
            auto& w = dynamic_cast<cash::TFormSprrazchet&>(f);
            data::DataSet& rows = w.DSrc();
            for (rows.First(); rows.FindField("Id") != nullptr && !rows.Eof(); rows.Next())
                offered_.push_back(rows.FieldByName("Id").AsString() + " " +
                                   core::FormatFloat("0.00", rows.FieldByName("ost").AsFloat()));
            if (rows.FindField("Id") != nullptr && rows.Locate("Id", {data::Value(code)}))
                driver_.Click(w.BitBtn1);
            else
                driver_.Click(w.Button1);
        });
    }

    Texts offered_;
};

// 7073: the receipt order's invoice dialog lists the customer's unpaid invoice and takes it
// with its remainder.
TEST_P(OneRoadPicks, TheReceiptOrderPicksTheUnpaidInvoice) {
    auto d = ui::MakeForm<cash::TPKO1FaktF>();
    d->SchData = testkit::Today();
    d->Show();
    std::string invoice;
    driver_.OnModal("FormSprrazchet_1", [&](ui::Form& f) {
        auto& w = dynamic_cast<cash::TFormSprrazchet_1&>(f);
        for (w.CDS.First(); !w.CDS.Eof(); w.CDS.Next())
            offered_.push_back(w.CDS.FieldByName("Id").AsString() + " " +
                               core::FormatFloat("0.00", w.CDS.FieldByName("Ost").AsFloat()));
        w.CDS.First();
        invoice = w.CDS.FieldByName("NFakt").AsString();
        driver_.Click(w.BitBtn1);
    });
    driver_.DblClick(d->Edit1);
    EXPECT_EQ(driver_.PendingAnswers(), 0) << Shown();
    EXPECT_EQ(offered_, Texts{"1 96.00"}) << Shown();
    ASSERT_FALSE(invoice.empty());
    EXPECT_EQ(d->Edit1.Text(), invoice);
    EXPECT_DOUBLE_EQ(core::ParseAmountDef(d->Edit2.Text(), 0), 96);
}

// 7077 and 7080: F9 lists the open items of the account by counterparty, and in the payment
// order's dialog the counterparty's invoices, each with what is left of it.
TEST_P(OneRoadPicks, ThePaymentWindowsOfferTheAccountsOpenItems) {
    {
        auto d = ui::MakeForm<cash::TRKO1FaktF>();
        d->NaprSm = "411";
        d->AData = testkit::Today();
        d->Show();
        AnswerOpenItems("1");
        int key = ui::VK_F9;
        d->Edit0KeyUp(key);
        EXPECT_EQ(offered_, Texts{"1 96.00"}) << Shown();
        EXPECT_EQ(d->Edit0.Text(), "1");

        offered_.clear();
        std::string invoice;
        driver_.OnModal("FormSprrazchet", [&](ui::Form& f) {
            auto& w = dynamic_cast<cash::TFormSprrazchet&>(f);
            data::DataSet& rows = w.DSrc();
            for (rows.First(); !rows.Eof(); rows.Next())
                offered_.push_back(core::FormatFloat("0.00", rows.FieldByName("ost").AsFloat()));
            rows.First();
            invoice = rows.FieldByName("Id").AsString();
            driver_.Click(w.BitBtn1);
        });
        d->Edit1DblClick();
        EXPECT_EQ(offered_, Texts{"96.00"}) << Shown();
        ASSERT_FALSE(invoice.empty());
        EXPECT_EQ(d->Edit1.Text(), invoice);
        EXPECT_DOUBLE_EQ(core::ParseAmountDef(d->Edit2.Text(), 0), 96);
    }
    {
        offered_.clear();
        auto q = ui::MakeForm<cash::TfmQuickPay>();
        q->Show();
        q->MaskEdit2.SetText(today_);
        q->Edit1.SetText("411");
        AnswerOpenItems("1");
        q->CounterpartyOpenItems(q->KlEdit);
        EXPECT_EQ(offered_, Texts{"1 96.00"}) << Shown();
        EXPECT_EQ(q->KlEdit.Text(), "1");
    }
    EXPECT_EQ(driver_.PendingAnswers(), 0) << Shown();
}

PELVA_BOTH_MODES(OneRoadPicks);

} // namespace one_road_picks_test
} // namespace app
