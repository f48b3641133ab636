// The maintenance of the firm's databases and the repair of analytic turnovers from the main menu
// on the Qt front end (offscreen), on both roads and the firm as the program seeds it: 2/850/860
// opens TPackAlias_frm with the firm's databases listed, every one re-indexed and compressed
// with "Обработката завърши успешно!"; 2/850/875 opens TRepair_Frm. Screenshots go under
// <out>/store-maintenance-menu.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "admin/maintenance/TPackAlias_frm.h"
#include "admin/maintenance/TRepair_Frm.h"
#include "app/BuiltFeatures.h"
#include "app/FeatureDispatch.h"
#include "app/TMainForm.h"
#include "app/tests/MenuWindowDesk.h"
#include "common/ClientSession.h"
#include "platform/qt/QtFrontEnd.h"
#include "platform/ui/Application.h"
#include "platform/ui/MessageDialog.h"
#include "testing/BothModes.h"
#include "testing/GuiSteps.h"
#include "testing/Workstation.h"

namespace app {
namespace gui_store_maintenance_menu_test {

// Runs two modal menu features from start to end with timers answering for the user. OpenFeature
// doesn't come back until its modal window closes, so the step timer looks at the active modal
// form on each tick and acts by its type, while a second timer does nothing but press the start
// button. The two share a state number and a pending flag, and everything observed goes into one
// record that is checked after the main window is gone.
class GuiStoreMaintenanceMenu : public ::testing::TestWithParam<testkit::Mode> {};

// What the timer callbacks saw, kept outside the workstation's block so that it can be checked
// after the windows are destroyed. The list called red holds the log lines flagged as errors.
struct Seen {
    std::vector<std::string> rows, messages, red;
    std::size_t logLines = 0;
    std::string repairCaption;
    // Starts true and is and-ed with each save, so one failed picture leaves it false for good.
    bool shots = true;
};

TEST_P(GuiStoreMaintenanceMenu, EveryDatabaseIsMaintainedFromTheMainMenu) {
    const std::string mode = GetParam() == testkit::Mode::Local ? "local" : "server";
    const auto shots = apptests::MenuShots("store-maintenance-menu");
    testkit::TestServer server("gui-store-maintenance-menu");
    qtfe::QtFrontEnd fe;
    ui::App().Reset();
    Seen seen;
    // 0 means the maintenance window has not been handled yet, 1 that its rows are ticked and the
    // start requested, 2 that its log has been read and the window told to close.
    int state = 0;
    bool startPending = false;
    const auto shot = [&](ui::Form& f, const std::string& name) {
        fe.Flush();
        // The save stands before the && so that it is still attempted after an earlier picture has
        // failed.
        seen.shots =
            fe.SaveWindowImage(f, (shots / (name + "-" + mode + ".png")).string()) && seen.shots;
    };
    {
        testkit::Workstation ws(server, GetParam());
        common::CurrentSession().CurrentUserNo = 1;
        auto main = ui::MakeForm<TMainForm>();
        main->Show();
        RegisterBuiltFeatures();
        // "Старт" is clicked from a timer of its own, so that the steps below answer its message.
        testkit::GuiSteps starter([&] {
            if (!startPending)
                return;
            // Cleared before the click, because the click can stay inside a message box while
            // timers go on ticking; a flag still set would press the button again.
            startPending = false;
            if (auto* p = dynamic_cast<admin::TPackAlias_frm*>(ui::App().ActiveModalForm()))
                p->StartBtn.Click();
        });
        // Message boxes are tested first, so one lying over the maintenance window is answered
        // before the window's own steps go on. The pointer p stays in scope for the later branches
        // and is null when the modal form is of another type.
        testkit::GuiSteps steps([&] {
            ui::Form* modal = ui::App().ActiveModalForm();
            if (auto* m = dynamic_cast<ui::MessageForm*>(modal)) {
                seen.messages.push_back(m->MessageText());
                m->SetModalResult(ui::mrOk);
            } else if (auto* p = dynamic_cast<admin::TPackAlias_frm*>(modal); p && state == 0) {
                // Row 0 is skipped as the heading. Each text is read before its row is ticked,
                // which is why the expected names all begin with an empty box.
                for (int row = 1; row < p->Grd.RowCount(); ++row) {
                    seen.rows.push_back(p->Grd.Cells(0, row));
                    p->SetTicked(row, true);
                }
                p->Idx.SetChecked(true);
                p->Pack.SetChecked(true);
                EXPECT_LE(p->Width(), 800);
                shot(*p, "pack-alias");
                state = 1;
                startPending = true;
            } else if (p && state == 1 && !startPending && !p->LogLines().empty()) {
                shot(*p, "pack-alias-done");
                seen.logLines = p->LogLines().size();
                // The error flags run parallel to the log lines, so the same index picks a line
                // and its flag.
                for (std::size_t i = 0; i < p->LogLines().size(); ++i)
                    if (p->LogErrors()[i])
                        seen.red.push_back(p->LogLines()[i]);
                state = 2;
                // Ends the modal window, which lets the first OpenFeature call return and the
                // second one begin.
                p->SetModalResult(ui::mrCancel);
            } else if (auto* r = dynamic_cast<admin::TRepair_Frm*>(modal)) {
                seen.repairCaption = r->Caption();
                shot(*r, "repair");
                r->SetModalResult(ui::mrCancel);
            }
        });
        starter.Start();
        steps.Start();
        OpenFeature(2, 850, 860, "Поддръжка на таблиците на базите данни");
        OpenFeature(2, 850, 875, "Поправка на данни");
        steps.Stop();
        starter.Stop();
        main.reset();
    }
    ui::App().Reset();
    EXPECT_EQ(seen.rows,
              (std::vector<std::string>{"☐ DBKart", "☐ DBPelva", "☐ DBSys", "☐ DbSysA", "☐ DbSysD",
                                        "☐ DBProd", "☐ DBStruct", "☐ DBDict", "☐ DBKont"}));
    EXPECT_EQ(state, 2);
    // Four log lines are expected for each listed database: with the nine names above, 4 * 9 = 36.
    EXPECT_EQ(seen.logLines, 4 * seen.rows.size());
    // The streamed front() is evaluated only when the check fails, and then the list has at least
    // one line.
    EXPECT_TRUE(seen.red.empty()) << seen.red.front();
    EXPECT_EQ(seen.repairCaption, "Поправка на данни");
    // The fresh firm has no consistency check's table yet.
    EXPECT_EQ(seen.messages, (std::vector<std::string>{"Обработката завърши успешно!",
                                                       "Таблицата не е намерена!!!"}));
    EXPECT_TRUE(seen.shots);
}

INSTANTIATE_TEST_SUITE_P(, GuiStoreMaintenanceMenu,
                         ::testing::Values(testkit::Mode::Local, testkit::Mode::Server),
                         testkit::ParamName);

} // namespace gui_store_maintenance_menu_test
} // namespace app
