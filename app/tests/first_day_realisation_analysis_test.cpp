// The realisation analysis on a fresh installation, on both roads: a goods invoice entered
// through its window on the seeded firm (the goods bought the day before), then 3/310/3106 from its
// menu row for the working month (F2) shows the article sold under "Стоки" and the invoice under
// "Документи" with its total in leva, the same total as the sales analysis of the month; the stock
// analysis's documents level of the warehouse's article prints the sale and shows its entries. The
// firm is what the first start seeds; the test adds no rows of its own.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analysis/trade/StockLevels.h"
#include "analysis/trade/TInteraktivNal_frm.h"
#include "analysis/trade/TInteraktivProd_frm.h"
#include "analysis/trade/TInteraktivRealiz_frm.h"
#include "app/FeatureDispatch.h"
#include "app/ShellServices.h"
#include "app/tests/DemoFirmDay.h"
#include "app/tests/InvoiceEntry.h"
#include "app/tests/PurchaseEntry.h"
#include "common/ClientSession.h"
#include "common/ReportSteps.h"
#include "platform/core/Clock.h"
#include "platform/core/DateTime.h"
#include "platform/core/Format.h"
#include "platform/ui/Application.h"
#include "platform/ui/Keys.h"
#include "testing/day/TestDay.h"

namespace app {
namespace first_day_realisation_analysis_test {

class FirstDayRealisationAnalysis : public DemoFirmDay {
protected:
    void SetUp() override {
        DemoFirmDay::SetUp();
        steps_ = common::GetReportStepHooks();
        InstallShellServices(); // as the program's start does: the purchase asks for levels
    }
    void TearDown() override {
        common::SetReportStepHooks(steps_);
        DemoFirmDay::TearDown();
    }
    template <class W> W* OpenedAnalysis() {
        for (ui::Form* f : ui::App().MDIChildren())
            if (auto* a = dynamic_cast<W*>(f))
                return a;
        return nullptr;
    }

    // The goods come in the day before they go out: 10 of article 1 bought, 2 sold at 100.
    void BuyAndSell() {
        yesterday_ = core::DateToStr(core::DateTime(testkit::Today().value - 1));
        EnterPurchase(driver_, yesterday_, "1", "0000000100", "1", "10", "100", "20");
        EnterInvoice(driver_, today_, {"1", "1", {{true, "1", "2", "100"}}}, false);
        ASSERT_EQ(Value("SELECT count(*) FROM DBSys.F_PROD").AsLargeInt(), 1) << Shown();
        const core::DateParts now = core::DecodeDate(testkit::Today());
        common::CurrentSession().WorkYear = now.year;
        common::CurrentSession().WorkMonth = now.month;
    }

    common::ReportStepHooks steps_;
    std::string yesterday_;
};

TEST_P(FirstDayRealisationAnalysis, AnEnteredSaleShowsItsGoodsAndItsTotal) {
    BuyAndSell();

    OpenFeature(3, 310, 3106, "Анализ на реализациите");
    auto* w = OpenedAnalysis<analysis::TInteraktivRealiz_frm>();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->Label7.Caption(), "Анализ на Реализациите");
    driver_.Select(w->RGVid, 2);
    driver_.PressKey(*w, ui::VK_F2);
    EXPECT_EQ(w->Label9.Caption(), "Справка по Стоки") << Shown();
    ASSERT_EQ(w->DBGrid1.RowCount(), 1) << Shown();
    EXPECT_EQ(w->DBGrid1.FieldTextAt(0, "ID_Mat"), "1");
    EXPECT_DOUBLE_EQ(w->Level().FieldByName("RKol").AsFloat(), 2);

    driver_.Select(w->RGVid, 0);
    driver_.Click(w->BitBtnSpr);
    ASSERT_EQ(w->DBGrid1.RowCount(), 1) << Shown();
    EXPECT_EQ(w->Level().FieldByName("NED").AsInteger(), 789);
    EXPECT_DOUBLE_EQ(w->Level().FieldByName("Suma").AsFloat(), 200);
    EXPECT_DOUBLE_EQ(w->Level().FieldByName("Obshto").AsFloat(), 240);
    const std::string total = w->EObshto.Text();
    w->Close();
    ui::App().ProcessMessages();

    // The sales analysis of the same month totals the same.
    OpenFeature(3, 310, 3102, "Продажби");
    auto* s = OpenedAnalysis<analysis::TInteraktivProd_frm>();
    ASSERT_NE(s, nullptr);
    driver_.PressKey(*s, ui::VK_F2);
    EXPECT_EQ(s->EObshto.Text(), total) << Shown();
    s->Close();
    ui::App().ProcessMessages();
}

TEST_P(FirstDayRealisationAnalysis, TheStockDocumentsLevelPrintsTheSaleAndShowsItsEntries) {
    BuyAndSell();
    OpenFeature(3, 310, 3105, "Анализ на наличностите");
    auto* w = OpenedAnalysis<analysis::TInteraktivNal_frm>();
    ASSERT_NE(w, nullptr);
    std::vector<analysis::AnalysisDocument> printed, entries;
    w->Commands.PrintPostedDocument = [&](const analysis::AnalysisDocument& d) {
        printed.push_back(d);
    };
    w->Commands.ShowEntries = [&](const analysis::AnalysisDocument& d) { entries.push_back(d); };
    driver_.SetText(w->Bdate, yesterday_);
    driver_.SetText(w->EDate, today_);
    driver_.Select(w->RGDoc, 1); // "Стоки", the seed's goods account
    driver_.Select(w->RGVid, analysis::kStockWarehouse);
    driver_.Click(w->BitBtnSpr);
    ASSERT_EQ(w->DBGrid1.RowCount(), 1) << Shown();
    w->DBGrid1.UserSelectRow(1);
    driver_.Select(w->RGVid, analysis::kStockMaterial);
    driver_.Click(w->BitBtnSpr);
    ASSERT_EQ(w->DBGrid1.RowCount(), 1) << Shown();
    w->DBGrid1.UserSelectRow(1);
    EXPECT_FALSE(w->N1.Enabled());
    ASSERT_EQ(w->RGVid.Items().Count(), analysis::kStockLevelCount);
    driver_.Select(w->RGVid, analysis::kStockDocuments);
    driver_.Click(w->BitBtnSpr);
    ASSERT_EQ(w->TekSp, analysis::kStockDocuments) << Shown();
    ASSERT_TRUE(w->N1.Enabled());
    ASSERT_TRUE(w->N2.Enabled());
    int sale = -1;
    for (int r = 0; r < w->DBGrid1.RowCount(); ++r)
        if (w->DBGrid1.FieldTextAt(r, "NED") == "789")
            sale = r;
    ASSERT_GE(sale, 0) << Shown();
    w->DBGrid1.UserSelectRow(sale + 1);
    driver_.ClickMenu(w->N1);
    driver_.ClickMenu(w->N2);
    ASSERT_EQ(printed.size(), 1u);
    ASSERT_EQ(entries.size(), 1u);
    for (const auto* d : {&printed[0], &entries[0]}) {
        EXPECT_EQ(d->NED, 789);
        EXPECT_GT(d->Sar2, 0);
        EXPECT_EQ(core::DateToStr(d->Data), today_);
    }
    w->Close();
    ui::App().ProcessMessages();
}

PELVA_BOTH_MODES(FirstDayRealisationAnalysis);

} // namespace first_day_realisation_analysis_test
} // namespace app
