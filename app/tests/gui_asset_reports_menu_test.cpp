// The fixed-asset reports from the main menu on the Qt front end (offscreen), on both roads:
// 3/370/371 opens its summary window under the menu caption, asks its steps and previews the
// inventory book; on the firm as the program seeds it the book and the inventory list (375) say
// that there is no data.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "app/tests/AssetReportMenuRun.h"
#include "testing/BothModes.h"
#include "testing/TestServer.h"

namespace app {
namespace gui_asset_reports_menu_test {

class GuiAssetReportsMenu : public ::testing::TestWithParam<testkit::Mode> {
protected:
    using Seen = apptests::MenuReportSeen;
    Seen Run(testkit::TestServer& server, int m1, int m2, int m3, const std::string& caption) {
        return apptests::RunAssetReportFromMenu(server, GetParam(), m1, m2, m3, caption);
    }
};

TEST_P(GuiAssetReportsMenu, TheInventoryBookFromTheMainMenu) {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    testkit::TestServer server("gui-asset-reports-menu");
    server.FirmExec(
        "INSERT INTO DBKart.DA_Main (INV_N, Ime, Zveno_ID, Mol_ID, Bal_smetka, AmSmetka, Data_PV, "
        "Godina_PV, Broi) VALUES ('71', 'Струг', 'Z1', 'M7', '2041', '2413', '2023-05-10', 2023, "
        "1);"
        "INSERT INTO DBKart.DA_Amortiz (INV_N, Srok, Danni, Metod) VALUES ('71', 5, '20', 1);"
        "INSERT INTO DbSysA.S_AMS_A (Godina, Smetka, An1, An2, An3, DtNach, KtNach) VALUES "
        "(2024, '2041', '71', 'Z1', 'M7', 1000, 0), (2024, '2413', '2041', '71', 'Z1', 0, 300)");
    const Seen seen = Run(server, 3, 370, 371, "Инвентарна книга на ДА");
    EXPECT_EQ(seen.messages, std::vector<std::string>{});
    EXPECT_EQ(seen.steps,
              (std::vector<std::string>{"FormGod", "FormMes", "WidDnevnikForm", "RazrezInfoForm",
                                        "FormAcc", "WidDnevnikForm", "FormSprCr", "Preview_form"}));
    EXPECT_EQ(seen.summaryCaption, "Инвентарна книга на ДА");
    EXPECT_EQ(seen.previewCaption, "ИНВЕНТАРНА КНИГА НА ДЪЛГОТРАЙНИТЕ АКТИВИ");
    for (const char* want : {"ИНВЕНТАРНА КНИГА НА ДЪЛГОТРАЙНИТЕ АКТИВИ", "Струг", "ОБЩО:"})
        EXPECT_NE(seen.page.find(want), std::string::npos) << want << "\n" << seen.page;
}

// The firm as the program seeds it has no asset: the book and the inventory list say so.
TEST_P(GuiAssetReportsMenu, ASeededFirmHasNoDataForTheBookAndTheList) {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    testkit::TestServer server("gui-asset-reports-fresh");
    EXPECT_EQ(Run(server, 3, 370, 371, "Инвентарна книга на ДА").messages,
              std::vector<std::string>{"Няма  данни за справката!"});
    EXPECT_EQ(Run(server, 3, 370, 375, "Инвентаризационен опис на ДА").messages,
              std::vector<std::string>{"Няма  данни"});
}

INSTANTIATE_TEST_SUITE_P(, GuiAssetReportsMenu,
                         ::testing::Values(testkit::Mode::Local, testkit::Mode::Server),
                         testkit::ParamName);

} // namespace gui_asset_reports_menu_test
} // namespace app
