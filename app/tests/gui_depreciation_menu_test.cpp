// The monthly depreciation from the main menu on the Qt front end (offscreen), on both roads:
// 2/893/894 asks the year and the month and opens the run's window under the menu caption.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "app/FeatureDispatch.h"
#include "app/TMainForm.h"
#include "assets/TfmAM_obr.h"
#include "common/ClientSession.h"
#include "common/TFormGod.h"
#include "common/TFormMes.h"
#include "platform/qt/QtFrontEnd.h"
#include "platform/ui/Application.h"
#include "platform/ui/Timer.h"
#include "testing/BothModes.h"
#include "testing/TestServer.h"
#include "testing/Workstation.h"

namespace app {
namespace gui_depreciation_menu_test {

class GuiDepreciationMenu : public ::testing::TestWithParam<testkit::Mode> {};

TEST_P(GuiDepreciationMenu, TheYearAndMonthOpenTheRunsWindow) {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    testkit::TestServer server("gui-depreciation-menu");
    qtfe::QtFrontEnd fe;
    ui::App().Reset();
    std::vector<std::string> steps;
    std::string caption, year, month;
    {
        testkit::Workstation ws(server, GetParam());
        common::CurrentSession().CurrentUserNo = 1;
        auto main = ui::MakeForm<TMainForm>();
        main->Show();
        ui::Timer look(nullptr, "WorkTheRun");
        look.SetInterval(40);
        look.OnTimer = [&](ui::Component&) {
            if (fe.AnswerMessageBox())
                return;
            ui::Form* modal = ui::App().ActiveModalForm();
            if (modal == nullptr || modal->ModalResult() != ui::mrNone)
                return;
            if (auto* god = dynamic_cast<common::TFormGod*>(modal)) {
                steps.push_back(modal->Name());
                god->GodCB.SetText("2024");
                fe.ClickControl(god->OkBtn);
            } else if (auto* mes = dynamic_cast<common::TFormMes*>(modal)) {
                steps.push_back(modal->Name());
                mes->MesCB.SetText("3");
                fe.ClickControl(mes->OkBtn);
            } else if (auto* run = dynamic_cast<assets::TfmAM_obr*>(modal)) {
                steps.push_back(modal->Name());
                caption = run->Caption();
                year = run->lbGodina.Caption();
                month = run->lbMesec.Caption();
                fe.ClickControl(run->btnExit);
            } else {
                modal->SetModalResult(ui::mrCancel);
            }
        };
        look.SetEnabled(true);
        OpenFeature(2, 893, 894, "Начисляване на амортизации");
        ui::App().ProcessMessages();
        look.SetEnabled(false);
        main.reset();
    }
    ui::App().Reset();
    EXPECT_EQ(steps, (std::vector<std::string>{"FormGod", "FormMes", "fmAM_obr"}));
    EXPECT_EQ(caption, "Начисляване на амортизации");
    EXPECT_EQ(year, "Година: 2024");
    EXPECT_EQ(month, "Месец: Март");
}

INSTANTIATE_TEST_SUITE_P(, GuiDepreciationMenu,
                         ::testing::Values(testkit::Mode::Local, testkit::Mode::Server),
                         testkit::ParamName);

} // namespace gui_depreciation_menu_test
} // namespace app
