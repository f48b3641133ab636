// The journal of entered documents from the main menu on the Qt front end (offscreen), on both
// roads: 5/50/555 opens "Дневник на въведените документи (…)", F12 fills it with the period's
// document and the window, saved as a picture, fits 800 pixels.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/tests/MenuWindowDesk.h"
#include "exchange/journal/TExpertExport_Frm.h"
#include "platform/qt/QtFrontEnd.h"
#include "platform/ui/Application.h"
#include "platform/ui/Keys.h"
#include "testing/BothModes.h"
#include "testing/TestServer.h"

namespace app {
namespace gui_entered_journal_menu_test {

class GuiEnteredJournalMenu : public ::testing::TestWithParam<testkit::Mode> {};

TEST_P(GuiEnteredJournalMenu, TheMenuRowOpensTheJournalAndF12FillsIt) {
    const auto shots = apptests::MenuShots("entered-journal-menu");
    testkit::TestServer server("gui-entered-journal-menu");
    server.FirmExec("INSERT INTO DbSysA.SYS_VD_A (Godina, Mesec, NED, SAR1, SAR2, NDoc, DataSch, "
                    "SPOT) VALUES (2024, 3, 789, 120, 1, '5', '2024-03-04', 1)");
    qtfe::QtFrontEnd fe;
    ui::App().Reset();
    std::vector<std::string> modals;
    std::string caption, count;
    int width = 0;
    bool shot = false;
    {
        apptests::MenuWindowDesk desk(server, GetParam(), modals);
        desk.Open<exchange::TExpertExport_Frm>(
            5, 50, 555, "Дневник на въведените документи", [&](exchange::TExpertExport_Frm& w) {
                caption = w.Caption();
                w.FromDate.SetText("01.03.2024");
                w.ToDate.SetText("31.03.2024");
                int key = ui::VK_F12;
                w.FormKeyDown(key);
                count = w.RecLb.Caption();
                width = w.Width();
                fe.Flush();
                shot = fe.SaveWindowImage(
                    w, (shots / ("journal-" + testkit::ModeName(GetParam()) + ".png")).string());
            });
    }
    ui::App().Reset();
    EXPECT_EQ(caption.rfind("Дневник на въведените документи (", 0), 0u) << caption;
    EXPECT_EQ(count, "Подготвени документи\r\n1 бр.");
    EXPECT_TRUE(shot);
    EXPECT_GT(width, 0);
    EXPECT_LE(width, 800);
}

INSTANTIATE_TEST_SUITE_P(, GuiEnteredJournalMenu,
                         ::testing::Values(testkit::Mode::Local, testkit::Mode::Server),
                         testkit::ParamName);

} // namespace gui_entered_journal_menu_test
} // namespace app
