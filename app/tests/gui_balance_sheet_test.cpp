// The balance sheet opened from the main menu on the Qt front end (offscreen): its first step
// asks the year under the summary window's title.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "app/FeatureDispatch.h"
#include "app/TMainForm.h"
#include "common/ClientSession.h"
#include "platform/qt/QtFrontEnd.h"
#include "platform/ui/Application.h"
#include "platform/ui/Timer.h"
#include "reporting/TSpravkaInfoForm.h"
#include "testing/TestServer.h"
#include "testing/Workstation.h"

namespace app {
namespace gui_balance_sheet_test {

TEST(GuiBalanceSheet, TheMenuOpensTheYearStepUnderItsTitle) {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    testkit::TestServer server("gui-balance-sheet");
    qtfe::QtFrontEnd fe;
    ui::App().Reset();
    std::string firstStep, summaryTitle;
    {
        testkit::Workstation ws(server, testkit::Mode::Local);
        common::CurrentSession().CurrentUserNo = 1;
        auto main = ui::MakeForm<TMainForm>();
        main->Show();
        // Every step is left with Изход; the first one is noted with the summary's title.
        ui::Timer closer(nullptr, "StepCloser");
        closer.SetInterval(50);
        closer.OnTimer = [&](ui::Component&) {
            ui::Form* modal = ui::App().ActiveModalForm();
            if (!modal)
                return;
            if (firstStep.empty()) {
                firstStep = modal->Name();
                if (auto* info = reporting::ReportInfoWindow())
                    summaryTitle = info->SpravkaTitle.Caption();
            }
            modal->SetModalResult(ui::mrCancel);
        };
        closer.SetEnabled(true);
        OpenFeature(3, 305, 827, "827. Счетоводен баланс");
        ui::App().ProcessMessages();
        closer.SetEnabled(false);
        main.reset();
    }
    ui::App().Reset();
    EXPECT_EQ(firstStep, "FormGod");
    EXPECT_EQ(summaryTitle, "БАЛАНС");
}

} // namespace gui_balance_sheet_test
} // namespace app
