// The offsetting document from the main menu on the Qt front end (offscreen): row 1/707/7081
// opens its window as an MDI child with the menu's caption, on the customers' page.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/tests/MenuWindowDesk.h"
#include "ledger/reports/debts/TfmPrisZad.h"
#include "platform/qt/QtFrontEnd.h"
#include "platform/ui/Application.h"
#include "testing/TestServer.h"

namespace app {
namespace gui_offsetting_window_test {

TEST(GuiOffsettingWindow, MenuOpensTheWindowOnTheCustomersPage) {
    const auto shots = apptests::MenuShots("offsetting");
    testkit::TestServer server("gui-offsetting");
    qtfe::QtFrontEnd fe;
    ui::App().Reset();
    std::vector<std::string> modals;
    std::string caption, page;
    int tag = 0, pageTag = -1;
    bool child = false, shot = false;
    {
        apptests::MenuWindowDesk desk(server, testkit::Mode::Local, modals);
        desk.Open<ledger::TfmPrisZad>(
            1, 707, 7081, "Прихващане на вземания и задължения", [&](ledger::TfmPrisZad& w) {
                caption = w.Caption();
                tag = w.Tag();
                child = w.GetFormStyle() == ui::FormStyle::MDIChild;
                pageTag = w.PageTag();
                if (const ui::TabSheet* s = w.PageControl1.ActivePage())
                    page = s->Caption();
                fe.Flush();
                shot = fe.SaveWindowImage(w, (shots / "offsetting-7081.png").string());
            });
    }
    ui::App().Reset();
    EXPECT_EQ(caption, "Прихващане на вземания и задължения");
    EXPECT_EQ(tag, 7081);
    EXPECT_TRUE(child);
    EXPECT_EQ(pageTag, 0);
    EXPECT_EQ(page, "Клиенти");
    EXPECT_TRUE(shot);
    EXPECT_TRUE(modals.empty()) << modals.front();
}

} // namespace gui_offsetting_window_test
} // namespace app
