// The sales-price check on a fresh installation, on both roads: article 1 bought, its price in
// the seeded price list 1 set to 12.00 through the price-change document, then sold at 11.00 on
// an invoice of that list; 3/313/3143 for the day lists the sale with the difference. The firm is
// what the first start seeds; the test adds no rows of its own.
#include <gtest/gtest.h>

#include <string>

#include "app/FeatureDispatch.h"
#include "app/ShellServices.h"
#include "app/tests/DemoFirmDay.h"
#include "app/tests/InvoiceEntry.h"
#include "app/tests/PurchaseEntry.h"
#include "platform/core/DateTime.h"
#include "platform/ui/Application.h"
#include "reports/trade/prices/SalesPriceCheck.h"
#include "testing/day/TestDay.h"
#include "warehouse/revaluation/TChangePriceRow_Frm.h"
#include "warehouse/revaluation/TChangePrice_Frm.h"

namespace app {
namespace first_day_sales_price_check_test {

class FirstDaySalesPriceCheck : public DemoFirmDay {
protected:
    void SetUp() override {
        DemoFirmDay::SetUp();
        InstallShellServices(); // as the program's start does: the purchase asks for levels
    }
    // The price of article 1 in list 1 from today, through 1/703/605.
    void SetListPrice(const std::string& price) {
        OpenFeature(1, 703, 605, "Промяна на цени с документ");
        auto* f = Opened<warehouse::TChangePrice_Frm>();
        ASSERT_NE(f, nullptr) << Shown();
        driver_.SetText(f->MaskEdit1, today_);
        driver_.OnModal("ChangePriceRow_Frm", [this, price](ui::Form& form) {
            auto& d = dynamic_cast<warehouse::TChangePriceRow_Frm&>(form);
            driver_.Focus(d.PrcLst);
            driver_.SetText(d.PrcLst, "1");
            driver_.Focus(d.Mat);
            driver_.SetText(d.Mat, "1");
            driver_.SetText(d.Cena, price);
            driver_.SetText(d.FromDate, today_);
            driver_.Click(d.OkBtn);
        });
        driver_.Click(f->BitBtn3);
        driver_.OnModal("TArhNoForm", driver_.PressButton("SpeedButton1"));
        ASSERT_TRUE(f->BitBtn1Click()) << Shown();
        driver_.ProcessMessages();
    }
};

TEST_P(FirstDaySalesPriceCheck, ASaleBelowItsListPriceIsListed) {
    const std::string yesterday = core::DateToStr(core::DateTime(testkit::Today().value - 1));
    EnterPurchase(driver_, yesterday, "1", "0000000100", "1", "10", "100", "20");
    SetListPrice("12");
    EnterInvoice(driver_, today_, {"1", "1", {{true, "1", "3", "11"}}, "1"}, false);
    ASSERT_EQ(Value("SELECT count(*) FROM DBSys.F_PROD").AsLargeInt(), 1) << Shown();
    const std::string number = Value("SELECT NDoc FROM DBSys.F_PROD").AsString();

    OpenFeature(3, 313, 3143, "Проверка на продажбите по ценова листа");
    auto* check = Opened<trade::TCheckSellPrices_frm>();
    ASSERT_NE(check, nullptr) << Shown();
    driver_.SetText(check->FromDate, today_);
    driver_.SetText(check->ToDate, today_);
    driver_.Click(check->BitBtn1);
    EXPECT_EQ(driver_.PendingAnswers(), 0) << Shown();
    ASSERT_EQ(check->DBGrid1.RowCount(), 1) << Shown();
    EXPECT_EQ(check->DBGrid1.FieldTextAt(0, "An2"), number);
    EXPECT_EQ(check->DBGrid1.FieldTextAt(0, "MatName"), "Демо стока");
    check->Close();
}

PELVA_BOTH_MODES(FirstDaySalesPriceCheck);

} // namespace first_day_sales_price_check_test
} // namespace app
