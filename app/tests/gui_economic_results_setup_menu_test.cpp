// The setup of the economic results by unit from the main menu on the Qt front end (offscreen):
// row 4/802/831 opens TBuildIkRezForm over the seeded income statement table its setting names.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/tests/MenuWindowDesk.h"
#include "common/Settings.h"
#include "ledger/reports/statements/StatementDefinitionForms.h"
#include "platform/qt/QtFrontEnd.h"
#include "platform/ui/Application.h"
#include "testing/TestServer.h"

namespace app {
namespace gui_economic_results_setup_menu_test {

TEST(GuiEconomicResultsSetupMenu, OpensOnTheTableOfItsSetting) {
    const auto shots = apptests::MenuShots("economic-results-setup-menu");
    testkit::TestServer server("gui-economic-results-setup-menu");
    qtfe::QtFrontEnd fe;
    ui::App().Reset();
    std::vector<std::string> modals;
    std::string caption, table;
    int kind = 0;
    bool shot = false;
    {
        apptests::MenuWindowDesk desk(server, testkit::Mode::Local, modals, [&](ui::Form& modal) {
            auto* f = dynamic_cast<ledger::TBuildIkRezForm*>(&modal);
            if (f == nullptr)
                return;
            caption = f->Caption();
            table = f->TBNameL.Caption();
            kind = f->IRVid;
            fe.Flush();
            shot = fe.SaveWindowImage(modal, (shots / "economic-results-setup.png").string());
        });
        common::SetNastrLocalTable(4, 802, 832, 1, "OtchF");
        desk.Run(4, 802, 832, "Справка за икономическите резултати по групи");
    }
    ui::App().Reset();
    ASSERT_FALSE(modals.empty());
    EXPECT_EQ(modals[0].rfind("BuildIkRezForm:", 0), 0u) << modals[0];
    EXPECT_EQ(caption, "Създаване на СПРАВКА за икономическите резултати за звено");
    EXPECT_EQ(table, "Текуща настройка: OtchF");
    EXPECT_EQ(kind, 832);
    EXPECT_TRUE(shot);
}

} // namespace gui_economic_results_setup_menu_test
} // namespace app
