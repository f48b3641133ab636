// The budget window as the main menu opens it on both roads: from 4/950/951 and from 3/955/9551,
// the latter with SPRMODE set.
#include <gtest/gtest.h>

#include <string>

#include "app/BuiltFeatures.h"
#include "app/FeatureDispatch.h"
#include "bank/TBUJET_FRM.h"
#include "common/ClientSession.h"
#include "platform/ui/Application.h"
#include "platform/ui/TestDriver.h"
#include "testing/BothModes.h"

namespace app {
namespace budget_menu_test {

class BudgetMenu : public testkit::BothModes {
protected:
    void SetUp() override {
        BothModes::SetUp();
        RegisterBuiltFeatures();
        common::CurrentSession().WorkYear = 2024;
        common::CurrentSession().WorkMonth = 3;
        Server().FirmExec("INSERT INTO DBSys.BUJET (GOD, ID, RTP, RZD, GRP, SUBGR, RNUM, OZN) "
                          "VALUES (2024, 1000000, 0, 1000000, 0, 0, 1000000, 'R1')");
    }
    bank::TBUJET_FRM* Window() {
        bank::TBUJET_FRM* found = nullptr;
        for (int i = 0; i < ui::App().ComponentCount(); ++i)
            if (auto* f = dynamic_cast<bank::TBUJET_FRM*>(ui::App().Components(i)))
                found = f;
        return found;
    }

    ui::TestDriver driver_;
};

TEST_P(BudgetMenu, BothMenuItemsOpenTheBudget) {
    OpenFeature(4, 950, 951, "951. Бюджети");
    auto* w = Window();
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(w->SPRMODE);
    ASSERT_NE(w->BJQr, nullptr);
    EXPECT_EQ(w->BJQr->RecordCount(), 1);
    w->Close();
    driver_.ProcessMessages();

    OpenFeature(3, 955, 9551, "9551. Справка за бюджет");
    w = Window();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->SPRMODE);
    w->Close();
}

PELVA_BOTH_MODES(BudgetMenu);

} // namespace budget_menu_test
} // namespace app
