// The production plan and order from the main menu on the Qt front end (offscreen), on both
// roads: 1/300/344 opens "Заповед за производство" as an MDI child with the focus in the date,
// the unit typed shows its name; 1/300/343 opens the plan. Both and the row dialog are saved as
// pictures.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/tests/MenuWindowDesk.h"
#include "platform/qt/QtFrontEnd.h"
#include "platform/ui/Application.h"
#include "production/plans/TPlanForm.h"
#include "production/plans/TRecChForm.h"
#include "testing/BothModes.h"
#include "testing/TestServer.h"

namespace app {
namespace gui_production_plan_menu_test {

using apptests::TypeInto;

// Both tests open the plan window through the desk and, from within its callback, show the row
// dialog as a second, non-modal window. The first test compares the order with the plan, which
// share one form class and differ by tag and caption. The second stores a setting beforehand and
// checks which controls are visible because of it. Results are kept in local variables and
// compared after the reset, in both modes.
class GuiProductionPlanMenu : public ::testing::TestWithParam<testkit::Mode> {};

TEST_P(GuiProductionPlanMenu, TheOrderAndThePlanOpenFromTheirMenuRows) {
    const auto shots = apptests::MenuShots("production-plan-menu");
    testkit::TestServer server("gui-production-plan-menu");
    // The name of unit 1 that the window must show after the number is typed.
    server.FirmExec("INSERT INTO DBKart.Zvena (Id, Text_Text) VALUES ('1', 'Печатен цех')");
    qtfe::QtFrontEnd fe;
    ui::App().Reset();
    std::vector<std::string> modals;
    std::string caption, focused, unit, planCaption;
    int tag = 0, planTag = 0;
    bool child = false, shot = false, planShot = false, rowShot = false;
    {
        apptests::MenuWindowDesk desk(server, GetParam(), modals);
        desk.Open<production::TPlanForm>(
            1, 300, 344, "Заповед за производство", [&](production::TPlanForm& w) {
                caption = w.Caption();
                tag = w.Tag();
                child = w.GetFormStyle() == ui::FormStyle::MDIChild;
                // Read before the typing below moves the focus; a missing active control gives an
                // empty name and a failed check.
                focused = w.ActiveControl() ? w.ActiveControl()->Name() : "";
                TypeInto(w.DataE, "10.03.2024");
                TypeInto(w.NZvenoE, "1");
                // Leaving the unit field by moving the focus to the button is what makes the
                // window look up the name.
                w.RecBtn.SetFocus();
                ui::App().ProcessMessages();
                unit = w.NZvenoL.Caption();
                fe.Flush();
                shot = fe.SaveWindowImage(w, (shots / "PlanForm-344.png").string());
                // The row dialog as the order's rows open it.
                auto d = ui::MakeForm<production::TRecChForm>();
                d->Show();
                ui::App().ProcessMessages();
                fe.Flush();
                rowShot = fe.SaveWindowImage(*d, (shots / "RecChForm.png").string());
                d->Close();
            });
        // Opens the same form class a second time under feature 343. The tag is what shows that
        // the window runs as the plan and not as the order.
        desk.Open<production::TPlanForm>(
            1, 300, 343, "План за производство", [&](production::TPlanForm& w) {
                planCaption = w.Caption();
                planTag = w.Tag();
                fe.Flush();
                planShot = fe.SaveWindowImage(w, (shots / "PlanForm-343.png").string());
            });
    }
    ui::App().Reset();
    EXPECT_EQ(caption, "Заповед за производство");
    EXPECT_EQ(tag, 344);
    EXPECT_TRUE(child);
    EXPECT_EQ(focused, "DataE");
    EXPECT_EQ(unit, "Печатен цех");
    EXPECT_TRUE(shot);
    EXPECT_TRUE(rowShot);
    EXPECT_EQ(planCaption, "План за производство");
    EXPECT_EQ(planTag, 343);
    EXPECT_TRUE(planShot);
    // The row dialog is opened with Show, so it adds nothing to this list; an entry here would be
    // an unexpected message.
    EXPECT_TRUE(modals.empty()) << modals.front();
}

TEST_P(GuiProductionPlanMenu, TheFlexiblePackagingModeShowsTheCustomerAndThePrintDetails) {
    const auto shots = apptests::MenuShots("production-plan-menu");
    testkit::TestServer server("gui-production-plan-menu-print");
    // Must be stored before the windows are created, as they take their layout from it. OR REPLACE
    // lets the statement succeed when a row with the same key is already there.
    server.FirmExec("INSERT OR REPLACE INTO DBSys.ASYS (VidRab, SubRab, Nomer, VidNastr, Nastr) "
                    "VALUES (1, 390, 3912, 114, 'True')");
    qtfe::QtFrontEnd fe;
    ui::App().Reset();
    std::vector<std::string> modals;
    // The start values are the opposite of what is expected: pallets begins as true and must
    // become false, the others the reverse. A callback that never ran would therefore fail the
    // checks.
    bool customer = false, hotFoil = false, pallets = true, shot = false, rowShot = false;
    {
        apptests::MenuWindowDesk desk(server, GetParam(), modals);
        desk.Open<production::TPlanForm>(
            1, 300, 344, "Заповед за производство", [&](production::TPlanForm& w) {
                // Both customer controls must be visible; one alone is not enough.
                customer = w.CustID.Visible() && w.ZNum.Visible();
                fe.Flush();
                shot = fe.SaveWindowImage(w, (shots / "PlanForm-344-print.png").string());
                auto d = ui::MakeForm<production::TRecChForm>();
                d->Show();
                ui::App().ProcessMessages();
                // Visibility is read after Show and the processed messages, when the dialog has
                // settled its layout.
                hotFoil = d->HotFoilCh.Visible();
                pallets = d->Paleti.Visible();
                fe.Flush();
                rowShot = fe.SaveWindowImage(*d, (shots / "RecChForm-print.png").string());
                d->Close();
            });
    }
    ui::App().Reset();
    EXPECT_TRUE(customer);
    EXPECT_TRUE(hotFoil);
    // The setting swaps parts of the row dialog: the hot foil box appears and the pallets are
    // hidden.
    EXPECT_FALSE(pallets);
    EXPECT_TRUE(shot);
    EXPECT_TRUE(rowShot);
}

// Runs the two tests above in both modes, four runs in all.
INSTANTIATE_TEST_SUITE_P(, GuiProductionPlanMenu,
                         ::testing::Values(testkit::Mode::Local, testkit::Mode::Server),
                         testkit::ParamName);

} // namespace gui_production_plan_menu_test
} // namespace app
