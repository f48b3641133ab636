// The preliminary production plan from the main menu on the Qt front end (offscreen), on both
// roads: 3/333/3329 opens "Предварителен план за производство" as an MDI child; a product typed
// with its recipe and quantity is calculated into its materials, short without stock, and the
// window is saved as a picture. 3/333/3330 opens the material needs plan at its product step.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/tests/MenuWindowDesk.h"
#include "platform/qt/QtFrontEnd.h"
#include "platform/ui/Application.h"
#include "platform/ui/Graphics.h"
#include "production/plans/TPrPlanProiz.h"
#include "testing/BothModes.h"
#include "testing/TestServer.h"

namespace app {
namespace gui_preliminary_plan_menu_test {

// Each test starts its own test server, opens a window through its menu numbers and copies what it
// shows into local variables, which are compared after the desk is gone. The first test works the
// plan window from the callback given to Open. The second lets Run walk through modal windows and
// reads them from the callback given to the desk's constructor. The mode passed to the desk is the
// test parameter, so the same steps run once for Local and once for Server.
class GuiPreliminaryPlanMenu : public ::testing::TestWithParam<testkit::Mode> {};

TEST_P(GuiPreliminaryPlanMenu, ThePlanOpensFromItsMenuRowAndListsTheShortNeeds) {
    const auto shots = apptests::MenuShots("preliminary-plan-menu");
    testkit::TestServer server("gui-preliminary-plan-menu");
    // Recipe 2 of P-10 is written for a quantity of 5 and takes 2.5 of M-1. A plan for 10
    // therefore needs 10 / 5 * 2.5 = 5 of M-1, and as no stock is stored the whole 5 is short.
    server.FirmExec("INSERT INTO DBKart.Mat (Id, Text_Text, FirstMr) VALUES ('P-10', 'Маса', "
                    "'1'), ('M-1', 'Дъска', '1');"
                    "INSERT INTO DBProd.Recepti (IzdelieID, ReceptaID, Rec_Kol, Rec_text) "
                    "VALUES ('P-10', '2', 5, 'Маса');"
                    "INSERT INTO DBProd.RECNEEDS (IzdelieID, ReceptaID, NoRed, GroupNeeds, "
                    "NeedId, Need_KolBrutto) VALUES ('P-10', '2', 1, 1, 'M-1', 2.5)");
    qtfe::QtFrontEnd fe;
    ui::App().Reset();
    std::vector<std::string> modals;
    std::string caption, material, total;
    bool child = false, red = false, shot = false;
    {
        apptests::MenuWindowDesk desk(server, GetParam(), modals);
        desk.Open<production::TPrPlanProiz>(
            3, 333, 3329, "Предварителен план за производство", [&](production::TPrPlanProiz& w) {
                caption = w.Caption();
                child = w.GetFormStyle() == ui::FormStyle::MDIChild;
                // Edit comes before the field changes and Post before the button handler, so the
                // calculation starts from a finished row and not from one still being edited.
                w.MTb1.Edit();
                w.MTb1.FieldByName("ID").SetAsString("P-10");
                w.MTb1.FieldByName("Cust").SetAsString("2");
                w.MTb1.FieldByName("Kol").SetAsFloat(10);
                w.MTb1.Post();
                w.IzdBtnClick();
                ui::App().ProcessMessages();
                // Joins the material code with two quantity columns of the first row; with nothing
                // in stock both read 5.000.
                material = w.DBGrid2.CellText(0, 0) + " " + w.DBGrid2.CellText(0, 3) + " " +
                           w.DBGrid2.CellText(0, 6);
                red = w.DBGrid2.CellStyle(0, 0).FontColor == ui::clRed;
                total = w.KolL.Caption();
                fe.Flush();
                shot = fe.SaveWindowImage(w, (shots / "PrPlanProiz-3329.png").string());
            });
    }
    ui::App().Reset();
    EXPECT_EQ(caption, "Предварителен план за производство");
    EXPECT_TRUE(child);
    EXPECT_EQ(material, "M-1 5.000 5.000");
    EXPECT_TRUE(red);
    EXPECT_EQ(total, "5.000");
    EXPECT_TRUE(shot);
    // The streamed part runs only when the check fails, so front() is never called on an empty
    // list.
    EXPECT_TRUE(modals.empty()) << modals.front();
}

TEST_P(GuiPreliminaryPlanMenu, TheNeedsPlanOpensAtItsProductStep) {
    const auto shots = apptests::MenuShots("preliminary-plan-menu");
    testkit::TestServer server("gui-material-needs-menu");
    qtfe::QtFrontEnd fe;
    ui::App().Reset();
    std::vector<std::string> modals;
    std::string label;
    bool shot = false;
    {
        apptests::MenuWindowDesk desk(server, GetParam(), modals, [&](ui::Form& f) {
            // The first window that yields a label wins. Later windows leave the label and the
            // picture as they are.
            if (!label.empty())
                return;
            if (auto* l = f.FindControl("Label1"))
                label = l->Caption();
            fe.Flush();
            shot = fe.SaveWindowImage(f, (shots / "MaterialNeeds-3330.png").string());
        });
        desk.Run(3, 333, 3330, "План на потребностите от материали");
    }
    ui::App().Reset();
    // An assertion and not an expectation, because the next check reads front() and needs at least
    // one recorded window.
    ASSERT_FALSE(modals.empty());
    EXPECT_EQ(modals.front().rfind("MaterialForm", 0) == 0 ||
                  modals.front().find("MaterialForm") != std::string::npos,
              true)
        << modals.front();
    EXPECT_EQ(label, "Посочете изделието");
    EXPECT_TRUE(shot);
}

// TEST_P bodies run only through an instantiation: two tests with two modes give four runs. The
// empty first argument leaves the suite name without a prefix.
INSTANTIATE_TEST_SUITE_P(, GuiPreliminaryPlanMenu,
                         ::testing::Values(testkit::Mode::Local, testkit::Mode::Server),
                         testkit::ParamName);

} // namespace gui_preliminary_plan_menu_test
} // namespace app
