// The receivables provisions report opened from the main menu's row 3/305/895 on the Qt front
// end (offscreen): the summary window titled with the menu caption and the year step open;
// "Изход" closes both and builds nothing.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "app/BuiltFeatures.h"
#include "app/FeatureDispatch.h"
#include "app/TMainForm.h"
#include "common/ClientSession.h"
#include "common/ReportSteps.h"
#include "common/TFormGod.h"
#include "platform/qt/QtFrontEnd.h"
#include "platform/ui/Application.h"
#include "reporting/ReportStepInstall.h"
#include "reporting/TSpravkaInfoForm.h"
#include "testing/GuiSteps.h"
#include "testing/Workstation.h"

namespace app {
namespace gui_provisions_report_menu_test {

TEST(GuiProvisionsReportMenu, TheReportAsksTheYearFirst) {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    testkit::TestServer server("gui-provisions-report");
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
            auto* year = dynamic_cast<common::TFormGod*>(ui::App().ActiveModalForm());
            if (!year || asked)
                return;
            asked = true;
            fe.Flush();
            if (auto* info = reporting::ReportInfoWindow(); info && info->Visible())
                title = info->SpravkaTitle.Caption();
            year->ExitBtn.Click();
        });
        steps.Start();
        OpenFeature(3, 305, 895, "895. Справка за провизиите");
        steps.Stop();
        EXPECT_EQ(reporting::ReportInfoWindow(), nullptr);
        main.reset();
        common::SetReportStepHooks({});
    }
    ui::App().Reset();
    EXPECT_TRUE(asked);
    EXPECT_EQ(title, "895. Справка за провизиите");
}

} // namespace gui_provisions_report_menu_test
} // namespace app
