// The realisation analysis on a fresh installation, on both roads: a goods invoice entered
// through its window on the seeded firm (the goods bought the day before), then 3/310/3106 from its menu row for the working month
// (F2) shows the article sold under "Стоки" and the invoice under "Документи" with its total in
// leva, the same total as the sales analysis of the month. The firm is what the first start
// seeds; the test adds no rows of its own.
#include <gtest/gtest.h>

#include <string>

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

    common::ReportStepHooks steps_;
};

TEST_P(FirstDayRealisationAnalysis, AnEnteredSaleShowsItsGoodsAndItsTotal) {
    // The goods come in the day before they go out.
    const std::string yesterday = core::DateToStr(core::DateTime(core::Date().value - 1));
    EnterPurchase(driver_, yesterday, "1", "0000000100", "1", "10", "100", "20");
    EnterInvoice(driver_, today_, {"1", "1", {{true, "1", "2", "100"}}}, false);
    ASSERT_EQ(Value("SELECT count(*) FROM DBSys.F_PROD").AsLargeInt(), 1) << Shown();
    const core::DateParts now = core::DecodeDate(core::Date());
    common::CurrentSession().WorkYear = now.year;
    common::CurrentSession().WorkMonth = now.month;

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

PELVA_BOTH_MODES(FirstDayRealisationAnalysis);

} // namespace first_day_realisation_analysis_test
} // namespace app
