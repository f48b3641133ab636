// The customers' protocol debts on a fresh installation, on both roads: the demo firm as the
// first start seeds it, a consignment protocol of its demo customer entered in the protocol
// window and saved, then the report of the month shows what the customer holds.
#include <gtest/gtest.h>

#include "common/ClientSession.h"
#include "platform/core/Clock.h"
#include "platform/core/DateTime.h"
#include "platform/report/PreparedPages.h"
#include "platform/report/Report.h"
#include "platform/ui/Application.h"
#include "platform/ui/Keys.h"
#include "reporting/TPreview_form.h"
#include "reports/trade/consignment/ConsignmentProtocolReport.h"
#include "sales/ProtocolSave.h"
#include "sales/SalesFeatures.h"
#include "sales/TOtsProt.h"
#include "sales/TradeHooks.h"
#include "sales/posting/ProtocolRowViews.h"
#include "testing/FirmModes.h"

namespace trade {
namespace protocol_debts_seed_test {

using Texts = std::vector<std::string>;

// Saves a consignment protocol through its form and reads it back from the printed report, so one
// run covers both the posting and the remainder built on it. SetUp fixes the clock, the masks and
// the work period before a form exists; the preview handler then hands the prepared pages to
// pages_, where the expectations read them after the report has returned.
class ProtocolDebtsOnTheSeed : public testkit::FirmModes {
protected:
    // The test inserts no customer or article itself, so the customer 1 and article 1 it enters
    // have to come from these rows.
    void AdjustServer(appserver::ServerOptions& o) override { o.DemoRows = true; }
    void SetUp() override {
        FirmModes::SetUp();
        // The clock is a member of the fixture and is passed by address, which is why TearDown
        // takes it out again before the fixture is destroyed.
        core::SetClock(&clock_);
        auto& s = common::CurrentSession();
        // The expected texts depend on these masks: 3 prints as 3.000 and 30 as 30.00.
        s.AmountMask = s.CurrencyAmountMask = s.PriceMask = "0.00";
        s.QuantityMask = "0.000";
        s.WorkYear = 2019;
        s.WorkMonth = 6;
        s.WorkPeriodStart = core::EncodeDate(2019, 1, 1);
        s.WorkPeriodEnd = core::EncodeDate(2019, 12, 31);
        sales::RegisterSalesFeatures();
        sales::SetTradeHooks({});
    }
    void TearDown() override {
        core::SetClock(nullptr);
        FirmModes::TearDown();
    }

    core::ManualClock clock_; // 05.06.2019
    // Shared ownership keeps the pages readable after the preview form has closed.
    std::shared_ptr<report::PreparedPages> pages_;
};

// 3 of the demo article handed to the demo customer at 10.00, book value 6.00: the month's
// report lists them under the customer and the protocol with their value at the protocol price.
TEST_P(ProtocolDebtsOnTheSeed, ProtocolSavedInItsWindowShowsInTheReport) {
    auto f = ui::MakeForm<sales::TOtsProt>();
    f->Show();
    f->edID.SetText("1");
    f->edNm.SetText("Демо клиент ООД");
    f->SchDate.SetText("05.06.2019");
    f->Sdel.SetText("1");
    f->MaskEditd.SetText("05.06.2019");
    f->SrokPL.SetText("15.06.2019");
    f->edValuta.SetText("1");
    f->LVal.SetText("1");
    f->NachPl.SetText("1");
    auto& t = *f->TempCDS;
    t.Append();
    t.FieldByName("Sign").SetAsInteger(sales::protocol_rows::kGoods);
    t.FieldByName("Wath").SetAsInteger(205);
    t.FieldByName("Skld").SetAsString("1");
    t.FieldByName("Mat_Usl").SetAsString("1");
    t.FieldByName("Text").SetAsString("Демо стока");
    // The amounts agree with each other: 3 x 10 = 30, tax 6, together 36. The report is expected
    // to show the 30 without tax.
    t.FieldByName("Kol1").SetAsFloat(3);
    t.FieldByName("EdCena").SetAsFloat(10);
    t.FieldByName("Suma").SetAsFloat(30);
    t.FieldByName("DDS").SetAsFloat(6);
    t.FieldByName("SumaDDS").SetAsFloat(36);
    t.FieldByName("Smetka").SetAsString("304");
    t.FieldByName("An1").SetAsString("1");
    t.FieldByName("An2").SetAsString("1");
    // Differs from the selling price on purpose of the check: valued at 6 the report would print
    // 18.00 instead of 30.00.
    t.FieldByName("CenaSch").SetAsFloat(6);
    t.FieldByName("OtsSumPrc").SetAsString("0");
    t.Post();
    // Runs after Post, when the row is already in the data set.
    f->CalcSum(false);
    // Answers to modal windows are queued before the call that opens them, since that call does
    // not return until they are closed.
    driver_.OnModal("TArhNoForm", driver_.PressButton("SpeedButton1"));
    driver_.OnModal("TDlgForm", driver_.PressButton("NoBtn"));
    ASSERT_TRUE(sales::SaveProtocol(*f)) << driver_.LastMessage();
    // No protocol number is set above, so the one stored by the save is read back for the caption
    // expected below.
    const std::string number =
        Value("SELECT NProt FROM DBSys.S_ProtVal WHERE NCust = '1'").AsString();
    ASSERT_FALSE(number.empty());

    reporting::InstallPreviewWindow();
    driver_.OnModal("Preview_form", [this](ui::Form& p) {
        auto& w = dynamic_cast<reporting::TPreview_form&>(p);
        // The pages are taken before Escape closes the window; a preview without a report leaves
        // pages_ null.
        pages_ = w.QR ? w.QR->Prepared() : nullptr;
        driver_.PressKey(p, ui::VK_ESCAPE);
    });
    ASSERT_TRUE(BuildConsignmentProtocolReport(2019, 6, "1", "", true, true, 0, 0, 0, "", 1))
        << driver_.LastMessage();
    // With pages_ null the loop does not run and the list is empty, so the comparisons fail
    // instead of the test crashing.
    const auto printed = [this](const std::string& name) {
        Texts out;
        for (int p = 0; pages_ && p < pages_->PageCount(); ++p)
            for (const report::PageItem* it : pages_->FindItems(p, name))
                out.push_back(it->Text);
        return out;
    };
    EXPECT_EQ(printed("CustCap"), Texts{"1 - Демо клиент ООД"});
    EXPECT_EQ(printed("ProtCap"),
              Texts{number + " от Дата:05.06.2019  срок за плащане:15.06.2019"});
    EXPECT_EQ(printed("Cell1"), Texts{"1"});
    EXPECT_EQ(printed("Cell7"), Texts{"3.000"});
    EXPECT_EQ(printed("Cell9"), Texts{"30.00"});
}

PELVA_BOTH_MODES(ProtocolDebtsOnTheSeed);

} // namespace protocol_debts_seed_test
} // namespace trade
