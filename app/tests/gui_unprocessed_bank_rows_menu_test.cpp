// The unprocessed bank statement rows opened from the main menu's row 3/351/3511 on the Qt front
// end (offscreen): the summary window titled with the menu caption and the period step open;
// "Изход" closes both and builds nothing.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "app/BuiltFeatures.h"
#include "app/FeatureDispatch.h"
#include "app/TMainForm.h"
#include "common/ClientSession.h"
#include "common/ReportSteps.h"
#include "platform/qt/QtFrontEnd.h"
#include "platform/ui/Application.h"
#include "reporting/ReportStepInstall.h"
#include "reporting/TFormPeriodi.h"
#include "reporting/TSpravkaInfoForm.h"
#include "testing/GuiSteps.h"
#include "testing/Workstation.h"

namespace app {
namespace gui_unprocessed_bank_rows_menu_test {

TEST(GuiUnprocessedBankRowsMenu, TheLevaRowsAskThePeriodFirst) {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    testkit::TestServer server("gui-unprocessed-bank-rows");
    qtfe::QtFrontEnd fe;
    ui::App().Reset();
    bool asked = false;
    std::string title;
    {
        testkit::Workstation ws(server, testkit::Mode::Local);
        common::CurrentSession().CurrentUserNo = 1;
        auto main = ui::MakeForm<TMainForm>();
        main->Show();
        RegisterBuiltFeatures();
        reporting::InstallReportSteps();
        testkit::GuiSteps steps([&] {
            auto* period = dynamic_cast<reporting::TFormPeriodi*>(ui::App().ActiveModalForm());
            if (!period || asked)
                return;
            asked = true;
            fe.Flush();
            if (auto* info = reporting::ReportInfoWindow(); info && info->Visible())
                title = info->SpravkaTitle.Caption();
            period->BitBtn2.Click();
        });
        steps.Start();
        OpenFeature(3, 351, 3511, "3511. Необработени банкови извлечения");
        steps.Stop();
        EXPECT_EQ(reporting::ReportInfoWindow(), nullptr);
        main.reset();
        common::SetReportStepHooks({});
    }
    ui::App().Reset();
    EXPECT_TRUE(asked);
    EXPECT_EQ(title, "3511. Необработени банкови извлечения");
}

} // namespace gui_unprocessed_bank_rows_menu_test
} // namespace app
