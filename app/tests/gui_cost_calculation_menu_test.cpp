// The cost calculation report and the replacement of a material in the recipes from the main
// menu on the Qt front end (offscreen), on the seeded firm: 3/338/3850 opens the step "Сметка за
// производство:"; 1/300/334 opens "Замяна на материал в рецепта!" as an MDI child, saved as a
// picture.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/tests/MenuWindowDesk.h"
#include "platform/qt/QtFrontEnd.h"
#include "platform/ui/Application.h"
#include "production/recipes/TreplaceRecMat_Frm.h"
#include "reporting/TUniBoxForm.h"
#include "testing/BothModes.h"
#include "testing/TestServer.h"

namespace app {
namespace gui_cost_calculation_menu_test {

class GuiCostCalculationMenu : public ::testing::TestWithParam<testkit::Mode> {};

TEST_P(GuiCostCalculationMenu, TheReportAsksTheAccountAndTheReplacementOpens) {
    const auto shots = apptests::MenuShots("cost-calculation-menu");
    testkit::TestServer server("gui-cost-calculation-menu");
    qtfe::QtFrontEnd fe;
    ui::App().Reset();
    std::vector<std::string> modals;
    std::string caption, step;
    int tag = 0;
    bool child = false, shot = false;
    {
        apptests::MenuWindowDesk desk(server, GetParam(), modals, [&](ui::Form& f) {
            if (auto* u = dynamic_cast<reporting::TUniBoxForm*>(&f); u && step.empty())
                step = u->KindL.Caption();
        });
        desk.Run(3, 338, 3850, "Калкулация на себестойността");
        desk.Open<production::TreplaceRecMat_Frm>(
            1, 300, 334, "Замяна на материал в рецепта", [&](production::TreplaceRecMat_Frm& w) {
                caption = w.Caption();
                tag = w.Tag();
                child = w.GetFormStyle() == ui::FormStyle::MDIChild;
                fe.Flush();
                shot = fe.SaveWindowImage(w, (shots / "replaceRecMat-334.png").string());
            });
    }
    ui::App().Reset();
    EXPECT_EQ(step, "Сметка за производство:");
    EXPECT_EQ(caption, "Замяна на материал в рецепта!");
    EXPECT_EQ(tag, 334);
    EXPECT_TRUE(child);
    EXPECT_TRUE(shot);
}

INSTANTIATE_TEST_SUITE_P(, GuiCostCalculationMenu,
                         ::testing::Values(testkit::Mode::Local, testkit::Mode::Server),
                         testkit::ParamName);

} // namespace gui_cost_calculation_menu_test
} // namespace app
