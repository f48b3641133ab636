// The sales by groups on a fresh installation, on both roads: goods bought and sold through their
// windows on the seeded firm, then 3/313/3138 from its menu row for today prints the sold article
// with its quantity and amount and the total. The firm is what the first start seeds; the test
// adds no rows of its own.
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
#include "reporting/TPreview_form.h"
#include "testing/PreviewPages.h"
#include "testing/day/TestDay.h"

namespace app {
namespace first_day_sales_by_groups_test {

using Texts = std::vector<std::string>;

class FirstDaySalesByGroups : public DemoFirmDay {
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
    common::ReportStepHooks steps_;
    std::shared_ptr<report::PreparedPages> pages_;
};

TEST_P(FirstDaySalesByGroups, AnEnteredSaleIsPrintedUnderItsGroup) {
    const std::string yesterday = core::DateToStr(core::DateTime(testkit::Today().value - 1));
    EnterPurchase(driver_, yesterday, "1", "0000000100", "1", "10", "100", "20");
    EnterInvoice(driver_, today_, {"1", "1", {{true, "1", "2", "100"}}}, false);
    ASSERT_EQ(Value("SELECT count(*) FROM DBSys.F_PROD").AsLargeInt(), 1) << Shown();

    const auto ok = driver_.PressButton("BitBtn1");
    driver_.OnModal("TStojnKolForm", ok); // "Продажби ОБЩО"
    driver_.OnModal("TFGrupa1", ok);      // all groups
    driver_.OnModal("TFormPeriodi", [this, ok](ui::Form& f) {
        driver_.SetText(*f.FindControl("Start"), today_);
        driver_.SetText(*f.FindControl("Fin"), today_);
        ok(f);
    });
    driver_.OnModal("TNDostForm", ok);
    driver_.OnModal("TUniBoxForm", ok);
    driver_.OnModal("TStojnKolForm", ok); // "Общо (лева)"
    driver_.OnModal("TFormSprCr", ok);
    testkit::CatchPreviewPages(driver_, pages_);
    OpenFeature(3, 313, 3138, "Продажби по групи и подгрупи");
    EXPECT_EQ(driver_.PendingAnswers(), 0) << driver_.LastMessage() << Shown();
    const common::ClientSession& s = common::CurrentSession();
    const std::string two = core::FormatFloat(s.QuantityMask.empty() ? "0.000" : s.QuantityMask, 2);
    const std::string sum = core::FormatFloat(s.AmountMask.empty() ? "0.00" : s.AmountMask, 200);
    const Texts lines = testkit::PrintedRows(pages_, {"DetKol", "DetSum"});
    ASSERT_EQ(lines.size(), 1u) << Shown();
    EXPECT_EQ(lines[0], two + "|" + sum);
    EXPECT_EQ(testkit::PrintedRows(pages_, {"AllKol", "AllSum"}), Texts{two + "|" + sum});
    EXPECT_EQ(testkit::PrintedTexts(pages_, "MatExpr").size(), 1u);
    ui::App().ProcessMessages();
}

PELVA_BOTH_MODES(FirstDaySalesByGroups);

} // namespace first_day_sales_by_groups_test
} // namespace app
