// The first sale on a fresh installation, on both roads: the firm as its first start seeds it
// (no rows added by the test), goods brought into warehouse 1 by a posted manual posting, then
// a cash invoice of those goods entered through the invoice window and its goods line dialog,
// saved and printed. The cash sale posts the receivable on 411 and clears it from the cash.
#include <gtest/gtest.h>

#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "app/SessionSettings.h"
#include "common/ClientSession.h"
#include "common/ReportSteps.h"
#include "documents/DocumentProcedures.h"
#include "documents/DocumentServices.h"
#include "documents/TAFOtsStoki.h"
#include "ledger/ManualPosting.h"
#include "platform/core/DateTime.h"
#include "platform/core/Format.h"
#include "platform/report/Output.h"
#include "platform/report/PreparedPages.h"
#include "platform/report/PreviewModel.h"
#include "platform/ui/Application.h"
#include "platform/ui/Form.h"
#include "printing/PrintingFeatures.h"
#include "sales/SalesFeatures.h"
#include "sales/TNewOtsFAFakt.h"
#include "testing/FirmModes.h"
#include "testing/ReportTestUtil.h"
#include "testing/SavedDocuments.h"

namespace app {
namespace fresh_install_sale_test {

namespace mp = ledger::manual_posting_rows;

class FreshInstallSale : public testkit::FirmModes {
protected:
    void AdjustServer(appserver::ServerOptions& o) override { o.DemoRows = true; }
    void SetUp() override {
        FirmModes::SetUp();
        LoadSessionSettings();
        sales::RegisterSalesFeatures();
        printing::RegisterPrintingFeatures();
        documents::InstallMaterialAccountLookup();
        savedSteps_ = common::GetReportStepHooks();
        common::ReportStepHooks steps = savedSteps_;
        steps.AskOriginalAndCopyStep = [](int& mode, bool) {
            mode = 1;
            return common::srOk;
        };
        steps.ConfirmReportCreationStep = [](bool) { return common::srOk; };
        common::SetReportStepHooks(steps);
        report::SetPreviewWindowFactory([this](ui::Component&, report::PageSource& source) {
            const std::string pdf = dir_.File("invoice" + std::to_string(++previews_) + ".pdf");
            report::SavePdf(*source.Prepared(), pdf);
            printed_ += reporttest::PdfText(pdf);
        });
        today_ = core::DateToStr(core::Date());
    }
    void TearDown() override {
        if (HasFailure())
            std::cerr << "shown:\n" << Shown();
        report::SetPreviewWindowFactory(nullptr);
        common::SetReportStepHooks(savedSteps_);
        documents::Services() = documents::DocumentServices();
        FirmModes::TearDown();
    }

    // Ten units of the demo article into warehouse 1 at 5.00 each, through the server, the day
    // before the sale (the stock of a day is what the days before it left).
    void BringGoodsIn() {
        const std::string yesterday = core::DateToStr(core::DateTime(core::Date().value - 1));
        mp::HeadWriter head;
        head.SetDataSch(yesterday).SetStopOp("Заприхождаване").SetNDoc("1").SetDataDoc(yesterday);
        mp::PostingWriter line;
        line.SetDtKSm("304").SetDtKol(10).SetDtSum(50).SetDtAN1("1").SetDtAN2("1");
        line.SetDtAN3("0").SetDtAN4("0").SetDtAN5("0");
        line.SetKtKSm("401").SetKtKol(0).SetKtSum(50).SetKtAN1("0").SetKtAN2("0");
        line.SetKtAN3("0").SetKtAN4("0").SetKtAN5("0").SetText("Заприхождаване");
        std::int64_t sar1 = 0, sar2 = 0;
        std::string why;
        ASSERT_TRUE(testkit::SaveThroughSobra(
            Ws().Proxy(), ledger::kManualPostingNed,
            testkit::DocumentStream(std::vector<testkit::ScreenRow>{
                {1, head.TipRec(), head.Sud()}, {2, line.TipRec(), line.Sud()}}),
            sar1, sar2, &why))
            << why;
    }

    // The cash sale of two units at 100.00 (240.00 with VAT) to the demo customer, entered as
    // the user enters it and saved; print answers the after-save question.
    void SellForCash(bool print) {
        auto f = ui::MakeForm<sales::TNewOtsFAFakt>();
        f->SetTag(789);
        f->Show();
        f->SchDate.SetText(today_);
        f->MaskEditd.SetText(today_);
        f->SrokPL.SetText(today_);
        driver_.Focus(f->edID);
        driver_.SetText(f->edID, "1");
        driver_.Focus(f->edNm); // the customer's card fills the header
        f->Sdel.SetText("1");
        f->WidDoc.SetText("1");
        f->edValuta.SetText(common::CurrentSession().Nastr_4_802_700_5);
        f->LVal.SetText("1");
        f->DDSRejimEd.SetText("1");
        f->NachPl.SetText("1"); // "В брой", whose direction is 2
        f->Napr.SetText("2");
        f->NaprExit();
        driver_.OnModal("FmMenuForFakt", driver_.PressButton("btnStok"));
        driver_.OnModal("AFOtsStoki", [this](ui::Form& form) {
            auto& d = dynamic_cast<documents::TAFOtsStoki&>(form);
            driver_.Focus(d.edSklad);
            driver_.SetText(d.edSklad, "1");
            driver_.Focus(d.edMat);
            driver_.SetText(d.edMat, "1");
            driver_.Focus(d.mKol);
            driver_.SetText(d.mKol, "2");
            driver_.Focus(d.mPrice);
            driver_.SetText(d.mPrice, "100");
            driver_.Focus(d.mSum);
            driver_.Click(d.OkBtn);
        });
        driver_.OnModal("AFOtsStoki", driver_.PressKey(ui::VK_ESCAPE));
        driver_.OnModal("FmMenuForFakt", driver_.PressButton("btnExit"));
        f->btnnewClick();
        ASSERT_EQ(f->LineCount(), 1) << driver_.LastMessage();
        driver_.Focus(f->OkBtn);
        driver_.OnModal("TArhNoForm", driver_.PressButton("SpeedButton1"));
        driver_.OnModal("TDlgForm", driver_.PressButton(print ? "YesBtn" : "NoBtn"));
        driver_.Click(f->OkBtn);
    }

    std::string Shown() const {
        std::string all;
        for (const auto& m : driver_.Messages())
            all += m.Text + "\n";
        return all;
    }
    std::int64_t Stored() {
        return Value("SELECT count(*) FROM DbSysD.SYS_VD_D WHERE NED = 789").AsLargeInt();
    }

    reporttest::TempDir dir_;
    std::string today_, printed_;
    int previews_ = 0;
    common::ReportStepHooks savedSteps_;
};

TEST_P(FreshInstallSale, ACashSaleOf240LeavesTheCashWithItsDebitOnly) {
    BringGoodsIn();
    SellForCash(false);
    ASSERT_EQ(Stored(), 1) << Shown();
    double cashDt = 0, cashKt = 0;
    const auto postings = testkit::LastStoredPostings(*Server().OpenFirm(), 789);
    for (const auto& p : postings) {
        EXPECT_NE(testkit::AccountPath(p.Debit), testkit::AccountPath(p.Credit))
            << testkit::AccountPath(p.Debit);
        if (p.Debit[0] == "501")
            cashDt += p.SumDt;
        if (p.Credit[0] == "501")
            cashKt += p.SumKt;
    }
    EXPECT_DOUBLE_EQ(cashDt, 240);
    EXPECT_DOUBLE_EQ(cashKt, 0);
    const auto lines = testkit::PostingLines(postings);
    const std::string text = ::testing::PrintToString(lines);
    EXPECT_NE(text.find("Dt 501 Kt 411/1"), std::string::npos) << text;
}

TEST_P(FreshInstallSale, AGoodsInvoiceOfWarehouse1SavesAndPrints) {
    BringGoodsIn();
    SellForCash(true);
    ASSERT_EQ(Stored(), 1) << driver_.LastMessage();
    EXPECT_GE(previews_, 1) << driver_.LastMessage();
    if (printed_.empty())
        GTEST_SKIP() << "pdftotext is missing";
    for (const char* want : {"Демо клиент ООД", "Демо стока", "200.00", "240.00"})
        EXPECT_NE(printed_.find(want), std::string::npos) << want << "\n" << printed_;
}

PELVA_BOTH_MODES(FreshInstallSale);

} // namespace fresh_install_sale_test
} // namespace app
