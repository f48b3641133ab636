// Batches added to a customer order on a fresh installation, on both roads: goods received
// through the receipt window (1/705/303) and an order of 10 entered through its window
// (1/703/610) on the seeded firm, then "Добавяне на партиди" of the orders analysis (3/310/3104)
// takes 6 from the warehouse and keeps the rest on the order's code; the order is stored again
// under its number with new archive numbers. The firm is what the first start seeds; the test
// adds no rows of its own. (Batch cards of their own come from a receipt with batches on, setting
// 4/802/880/769.)
#include <gtest/gtest.h>

#include <string>

#include "analysis/trade/TInteraktivZaiavka_frm.h"
#include "analysis/trade/TZaqvka2Partidi.h"
#include "app/FeatureDispatch.h"
#include "app/ShellServices.h"
#include "app/tests/DemoFirmOrders.h"
#include "app/tests/PurchaseEntry.h"
#include "app/tests/ReceiptEntry.h"
#include "platform/core/DateTime.h"
#include "platform/core/Format.h"
#include "platform/ui/Application.h"
#include "reporting/FixedCodeForms.h"
#include "testing/day/TestDay.h"
#include "warehouse/transfers/TPremFormRed.h"

namespace app {
namespace first_day_order_batches_test {

class FirstDayOrderBatches : public DemoFirmOrders {
protected:
    void SetUp() override {
        DemoFirmOrders::SetUp();
        InstallShellServices();
    }
    std::int64_t Sar(int i) {
        return Value(std::string("SELECT Sar") + (i == 1 ? "1" : "2") +
                     " FROM DBSys.F_Zaiavki WHERE NDoc = '20'")
            .AsLargeInt();
    }
};

TEST_P(FirstDayOrderBatches, TheOrderIsStoredAgainUnderItsNumber) {
    // 10 of the seed's goods 1 into warehouse 1 for 100.00 the day before, from customer 1.
    EnterReceipt(driver_, {core::DateToStr(core::DateTime(testkit::Today().value - 1)), "1", "1",
                           "0000000102", ReceiptKind::Goods, "1", "10", "100"});
    ASSERT_FALSE(HasFatalFailure());
    EnterOrder("20", "10");
    ASSERT_FALSE(HasFatalFailure());
    const std::int64_t sar1 = Sar(1), sar2 = Sar(2);
    ASSERT_GT(sar1 + sar2, 0) << Shown();

    auto* w = OpenOrdersAnalysis(0);
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->DBGrid1.RowCount(), 1) << Shown();
    w->DBGrid1.UserSelectRow(1);
    ASSERT_TRUE(w->N11.Enabled());

    driver_.OnModal("TSkladForm", [this](ui::Form& form) {
        auto& d = static_cast<reporting::TSkladForm&>(form);
        driver_.SetText(d.NSkladE, "1");
        driver_.Click(d.BitBtn1);
    });
    driver_.OnModal("PremFormRed", [this](ui::Form& form) {
        auto& d = dynamic_cast<warehouse::TPremFormRed&>(form);
        AnswerAccountLevels(driver_, {"1", "1"});
        driver_.SetText(d.MatID, "1");
        driver_.Focus(d.Kol1);
        driver_.SetText(d.Kol1, "6");
        driver_.Focus(d.Suma);
        driver_.Click(d.BitBtn1);
    });
    driver_.OnModal("MessageForm", driver_.PressButton("All"));
    std::string list;
    driver_.OnModal("TZaqvka2Partidi", [&](ui::Form& form) {
        auto& d = dynamic_cast<analysis::TZaqvka2Partidi&>(form);
        for (d.TempCDS->First(); !d.TempCDS->Eof(); d.TempCDS->Next())
            list += d.TempCDS->FieldByName("MatNo").AsString() + " " +
                    d.TempCDS->FieldByName("Amount").AsString() + ";";
        driver_.OnModal("TArhNoForm", driver_.PressButton("SpeedButton1"));
        driver_.OnModal("TDlgForm", driver_.PressButton("NoBtn"));
        driver_.Click(d.OkBtn);
    });
    driver_.ClickMenu(w->N11);
    EXPECT_EQ(driver_.PendingAnswers(), 0) << Shown();
    EXPECT_EQ(list, "1 6;1 4;");
    EXPECT_TRUE(Sar(1) != sar1 || Sar(2) != sar2) << Shown();
    EXPECT_EQ(Value("SELECT count(*) FROM DBSys.F_Zaiavki WHERE NDoc = '20'").AsLargeInt(), 1);
    EXPECT_EQ(Value("SELECT group_concat(ZKol, ' ') FROM (SELECT ZKol FROM DBSys.ZaiaveniKol "
                    "WHERE NDoc = '20' ORDER BY ZKol)")
                  .AsString(),
              "4.0 6.0");
}

PELVA_BOTH_MODES(FirstDayOrderBatches);

} // namespace first_day_order_batches_test
} // namespace app
