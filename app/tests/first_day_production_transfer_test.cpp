// The monthly production transfer 5520 on a fresh installation, on both roads: 2/360/556 from its
// menu row on the seeded firm refuses without the transfer's settings and leaves the month as it
// was; once the settings are entered through their window (4/330/370) it runs. The firm is what
// the first start seeds; the test adds no rows of its own. (The records of kind 5520 it mirrors
// come from the fuel write-off, 2/891/875.)
#include <gtest/gtest.h>

#include <string>

#include "analysis/trade/posting/MonthlyTransfer5520.h"
#include "app/FeatureDispatch.h"
#include "app/tests/DemoFirmDay.h"
#include "assets/vehicles/TVTransNFrm.h"
#include "platform/core/DateTime.h"
#include "testing/day/TestDay.h"

namespace app {
namespace first_day_production_transfer_test {

class FirstDayProductionTransfer : public DemoFirmDay {
protected:
    // This month asked and confirmed.
    void AskThisMonth() {
        const core::DateParts now = core::DecodeDate(testkit::Today());
        driver_.OnModal("TFormGod", [this, now](ui::Form& f) {
            driver_.SetText(*f.FindControl("GodCB"), std::to_string(now.year));
            driver_.Click(*f.FindControl("OkBtn"));
        });
        driver_.OnModal("TFormMes", [this, now](ui::Form& f) {
            driver_.SetText(*f.FindControl("MesCB"), std::to_string(now.month));
            driver_.Click(*f.FindControl("OkBtn"));
        });
        driver_.OnModal("TFormSprCr", driver_.PressButton("BitBtn1"));
    }
};

TEST_P(FirstDayProductionTransfer, RunsOnceTheSettingsAreEntered) {
    AskThisMonth();
    OpenFeature(2, 360, 556, "Месечни данни 5520 - производство");
    EXPECT_EQ(driver_.PendingAnswers(), 0) << Shown();
    EXPECT_EQ(driver_.LastMessage(), analysis::kTransferNoSettings);

    driver_.OnModal("VTransNFrm", [this](ui::Form& form) {
        auto& f = dynamic_cast<assets::TVTransNFrm&>(form);
        driver_.SetText(f.SM, "611");
        driver_.Focus(f.An1);
        driver_.TypeText(f, "2");
        for (ui::CheckBox* reset : {&f.RAn2, &f.RAn3, &f.RAn4, &f.RAN5})
            driver_.Click(*reset);
        driver_.Click(f.KT);
        driver_.Click(f.BitBtn1);
    });
    OpenFeature(4, 330, 370, "Настройка на прехвърлянето на разходи");
    EXPECT_EQ(driver_.PendingAnswers(), 0) << Shown();
    EXPECT_EQ(Value("SELECT SM || '|' || An1 || '|' || An5 || '|' || UseAn FROM "
                    "DBSys.VTransNastr")
                  .AsString(),
              "611|2|Reset|KT");

    const std::size_t before = driver_.Messages().size();
    AskThisMonth();
    OpenFeature(2, 360, 556, "Месечни данни 5520 - производство");
    EXPECT_EQ(driver_.PendingAnswers(), 0) << Shown();
    EXPECT_EQ(driver_.Messages().size(), before) << Shown();
    EXPECT_EQ(Value("SELECT count(*) FROM DBSys.MesO WHERE NInf = '5520' AND GroupInf = '50'")
                  .AsLargeInt(),
              0);
}

PELVA_BOTH_MODES(FirstDayProductionTransfer);

} // namespace first_day_production_transfer_test
} // namespace app
