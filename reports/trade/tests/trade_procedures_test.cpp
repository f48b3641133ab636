// The small procedures of the trade reports: the lock of the daily processing's menu item and
// its setting, and the question chains that build nothing.
#include <gtest/gtest.h>

#include "common/Settings.h"
#include "features/FeatureRegistry.h"
#include "platform/ui/Application.h"
#include "platform/ui/Menus.h"
#include "reporting/TSpravkaInfoForm.h"
#include "reports/trade/TradeProcedures.h"
#include "reports/trade/TradeReportFeatures.h"
#include "testing/FirmModes.h"
#include "testing/YearMonthAnswers.h"

namespace trade {
namespace trade_procedures_test {

// A main window with the smallest menu the lock tests need. NoDot and Daily both carry 890 in
// their captions and differ in the dot after the number, so a lock that matched on the number
// alone would be caught disabling the wrong item.
class MenuWindow : public ui::Form {
public:
    explicit MenuWindow(ui::Component* owner) : ui::Form(owner, "MenuWindow") {
        SetMenu(&Menu);
        for (ui::MenuItem* top : {&Documents, &Processing})
            Menu.Items().Add(*top);
        for (ui::MenuItem* item : {&Copy, &NoDot, &Daily})
            Processing.Add(*item);
    }
    ui::MainMenu Menu{this, "Menu"};
    ui::MenuItem Documents{this, "Documents", "1. Документи"};
    ui::MenuItem Processing{this, "Processing", "2. Обработки"};
    ui::MenuItem Copy{this, "Copy", "800. Копие"};
    ui::MenuItem NoDot{this, "NoDot", "890 Без точка"};
    ui::MenuItem Daily{this, "Daily", "890. Ежедневна обработка"};
};

class TradeProcedures : public testkit::FirmModes {
protected:
    void SetUp() override {
        FirmModes::SetUp();
        RegisterTradeReportFeatures();
        main_ = ui::MakeForm<MenuWindow>();
        ui::App().SetMainForm(main_.get());
    }
    void TearDown() override {
        // The application lets go of the window before it is destroyed, so it never points at a
        // freed form.
        ui::App().SetMainForm(nullptr);
        main_.reset();
        FirmModes::TearDown();
    }
    // Looks the procedure up by its target name, as registered in SetUp. The assertion covers both
    // a missing entry and an empty one, but it leaves only this helper: the calling test goes on.
    void Run(const std::string& target) {
        const features::FeatureProcedure* p = features::FindFeatureProcedure(target);
        ASSERT_TRUE(p && *p) << target;
        features::FeatureCall call;
        (*p)(call);
    }

    ui::Owned<MenuWindow> main_;
};

TEST_P(TradeProcedures, TheDailyProcessingItemAndItsSettingFollowTheLock) {
    LockMenuGroup890(true);
    EXPECT_FALSE(main_->Daily.Enabled());
    EXPECT_TRUE(main_->NoDot.Enabled()); // no "." in its caption: never the item
    EXPECT_TRUE(main_->Copy.Enabled());
    EXPECT_TRUE(common::ReadBoolSetting(2, 890, 800, 1));

    // The procedure registered under this name is not the direct call above: run while the item is
    // locked, it enables the item again and stores "False" under the same four key numbers.
    Run("LockMenuGroup890"); // 3/309/3091 releases it and says so
    EXPECT_EQ(driver_.LastMessage(), "Ежедневната обработка е отключена.");
    EXPECT_TRUE(main_->Daily.Enabled());
    EXPECT_EQ(common::GetNastr(2, 890, 800, 1), "False");
    EXPECT_FALSE(common::ReadBoolSetting(2, 890, 800, 1));

    // Without a main window only the setting is written.
    ui::App().SetMainForm(nullptr);
    // The release above left the setting false, so the true read next can only come from this
    // call.
    LockMenuGroup890(true);
    EXPECT_TRUE(common::ReadBoolSetting(2, 890, 800, 1));
}

TEST_P(TradeProcedures, TheCropReportAsksItsThreeStepsAndBuildsNothing) {
    // All answers are queued before the run, because each dialog blocks the procedure until it is
    // answered.
    testkit::AnswerYear(driver_, "2024");
    std::string cropLabel, clientLabel;
    driver_.OnModal("TMaterialForm", [&](ui::Form& f) {
        cropLabel = f.FindControl("Label1")->Caption();
        driver_.Click(*f.FindControl("BitBtn1"));
    });
    driver_.OnModal("TNDostForm", [&](ui::Form& f) {
        clientLabel = f.FindControl("NDostL")->Caption();
        driver_.Click(*f.FindControl("BitBtn1"));
    });
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    Run("AskCropReportStub");
    EXPECT_EQ(driver_.LastMessage(), "Справката все още не е достъпна.");
    EXPECT_EQ(cropLabel, "Посочете култура");
    EXPECT_EQ(clientLabel, "Посочете Клиент");
    // Nothing left in the queue shows that every prepared step was really asked.
    EXPECT_EQ(driver_.PendingAnswers(), 0);
}

PELVA_BOTH_MODES(TradeProcedures);

} // namespace trade_procedures_test
} // namespace trade
