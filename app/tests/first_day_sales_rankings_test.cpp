// The customers' ranking by turnover on a fresh installation, on both roads: goods bought and
// sold through their windows on the seeded firm, then 3/3122/3274 from its menu row for today
// ranks the seeded customer with the invoice's amount, and the total is the sales by customer
// and invoice of 3/3122/3265 for the same day, with the goods' book value and the markup. The
// test adds no rows of its own.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/FeatureDispatch.h"
#include "app/ShellServices.h"
#include "app/tests/DemoFirmDay.h"
#include "app/tests/InvoiceEntry.h"
#include "app/tests/PurchaseEntry.h"
#include "common/ClientSession.h"
#include "common/ReportSteps.h"
#include "platform/core/DateTime.h"
#include "platform/core/Format.h"
#include "platform/report/PreparedPages.h"
#include "platform/ui/Application.h"
#include "reporting/RadioChoiceForms.h"
#include "reporting/TPreview_form.h"
#include "testing/PreviewPages.h"
#include "testing/day/TestDay.h"

namespace app {
namespace first_day_sales_rankings_test {

using Texts = std::vector<std::string>;

class FirstDaySalesRankings : public DemoFirmDay {
protected:
    void SetUp() override {
        DemoFirmDay::SetUp();
        steps_ = common::GetReportStepHooks();
        InstallShellServices();
        reporting::InstallPreviewWindow();
    }
    void TearDown() override {
        common::SetReportStepHooks(steps_);
        DemoFirmDay::TearDown();
    }
    void Today() {
        driver_.OnModal("TFormPeriodi", [this](ui::Form& f) {
            driver_.SetText(*f.FindControl("Start"), today_);
            driver_.SetText(*f.FindControl("Fin"), today_);
            driver_.PressButton("BitBtn1")(f);
        });
    }
    common::ReportStepHooks steps_;
    std::shared_ptr<report::PreparedPages> pages_;
};

TEST_P(FirstDaySalesRankings, TheInvoicedCustomerIsRankedWithItsTurnover) {
    const std::string yesterday = core::DateToStr(core::DateTime(testkit::Today().value - 1));
    EnterPurchase(driver_, yesterday, "1", "0000000100", "1", "10", "100", "20");
    EnterInvoice(driver_, today_, {"1", "1", {{true, "1", "2", "100"}}}, false);
    ASSERT_EQ(Value("SELECT count(*) FROM DBSys.F_PROD").AsLargeInt(), 1) << Shown();

    const auto ok = driver_.PressButton("BitBtn1");
    driver_.OnModal("TFGrupa1", ok); // every group, subgroup and kind
    driver_.OnModal("TFGrupa2", ok);
    driver_.OnModal("TFGrupa2", ok);
    Today();
    driver_.OnModal("TStojnKolForm", [this](ui::Form& f) {
        auto& r = dynamic_cast<reporting::RadioChoiceForm&>(f);
        driver_.Select(r.Group, 2); // "Общо (лева)"
        driver_.Click(r.BitBtn1);
    });
    driver_.OnModal("TFormSprCr", ok);
    testkit::CatchPreviewPages(driver_, pages_);
    OpenFeature(3, 3122, 3274, "Класация на клиентите по оборот");
    EXPECT_EQ(driver_.PendingAnswers(), 0) << driver_.LastMessage() << Shown();
    const common::ClientSession& s = common::CurrentSession();
    const std::string mask = s.AmountMask.empty() ? "0.00" : s.AmountMask;
    const std::string sum = core::FormatFloat(mask, 200);
    EXPECT_EQ(testkit::PrintedRows(pages_, {"ColText1", "ColText2", "ColText4"}),
              Texts{"1|1|" + sum});
    const Texts ranked = testkit::PrintedTexts(pages_, "TotalSum4");

    Today();
    driver_.OnModal("TNDostForm", ok); // every customer
    driver_.OnModal("TFormSprCr", ok);
    testkit::CatchPreviewPages(driver_, pages_);
    OpenFeature(3, 3122, 3265, "Продажби по фактури на клиенти");
    EXPECT_EQ(driver_.PendingAnswers(), 0) << driver_.LastMessage() << Shown();
    ASSERT_TRUE(pages_);
    // Two of the ten bought for 100.00 leave at their book value: 20.00, a markup of 90 %.
    EXPECT_EQ(testkit::PrintedRows(pages_, {"ColText4", "ColText7", "ColText8", "ColText9"}),
              Texts{sum + "|" + core::FormatFloat(mask, 20) + "|" + core::FormatFloat(mask, 180) +
                    "|" + core::FormatFloat(mask, 90)});
    EXPECT_EQ(ranked, Texts{sum});
    ui::App().ProcessMessages();
}

PELVA_BOTH_MODES(FirstDaySalesRankings);

} // namespace first_day_sales_rankings_test
} // namespace app
