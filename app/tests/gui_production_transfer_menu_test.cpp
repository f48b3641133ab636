// The monthly production transfer 5520 from the main menu on the Qt front end (offscreen), on
// the seeded firm: 2/360/556 asks the year, then the month, each saved as a picture; the month
// cancelled ends it without a message.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/tests/MenuWindowDesk.h"
#include "common/TFormGod.h"
#include "common/TFormMes.h"
#include "platform/qt/QtFrontEnd.h"
#include "platform/ui/Application.h"
#include "platform/ui/MessageDialog.h"
#include "testing/BothModes.h"
#include "testing/TestServer.h"

namespace app {
namespace gui_production_transfer_menu_test {

class GuiProductionTransferMenu : public ::testing::TestWithParam<testkit::Mode> {};

TEST_P(GuiProductionTransferMenu, AsksTheYearAndTheMonth) {
    const auto shots = apptests::MenuShots("production-transfer-menu");
    testkit::TestServer server("gui-production-transfer-menu");
    qtfe::QtFrontEnd fe;
    ui::App().Reset();
    std::vector<std::string> modals, messages;
    bool yearShot = false, monthShot = false;
    {
        apptests::MenuWindowDesk desk(server, GetParam(), modals, [&](ui::Form& f) {
            if (auto* y = dynamic_cast<common::TFormGod*>(&f)) {
                fe.Flush();
                yearShot = fe.SaveWindowImage(f, (shots / "transfer-556-year.png").string());
                y->OkBtn.Click();
            } else if (dynamic_cast<common::TFormMes*>(&f) != nullptr) {
                fe.Flush();
                monthShot = fe.SaveWindowImage(f, (shots / "transfer-556-month.png").string());
            } else if (auto* m = dynamic_cast<ui::MessageForm*>(&f)) {
                messages.push_back(m->MessageText());
            }
        });
        desk.Run(2, 360, 556, "Месечни данни 5520 - производство");
    }
    ui::App().Reset();
    EXPECT_TRUE(yearShot);
    EXPECT_TRUE(monthShot);
    EXPECT_EQ(modals.size(), 2u);
    EXPECT_TRUE(messages.empty());
}

INSTANTIATE_TEST_SUITE_P(, GuiProductionTransferMenu,
                         ::testing::Values(testkit::Mode::Local, testkit::Mode::Server),
                         testkit::ParamName);

} // namespace gui_production_transfer_menu_test
} // namespace app
