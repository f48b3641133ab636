// The orders analysis on a fresh installation, on both roads: a customer's order entered through
// its window (1/703/610) on the seeded firm, then 3/310/3104 from its menu row shows it at the
// orders level and its article at the goods level with the stock beside it, and the order's
// production quantities in their window. The firm is what the
// first start seeds; the test adds no rows of its own.
#include <gtest/gtest.h>

#include <string>

#include "analysis/trade/TInteraktivZaiavka_frm.h"
#include "analysis/trade/TSetVuvProizv_Frm.h"
#include "app/FeatureDispatch.h"
#include "app/tests/DemoFirmOrders.h"
#include "common/ClientSession.h"
#include "platform/report/LayoutFile.h"
#include "platform/ui/Application.h"
#include "platform/ui/Keys.h"
#include "reporting/TPreviewFR_form.h"

namespace app {
namespace first_day_orders_analysis_test {

class FirstDayOrdersAnalysis : public DemoFirmOrders {};

TEST_P(FirstDayOrdersAnalysis, AnOrderEnteredThroughItsWindowShowsByOrdersAndGoods) {
    EnterOrder("15", "3");
    ASSERT_EQ(Value("SELECT count(*) FROM DBSys.ZaiaveniKol WHERE NDoc = '15'").AsLargeInt(), 1)
        << Shown();
    auto* w = OpenOrdersAnalysis(0);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->Label7.Caption(), "Анализ на Заявките Продажби");
    ASSERT_EQ(w->DBGrid1.RowCount(), 1) << Shown();
    EXPECT_EQ(w->DBGrid1.FieldTextAt(0, "NDoc"), "15");
    EXPECT_EQ(w->ZKol.Text(), "3");
    w->DBGrid1.UserSelectRow(1);
    driver_.Select(w->RGVid, 3);
    driver_.Click(w->CB_Nal);
    driver_.SetText(w->Edit_Skl, "1");
    driver_.Click(w->BitBtnSpr);
    ASSERT_EQ(w->DBGrid1.RowCount(), 1) << Shown();
    EXPECT_EQ(w->DBGrid1.FieldTextAt(0, "ID_Mat"), "1");
    const double nal = w->Level().FieldByName("Nalicnost").AsFloat();
    const double free = w->Level().FieldByName("Svobodno").AsFloat();
    const double prod = w->Level().FieldByName("ZaProizvodstvo").AsFloat();
    EXPECT_GE(nal, 0);
    // What the stock does not cover goes to production; what it covers beyond is free.
    EXPECT_DOUBLE_EQ(free - prod, nal - 3);
    EXPECT_EQ(w->Caption(), "Анализ на Заявките - Заявка->Стоки");
}

TEST_P(FirstDayOrdersAnalysis, AnOrderShowsItsProductionQuantities) {
    EnterOrder("15", "3");
    auto* w = OpenOrdersAnalysis(0);
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->DBGrid1.RowCount(), 1) << Shown();
    const std::size_t before = driver_.Messages().size();
    driver_.ClickMenu(w->N3);
    EXPECT_EQ(driver_.Messages().size(), before) << driver_.LastMessage();
    auto* p = Opened<analysis::TSetVuvProizv_Frm>();
    ASSERT_NE(p, nullptr);
    ASSERT_EQ(p->DBGrid1.RowCount(), 1);
    EXPECT_EQ(p->DBGrid1.FieldTextAt(0, "St"), "1");
    EXPECT_DOUBLE_EQ(p->Rows.FieldByName("NdKol").AsFloat(), 3);
    EXPECT_DOUBLE_EQ(p->Rows.FieldByName("ZaProizvodstvo").AsFloat(), 0);
    EXPECT_DOUBLE_EQ(p->Rows.FieldByName("FreeKol").AsFloat(), -3);
}

TEST_P(FirstDayOrdersAnalysis, TheCustomersBySubgroupLevelPrintsOnTheSeededPlanningReport) {
    EnterOrder("15", "3");
    auto* w = OpenOrdersAnalysis(16);
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->DBGrid1.RowCount(), 1) << Shown();
    const std::size_t before = driver_.Messages().size(); // the order window's own questions
    std::string name, from;
    int rows = -1;
    driver_.OnModal("PreviewFR_form", [&](ui::Form& form) {
        auto& p = dynamic_cast<reporting::TPreviewFR_form&>(form);
        rows = p.DataSource1->RecordCount();
        name = p.Layout()->Variable("Spr_Name");
        from = p.Layout()->Variable("OtData");
        driver_.PressButton("BitBtn1")(form);
    });
    driver_.Click(w->BitBtn1);
    EXPECT_EQ(driver_.PendingAnswers(), 0);
    EXPECT_EQ(driver_.Messages().size(), before) << driver_.LastMessage();
    EXPECT_EQ(name, "Планиране");
    EXPECT_EQ(rows, 1);
    EXPECT_EQ(from, today_);
}

PELVA_BOTH_MODES(FirstDayOrdersAnalysis);

} // namespace first_day_orders_analysis_test
} // namespace app
