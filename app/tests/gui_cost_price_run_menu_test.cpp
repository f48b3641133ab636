// The cost-price run and the semi-product correction from the main menu on the Qt front end
// (offscreen), on the seeded firm: 2/360/368 opens the step "Сметка за производство:", saved as a
// picture; 2/360/393 with the day state before the daily processing shows its message and nothing
// else.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/tests/MenuWindowDesk.h"
#include "platform/qt/QtFrontEnd.h"
#include "platform/ui/Application.h"
#include "platform/ui/MessageDialog.h"
#include "reporting/TUniBoxForm.h"
#include "testing/BothModes.h"
#include "testing/TestServer.h"

namespace app {
namespace gui_cost_price_run_menu_test {

class GuiCostPriceRunMenu : public ::testing::TestWithParam<testkit::Mode> {};

TEST_P(GuiCostPriceRunMenu, TheRunAsksTheAccountAndTheCorrectionWaitsForTheDay) {
    const auto shots = apptests::MenuShots("cost-price-run-menu");
    testkit::TestServer server("gui-cost-price-run-menu");
    server.FirmExec("DELETE FROM DBSys.DayState; INSERT INTO DBSys.DayState (State) VALUES"
                    " ('806')");
    qtfe::QtFrontEnd fe;
    ui::App().Reset();
    std::vector<std::string> modals, messages;
    std::string step;
    bool shot = false;
    {
        apptests::MenuWindowDesk desk(server, GetParam(), modals, [&](ui::Form& f) {
            if (auto* u = dynamic_cast<reporting::TUniBoxForm*>(&f); u && step.empty()) {
                step = u->KindL.Caption();
                fe.Flush();
                shot = fe.SaveWindowImage(f, (shots / "cost-run-368.png").string());
            } else if (auto* m = dynamic_cast<ui::MessageForm*>(&f)) {
                messages.push_back(m->MessageText());
            }
        });
        desk.Run(2, 360, 368, "Калкулиране на себестойността с прехвърляне по етапи");
        EXPECT_EQ(step, "Сметка за производство:");
        EXPECT_TRUE(shot);
        EXPECT_TRUE(messages.empty());
        modals.clear();
        desk.Run(2, 360, 393, "Корекция на себестойността на полуфабрикатите");
    }
    ui::App().Reset();
    EXPECT_EQ(modals.size(), 1u);
    EXPECT_EQ(messages, (std::vector<std::string>{"Преди обработката е необходимо да стартирате "
                                                  "всекидневни обработки (2.890.800)!"}));
}

INSTANTIATE_TEST_SUITE_P(, GuiCostPriceRunMenu,
                         ::testing::Values(testkit::Mode::Local, testkit::Mode::Server),
                         testkit::ParamName);

} // namespace gui_cost_price_run_menu_test
} // namespace app
