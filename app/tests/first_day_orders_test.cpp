// The received orders on a fresh installation, on both roads: a customer's order entered through
// the order window on the seeded firm, then, through its steps, 3/313/815 lists its line as
// ordered and still to deliver. The firm is what the first start seeds; the test adds no rows of
// its own.
#include <gtest/gtest.h>

#include <string>

#include "app/tests/DemoFirmDay.h"
#include "app/tests/OrderEntry.h"
#include "common/ClientSession.h"
#include "documents/TAFOtsStoki.h"
#include "platform/core/DateTime.h"
#include "platform/report/PreparedPages.h"
#include "platform/report/Report.h"
#include "platform/ui/Keys.h"
#include "reporting/TPreview_form.h"
#include "reports/trade/orders/ReceivedOrdersReport.h"
#include "sales/TProforma.h"

namespace app {
namespace first_day_orders_test {

using Texts = std::vector<std::string>;

class FirstDayOrders : public DemoFirmDay {
protected:
    void CatchPreview() {
        pages_.reset();
        reporting::InstallPreviewWindow();
        driver_.OnModal("Preview_form", [this](ui::Form& f) {
            auto& p = dynamic_cast<reporting::TPreview_form&>(f);
            pages_ = p.QR ? p.QR->Prepared() : nullptr;
            driver_.PressKey(f, ui::VK_ESCAPE);
        });
    }
    Texts Printed(const std::string& name) const {
        Texts out;
        if (pages_)
            for (int p = 0; p < pages_->PageCount(); ++p)
                for (const report::PageItem* it : pages_->FindItems(p, name))
                    out.push_back(it->Text);
        return out;
    }
    // An order of the seeded customer "1" for 10 of the seeded article "1" at 3.00, entered
    // through the order window and saved.
    void EnterOrder() { app::EnterOrder(driver_, today_, "1", {{true, "1", "10", "3"}}); }

    std::shared_ptr<report::PreparedPages> pages_;
};

TEST_P(FirstDayOrders, AnOrderEnteredInItsWindowIsInTheReceivedOrders) {
    EnterOrder();
    ASSERT_EQ(Value("SELECT count(*) FROM DBSys.ZaiaveniKol").AsLargeInt(), 1) << Shown();
    const std::string number = Value("SELECT NDoc FROM DBSys.F_Zaiavki").AsString();
    const auto ok = driver_.PressButton("BitBtn1");
    driver_.OnModal("TFormPeriodi", [this](ui::Form& f) {
        driver_.SetText(*f.FindControl("Start"), today_);
        driver_.SetText(*f.FindControl("Fin"), today_);
        driver_.PressButton("BitBtn1")(f);
    });
    driver_.OnModal("TStojnKolForm", ok);   // "Подробна - вкл. № заявка"
    driver_.OnModal("TWidDnevnikForm", ok); // only what is still to deliver
    driver_.OnModal("TNDostForm", ok);      // every customer
    driver_.OnModal("TUniBoxForm", ok);     // every group
    driver_.OnModal("TWidDnevnikForm", ok); // without warehouses
    driver_.OnModal("TMaterialForm", ok);   // every article
    driver_.OnModal("TFormSprCr", ok);
    CatchPreview();
    trade::ReportReceivedOrders("815. Получени заявки за доставка на стоки", 1);
    EXPECT_EQ(driver_.PendingAnswers(), 0) << Shown();
    EXPECT_EQ(Printed("ndoc"), Texts{number}) << Shown();
    EXPECT_EQ(Printed("ST"), Texts{"1"});
    // Ordered 10, nothing invoiced yet: 10 at 3.00 still to deliver.
    EXPECT_EQ(Printed("ZKol"), Texts{"10.000"});
    EXPECT_EQ(Printed("Dkol"), Texts{"0.000"});
    EXPECT_EQ(Printed("Ost"), Texts{"10.000"});
    EXPECT_EQ(Printed("Suma"), Texts{"30.00"});
    EXPECT_EQ(Printed("AllSuma"), Printed("Suma"));
}

PELVA_BOTH_MODES(FirstDayOrders);

} // namespace first_day_orders_test
} // namespace app
