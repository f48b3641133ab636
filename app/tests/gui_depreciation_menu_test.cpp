// The monthly depreciation from the main menu on the Qt front end (offscreen), on both roads:
// 2/893/894 asks the year and the month and opens the run's window under the menu caption; on a
// fresh firm the tax groups window keeps a group and the month's run is empty.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "app/FeatureDispatch.h"
#include "app/SessionSettings.h"
#include "app/TMainForm.h"
#include "assets/TfmAM_obr.h"
#include "assets/Tfm_DA_DanGrupi.h"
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

// Runs the menu rows against a local and a server workstation, with a timer playing the user.
// OpenFeature raises its windows one after another, and the timer knows each by its type, fills it
// in or reads it, and presses its button, which lets the next one come. What it reads is copied
// into locals of the test, because the windows are gone by the time of the checks. The timer must
// therefore be enabled before OpenFeature is called and stay so until the last modal window has
// closed.
class GuiDepreciationMenu : public ::testing::TestWithParam<testkit::Mode> {};

// Takes March 2024 through the three windows: "2024" typed in the first and "3" in the second must
// show up in the third as "Година: 2024" and "Месец: Март".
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
            // A message box is answered first and ends the tick. The window behind it waits for
            // the next tick, 40 ms later.
            if (fe.AnswerMessageBox())
                return;
            // Skips a window that already has its result but has not closed yet; otherwise its
            // name would go into steps a second time.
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
                // The labels are read before the exit button is clicked, while the window still
                // exists.
                caption = run->Caption();
                year = run->lbGodina.Caption();
                month = run->lbMesec.Caption();
                fe.ClickControl(run->btnExit);
            } else {
                // An unexpected window is cancelled so that the run cannot hang on it. Its name is
                // not recorded, so it shows in the checks by the step that is then missing.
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
    // The whole list is compared, so a window that is left out, repeated or out of order fails the
    // test.
    EXPECT_EQ(steps, (std::vector<std::string>{"FormGod", "FormMes", "fmAM_obr"}));
    EXPECT_EQ(caption, "Начисляване на амортизации");
    EXPECT_EQ(year, "Година: 2024");
    EXPECT_EQ(month, "Месец: Март");
}

// On the firm a new installation seeds (no rows of its own): 1/711/737 adds a tax group of the
// working year and reads it back in a new window; 2/893/894 for the working month shows the run's
// window with no rows and a total of 0.00.
TEST_P(GuiDepreciationMenu, AFreshFirmKeepsATaxGroupAndRunsAnEmptyMonth) {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    testkit::TestServer server("gui-depreciation-fresh");
    qtfe::QtFrontEnd fe;
    ui::App().Reset();
    std::string readBack, total;
    std::vector<std::string> messages;
    // The -1 tells a run window that never came from one whose grid is empty, which gives 0.
    int year = 0, rows = -1;
    {
        testkit::Workstation ws(server, GetParam());
        common::CurrentSession().CurrentUserNo = 1;
        // Comes before WorkYear is read, as the year is taken from the session and later compared
        // with the one the tax groups window shows.
        LoadSessionSettings();
        year = common::CurrentSession().WorkYear;
        auto main = ui::MakeForm<TMainForm>();
        main->Show();
        ui::Timer look(nullptr, "WorkTheRun");
        look.SetInterval(40);
        look.OnTimer = [&](ui::Component&) {
            // The texts are kept here, unlike in the first test, because the run is expected to
            // raise no message at all.
            if (auto text = fe.AnswerMessageBox()) {
                messages.push_back(*text);
                return;
            }
            ui::Form* modal = ui::App().ActiveModalForm();
            if (modal == nullptr || modal->ModalResult() != ui::mrNone)
                return;
            if (auto* god = dynamic_cast<common::TFormGod*>(modal)) {
                // The year and the month are accepted as offered, with nothing typed.
                fe.ClickControl(god->OkBtn);
            } else if (auto* mes = dynamic_cast<common::TFormMes*>(modal)) {
                fe.ClickControl(mes->OkBtn);
            } else if (auto* run = dynamic_cast<assets::TfmAM_obr*>(modal)) {
                rows = run->DBGrid1.RowCount();
                total = run->lbTotal.Caption() + " " + run->MesTotal.Caption();
                fe.ClickControl(run->btnExit);
            } else {
                modal->SetModalResult(ui::mrCancel);
            }
        };
        look.SetEnabled(true);
        // Gives the first tax groups window found. The second call reads back from the new window
        // only if the one left with OKBtn is no longer among the MDI children.
        const auto groups = [] {
            for (ui::Form* f : ui::App().MDIChildren())
                if (auto* g = dynamic_cast<assets::Tfm_DA_DanGrupi*>(f))
                    return g;
            // The cast gives both returns of the lambda the same type. A bare nullptr would have
            // its own type, and the return type could not be deduced.
            return static_cast<assets::Tfm_DA_DanGrupi*>(nullptr);
        };
        OpenFeature(1, 711, 737, "Данъчни групи на ДА по години");
        ui::App().ProcessMessages();
        EXPECT_NE(groups(), nullptr);
        if (auto* g = groups()) {
            g->DA_DanGrupi.Append();
            g->DA_DanGrupi.FieldByName("Grupa").SetAsInteger(1);
            g->DA_DanGrupi.FieldByName("Ime").SetAsString("Машини");
            g->DA_DanGrupi.FieldByName("Procent").SetAsFloat(30);
            // Posts the row before the window is left; until then the appended values are still an
            // edit in progress.
            g->DA_DanGrupi.Post();
            fe.ClickControl(g->OKBtn);
            ui::App().ProcessMessages();
        }
        OpenFeature(1, 711, 737, "Данъчни групи на ДА по години");
        ui::App().ProcessMessages();
        if (auto* g = groups()) {
            readBack = g->seGodina.Text() + ":" + g->DA_DanGrupi.FieldByName("Grupa").AsString() +
                       ":" + g->DA_DanGrupi.FieldByName("Ime").AsString() + ":" +
                       g->DA_DanGrupi.FieldByName("Procent").AsString();
            g->Close();
            ui::App().ProcessMessages();
        }
        OpenFeature(2, 893, 894, "Начисляване на амортизации");
        ui::App().ProcessMessages();
        look.SetEnabled(false);
        main.reset();
    }
    ui::App().Reset();
    EXPECT_EQ(messages, std::vector<std::string>{});
    EXPECT_GT(year, 0);
    // Godina, Grupa, Ime and Procent joined with colons. For a working year of 2024 the text is
    // "2024:1:Машини:30".
    EXPECT_EQ(readBack, std::to_string(year) + ":1:Машини:30");
    EXPECT_EQ(rows, 0);
    EXPECT_EQ(total, "ОБЩО: 0.00");
}

// Each test above runs once per mode, and ParamName supplies the name of the mode for the test's
// name.
INSTANTIATE_TEST_SUITE_P(, GuiDepreciationMenu,
                         ::testing::Values(testkit::Mode::Local, testkit::Mode::Server),
                         testkit::ParamName);

} // namespace gui_depreciation_menu_test
} // namespace app
