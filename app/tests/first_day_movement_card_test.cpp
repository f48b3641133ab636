// The movement card by account group on a fresh installation, on both roads: goods bought into
// the seeded warehouse 1 and sold on the same day through their windows, then 3/312/706 for
// goods from its menu row shows the receipt and the issue on the seeded 304. The test adds no
// rows of its own.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/FeatureDispatch.h"
#include "app/ShellServices.h"
#include "app/tests/DemoFirmDay.h"
#include "app/tests/InvoiceEntry.h"
#include "app/tests/PurchaseEntry.h"
#include "common/ReportSteps.h"
#include "platform/report/PreparedPages.h"
#include "platform/ui/Application.h"
#include "reporting/RadioChoiceForms.h"
#include "reporting/TPreview_form.h"
#include "testing/PreviewPages.h"

namespace app {
namespace first_day_movement_card_test {

using Texts = std::vector<std::string>;

class FirstDayMovementCard : public DemoFirmDay {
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

TEST_P(FirstDayMovementCard, TheDaysReceiptAndSaleOnTheGoodsAccount) {
    EnterPurchase(driver_, today_, "1", "0000000100", "1", "10", "100", "20");
    EnterInvoice(driver_, today_, {"1", "1", {{true, "1", "2", "100"}}}, false);
    ASSERT_EQ(Value("SELECT count(*) FROM DBSys.F_PROD").AsLargeInt(), 1) << Shown();

    const auto ok = driver_.PressButton("BitBtn1");
    driver_.OnModal("TFormDateGrp", ok); // by accounting date
    driver_.OnModal("TFormPeriodi", [this, ok](ui::Form& f) {
        driver_.SetText(*f.FindControl("Start"), today_);
        driver_.SetText(*f.FindControl("Fin"), today_);
        ok(f);
    });
    driver_.OnModal("TMatOrStokaForm", [this](ui::Form& f) {
        auto& r = dynamic_cast<reporting::RadioChoiceForm&>(f);
        driver_.Select(r.Group, 1); // goods
        driver_.Click(r.BitBtn1);
    });
    driver_.OnModal("TSkladForm", [this, ok](ui::Form& f) {
        driver_.SetText(*f.FindControl("NSkladE"), "1");
        ok(f);
    });
    driver_.OnModal("TMaterialForm", ok);
    driver_.OnModal("TFormSprCr", ok);
    testkit::CatchPreviewPages(driver_, pages_);
    OpenFeature(3, 312, 706, "Движение на материални запаси");
    EXPECT_EQ(driver_.PendingAnswers(), 0) << driver_.LastMessage() << Shown();
    const Texts lines =
        testkit::PrintedRows(pages_, {"ColText2", "ColText4", "ColText7", "ColText12"});
    ASSERT_EQ(lines.size(), 2u) << Shown();
    EXPECT_EQ(lines[0].substr(0, today_.size() + 3), today_ + "|1|") << lines[0];
    EXPECT_NE(lines[0].find("|10"), std::string::npos) << lines[0];
    EXPECT_NE(lines[1].find("|2"), std::string::npos) << lines[1];
    EXPECT_EQ(testkit::PrintedTexts(pages_, "StoreL"), Texts{"Склад № 1 - Основен склад"});
    ui::App().ProcessMessages();
}

PELVA_BOTH_MODES(FirstDayMovementCard);

} // namespace first_day_movement_card_test
} // namespace app
